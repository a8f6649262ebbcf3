#pragma once
// The hot cases' feature manager, a component of the game manager: the
// levels config, the feature's unlock level, the win reward, the unlock
// popup flag and the case chosen for play. The states of the cases are the
// record HotCaseData (GetData). Its values are the template
// "GameHotCaseManager".
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "core/GameItem.h"
#include "core/GameItemGen.h"
#include "core/LiveOpsAdapters.h"
#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "features/hot_case/HotCaseData.h"
#include "features/hot_case/HotCaseLevelsConfig.h"

class GameMainLevelManager;
class LevelTemplate;

// GameDailyChallengeManager as the reminder test reads it: whether the date's
// day is won in its month's record.
class IDailyChallengeDayWon {
public:
    virtual ~IDailyChallengeDayWon() = default;
    virtual bool IsDayWon(const DateTime& date) = 0;
};

class GameHotCaseManager : public eng::Component {
public:
    static constexpr const char* PrefKeyUnlockPopupShown = "PrefKey_HotCaseUnlockPopupShown";

    struct Values {
        // The levels config asset, under assets/.
        std::string _levelsConfig = HotCaseLevelsConfig::DefaultPath;
        int32_t _unlockLevelNumber = 5;
        std::vector<GameItemGen> _winRewardGens;
        int32_t _remindRefLevelNumber = 0;
        int32_t _remindLevelInterval = 3;
        bool _remindPopupShown = false;
        GameItemType ReplayCostType = GameItemType::Ads;
        int32_t ReplayCoinCost = 50;
        void Read(eng::JsonReader& r);
    };
    // Loads the levels config the values name.
    void ApplyValues(const Values& values);
    void SetLevelsConfig(std::shared_ptr<const HotCaseLevelsConfig> config) { _levelsConfig = std::move(config); }
    // Null until values are applied or a config is set.
    const std::shared_ptr<const HotCaseLevelsConfig>& LevelsConfig() const { return _levelsConfig; }
    // The source of the main-level number; unset, the core player record's number.
    void SetMainLevelManager(GameMainLevelManager* manager);
    void SetDailyChallenge(InterfaceRef<IDailyChallengeDayWon> dailyChallenge) { dailyChallenge_ = dailyChallenge; }

    // The live record of the personal-data store.
    static HotCaseData& GetData();

    int32_t UnlockLevelNumber() const { return _unlockLevelNumber; }
    // The feature is unlocked above its unlock number.
    bool IsFeatureUnlocked() const { return IsFeatureUnlocked(MainLevelNumber()); }
    bool IsFeatureUnlocked(int32_t levelNumber) const { return _unlockLevelNumber < levelNumber; }

    // The level template of the case with that id; null without such a case.
    std::shared_ptr<const LevelTemplate> GetLevelPrefab(std::string_view levelId) const;
    // A fresh roll of the win reward generators.
    GameItemList GetLevelReward() const;
    // Every Coin generator of the win reward gives exactly `value`.
    void SetWinLevelRewardCoin(int32_t value);
    const std::vector<GameItemGen>& WinRewardGens() const { return _winRewardGens; }

    // The unlock popup has not been queued yet.
    bool IsNeedShowUnlockPopup() const;
    // Stored at once (the stored preferences are written to disk).
    void SetUnlockPopupShown(bool value);

    // The reminder test, at the game clock's now and the main-level number.
    bool IsNeedRemind() const;
    // False once shown or before the interval has passed since the reference
    // level; else whether the date's daily challenge is not won yet (false
    // without a daily challenge).
    bool IsNeedRemind(const DateTime& date, int32_t levelNumber) const;

    // Nothing to set up.
    void Initialize() {}

    GameItemType ReplayCostType = GameItemType::Ads;
    int32_t ReplayCoinCost = 50;
    // The case chosen for play (GameManager.SwitchGameplayToHotCase).
    std::string CurrentLevelId;
    // Nothing raises it.
    eng::Multicast<> PassActivatedCallback;

private:
    int32_t MainLevelNumber() const;

    std::shared_ptr<const HotCaseLevelsConfig> _levelsConfig;
    eng::Ref<GameMainLevelManager> _mainLevelManager;
    InterfaceRef<IDailyChallengeDayWon> dailyChallenge_;
    int32_t _unlockLevelNumber = 5;
    std::vector<GameItemGen> _winRewardGens;
    int32_t _remindRefLevelNumber = 0;
    int32_t _remindLevelInterval = 3;
    bool _remindPopupShown = false;
};
