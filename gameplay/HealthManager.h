#pragma once
// The health bar of A/B group B: health drains a little every second and a lot
// on each wrong call; when it runs out the level is lost and the popup offers
// a video that restores full health. Outside group B the component switches
// its own object off at start, so nothing here runs.
#include <vector>

#include "core/GameItemType.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/core/Component.h"
#include "gameplay/GameplayOpenState.h"
#include "level/LevelDifficulty.h"

class HealthManager : public eng::Component {
public:
    static constexpr const char* RemoteKeyMinusPerSecond = "minusPerSecond";
    static constexpr const char* RemoteKeyMinusPerWrong = "minusPerWrong";

    float easyMaxHp = 50;
    float midMaxHp = 80;
    float hardMaxHp = 100;
    float currentHp = 0;
    float maxHp = 0;
    float minusPerSecond = 0.4f;
    float timeSpan = 1;
    float curTime = 0;
    float minusPerWrong = 20;
    eng::Ref<eng::Slider> hpBar;
    std::vector<eng::Sprite> hpBarBgs;  // 0 high, 1 middle, 2 low
    eng::Ref<eng::Text> value;
    LevelDifficulty _difficulty = LevelDifficulty::None;
    bool isStart = false;
    bool isPause = false;
    eng::Ref<eng::GameObject> RevivePopup;
    void Read(eng::JsonReader& r);

    eng::Multicast<> OnClose;
    eng::Multicast<GameItemType> OnRVShow;
    eng::Multicast<> CheckLoseCallback;

    float CurrentHP() const { return currentHp; }

    template <class T>
    void SetGamePlayManager(T* gameplayManager) { _gameplayManager.Set(gameplayManager); }

    virtual void InitValue(LevelDifficulty levelDifficulty);
    virtual void MinusHealth(float amount);
    bool CheckLose() const { return currentHp <= 0; }
    void ShowPopup();
    void ShowAdReward() { OnRVShow.Invoke(GameItemType::Ads); }
    void Close() { OnClose.Invoke(); }

    // A wrong call: the loss at once, the display held back while `effect`
    // plays. The hold ends when the effect is gone for any reason (finished,
    // killed, never made), so the display is never left frozen.
    void MinusHealthOnWrongCall(eng::Tween effect);
    // The same in two steps, for an effect made after the loss is counted.
    void BeginWrongCall();
    void HoldDisplayWhile(eng::Tween effect);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    // A hold cut short by the object going off must not outlive it.
    void OnDisable() override { isPause = false; }

private:
    void UpdateDisplay();
    eng::Routine HoldRoutine(eng::Tween effect);

    GameplayOpenStateLink _gameplayManager;
    eng::Tween _barTween;
    eng::RoutineHandle _holdRoutine;
};
