#pragma once
// The countdown of A/B groups D, E and F: the level is lost when the time
// runs out, and the popup offers more time for coins or a rewarded video.
// Outside those groups the component switches its own object off at start.
#include <string>

#include "core/GameItemType.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "engine/core/Component.h"
#include "gameplay/GameplayOpenState.h"
#include "gameplay/RevivePopupCountDown.h"
#include "level/LevelDifficulty.h"
#include "ui_kit/HorizontalSizeBarView.h"

class CountDownManager : public eng::Component {
public:
    static constexpr const char* RemoteKeyEasyMaxTime = "easyMaxTime";
    static constexpr const char* RemoteKeyHardMaxTime = "hardMaxTime";
    static constexpr const char* RemoteKeyHardMaxTimeF = "hardMaxTimeF";

    eng::Ref<HorizontalSizeBarView> progressBar;
    float easyMaxTime = 120;
    float hardMaxTime = 300;
    float countDownTime = 120;
    float currentTime = 0;
    eng::Ref<RevivePopupCountDown> RevivePopup;
    LevelDifficulty difficulty = LevelDifficulty::None;
    bool isStart = false;
    void Read(eng::JsonReader& r) {
        r.Read("easyMaxTime", easyMaxTime);
        r.Read("hardMaxTime", hardMaxTime);
        r.Read("countDownTime", countDownTime);
    }

    eng::Multicast<> OnClose;
    eng::Multicast<GameItemType> OnRVShow;
    eng::Multicast<GameItemType> OnCoinShow;
    eng::Multicast<> CheckLoseCallback;

    template <class T>
    void SetGamePlayManager(T* gameplayManager) { _gameplayManager.Set(gameplayManager); }

    void InitValue(LevelDifficulty levelDifficulty);
    bool CheckLose() const { return currentTime <= 0; }
    void ShowPopup();
    void ShowCoinReward() { OnCoinShow.Invoke(GameItemType::Coin); }
    void ShowAdReward() { OnRVShow.Invoke(GameItemType::Ads); }
    void Close() { OnClose.Invoke(); }
    void RefreshProgressBar();
    // "02 : 05" for 125.9 s; time past the end reads "00 : 00", never negative.
    static std::string ToTimeFormat(float seconds);

protected:
    void Start() override;
    void Update() override;

private:
    GameplayOpenStateLink _gameplayManager;
};
