#pragma once
// The boot scene's start routine: waits for the porting layer (and the A/B
// client when it is enabled), starts the analytics upload, runs the cloud
// check, creates the game manager, picks the first scene by the main-level
// number and loads it behind the loading animation, shows the disclaimer on
// the first run and hands over when the animation's closing part ends. Each
// wait for an outside service has its own time limit, so none can hold the
// game on its loading screen. The current step is on the state board ("Boot").
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/scene/Animator.h"
#include "ui_kit/AnimEventReceiver.h"

class BootScript : public eng::Component {
public:
    static constexpr const char* PrefKeyIsShownDisclaimer = "IsShownDisclaimer";
    static constexpr const char* LoadingCompleteParameter = "isComplete";
    // The longest waits for outside services, in seconds of wall-clock time,
    // as the services answer in it (headless game time runs far ahead): the
    // porting layer's start can take two content-network time-outs (5 s
    // each); the cloud load gives up after 10 s by itself.
    double _portingLayerWaitLimit = 15;
    double _cloudCheckWaitLimit = 12;
    // The wait for readiness and the load, in game time.
    static constexpr float ReadyWaitLimit = 4;

    // The process-wide cloud switch: the personal-data store's (off for the
    // rest of the run once the cloud copy was cleared).
    static bool EnableCloudData();

    // The standard game manager template unless a test hands another.
    eng::Prefab gameManagerTemplate;
    eng::Ref<AnimEventReceiver> _loadingEventReceiver;
    eng::Ref<eng::Animator> _loadingAnimator;
    eng::Ref<eng::GameObject> _disclaimerPopup;

    static bool IsShownDisclaimer();
    static void SetIsShownDisclaimer(bool value);

    void OnDisclaimerOkButtonClick();
    void OnReceiveLoadingAnimEvent(const std::string& eventName);
    bool IsBootReady() const;

    // The scene chosen at step 11 (empty before).
    const std::string& NextSceneName() const { return nextScene_; }
    // Whether the routine has reached its end (the scene may still wait for the animation).
    bool IsFinished() const { return finished_; }

    // The boot scene: its camera, the loading animation with its title and
    // progress bar, the disclaimer, the single-instance objects and this routine.
    static void BuildScene(eng::Scene& scene, const eng::Prefab& gameManager);

protected:
    void Start() override;

private:
    eng::Routine Run();
    void SetStep(int step, const char* name);

    eng::AsyncOperation _loadSceneOp;
    bool _disclaimerOk = false;
    bool _isCheckedCloudData = false;
    bool activationAllowed_ = false;
    bool finished_ = false;
    std::string nextScene_;
};

// The minimal boot: builds the game manager when there is none.
class TavixBootScript : public eng::Component {
public:
    eng::Prefab gameManagerTemplate;

protected:
    void Start() override;
};
