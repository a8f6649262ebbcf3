#pragma once
// Step-by-step card tutorials of the first levels: each step names the
// cards to open; until they are open only those cards take a tap, and only
// in the mode that fits them; a step with a criminal card first teaches the
// mode toggle. A dimming layer with a window over the step's cards, a frame
// and pointers show the way; the tutorial ends when its last step's cards
// are open, and then allows everything.
//
// The template gives the steps by card id:
//   {"type": "TutorialCardLevelAddon1", "_hasSwitchTutorial": true,
//    "_steps": [{"_stepName": "first", "_targetSlots": ["S0-0"]}, ...]}
// The pointers of a step are made from its cards: pointer 0 on the first
// card, in a step with a criminal card pointer 1 on the toggle's criminal
// button, then one on each further card (or a ring round the first card, so
// such a step always has three).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "level/BaseLevelAddon.h"

class GameplayViewManager;

// The shared part of both card tutorials.
class CardTutorialLevelAddon : public BaseLevelAddon {
public:
    struct TutorialStep {
        std::string _stepName;
        eng::Ref<eng::GameObject> _focusGO;
        std::vector<eng::Ref<SlotMono>> _targetSlots;
        std::vector<eng::Ref<eng::GameObject>> _fingerGOs;
        // The template's card ids, resolved when the level is made.
        std::vector<std::string> _targetSlotIds;
        void Read(eng::JsonReader& r);

        const std::vector<eng::Ref<SlotMono>>& TargetSlots() const { return _targetSlots; }
        void DisableObjects();
        void SetFocusGOActive(bool value);
        void SetFingerGOsActive(bool value);
        void SetFingerGOActive(size_t index, bool value);
        // Every target opened or cleared (true for none); `opening` counts as
        // opened, for the hook that runs before its state is set.
        bool IsTargetSlotsOpened(const SlotMono* opening = nullptr) const;
        bool HasSlot(const SlotMono* slot) const;
        bool HasCriminalSlot() const;
    };

    eng::Ref<eng::CanvasGroup> _tutorialBlockerCanvasGroup;
    std::vector<TutorialStep> _steps;
    bool _hasSwitchTutorial = false;
    // -1 until the intro ends: the openings of the level's start are no step's.
    int _activeStepIndex = -1;
    // Over the innocent button while an innocent step points at its cards in
    // the criminal mode, where they would refuse the tap.
    eng::Ref<eng::GameObject> _modePointer;

    void ReadValues(eng::JsonReader& values) override;
    void OnGameplayAndLevelCreated(eng::Ref<GameplayManager> gpManager, Level* level) override;
    void OnLevelIntroStart() override;
    void OnLevelIntroEnd() override;
    void OnSlotOpenStart(SlotMono* slot) override;
    void OnSlotOpenEnd(SlotMono* slot) override;

    virtual void ActivateSteps(int index) = 0;
    void DisableAllTutorialObjects();
    bool IsOver() const { return _activeStepIndex >= static_cast<int>(_steps.size()); }
    const TutorialStep* ActiveStep() const;

protected:
    void LateUpdate() override;
    void OnDestroy() override;
    // Starts a step's sequence: the running one is killed, every object off.
    eng::Sequence BeginStep();
    // The tap fits the card: criminal mode for a criminal, innocent mode for an innocent.
    bool ModeFits(const SlotMono* slot) const;
    // A switch the step teaches: to the criminal mode with a criminal card,
    // to the innocent mode without one.
    bool SwitchFits(bool isOpenMode) const;
    GameplayViewManager* Hud() const;
    eng::GameObject* ToggleObject() const;
    // The mode toggle grows in with the HUD's toggle pointer while the layer fades in.
    void TeachToggle(eng::Sequence& s, const TutorialStep& step);
    void SetInputEnabled(bool value);
    // What the tutorial hid of the display comes back, and what it showed
    // on it goes: at its end, and when the level goes before that.
    void RestoreDisplay();

    eng::Sequence _stepTween;

private:
    void BuildLook();
    eng::GameObject* MakePointer(const std::string& name, eng::GameObject* parent);
    // The dim's window, the frames and the card pointers follow the cards on screen.
    void PlaceLook();

    eng::Ref<eng::RectTransform> _marks;
    eng::Ref<eng::RectTransform> _holeTop, _holeBottom, _holeLeft, _holeRight;
    struct CardPointer {
        eng::Ref<eng::GameObject> go;
        eng::Ref<SlotMono> slot;
        bool ring = false;
    };
    std::vector<CardPointer> _cardPointers;
    std::vector<eng::Ref<eng::GameObject>> _hudObjects;  // made on the display, ours to remove
    eng::Ref<eng::GameObject> _hiddenToggle, _hiddenHint;  // the display's, hidden at the intro

protected:
    eng::Ref<eng::GameObject> _tipObject;  // the display's tip, while under the layer
    eng::Ref<eng::Transform> _tipHome;
};

class TutorialCardLevelAddon1 : public CardTutorialLevelAddon {
public:
    static constexpr const char* TypeName = "TutorialCardLevelAddon1";
    static constexpr const char* CriminalCountNotice =
        "记得时刻观察<color=yellow>左上角</color>\n看看这关中<color=yellow>还有几个罪犯</color>";

    eng::Ref<eng::Button> maskButton;

    void OnGameplayAndLevelCreated(eng::Ref<GameplayManager> gpManager, Level* level) override;
    bool CanSelectSlot(SlotMono* slot) override;
    bool CanSwitchOpenMode(bool isOpenMode) override;
    void OnOpenModeSwitched(bool isOpenMode) override;
    void ActivateSteps(int index) override;

private:
    void OnMaskClicked();
    eng::Routine ActiveButton();
};

class TutorialCardLevelAddon2 : public CardTutorialLevelAddon {
public:
    static constexpr const char* TypeName = "TutorialCardLevelAddon2";

    bool CanSelectSlot(SlotMono* slot) override;
    bool CanSwitchOpenMode(bool isOpenMode) override;
    void OnOpenModeSwitched(bool isOpenMode) override;
    void ActivateSteps(int index) override;
};
