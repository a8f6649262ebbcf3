#pragma once
// The piggy bank: every main-level win adds RewardValue piggy-bank coins to
// the running bank; once it holds its target the player may break it for a
// rewarded video and gets the target in real coins, and the next refresh
// starts a new, empty bank. The bank is the "PiggyBank.dat" record of the
// personal-data store. A component of the game manager (values: the template
// "GamePiggyBankManager"); it installs itself as the piggy bank that
// main-level rewards ask.
#include <cstdint>
#include <string>

#include "core/GameItem.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "features/piggy_bank/PiggyBankData.h"
#include "level/MainLevelLinks.h"

class GameMainLevelManager;

class GamePiggyBankManager : public eng::Component, public IPiggyBankReward {
public:
    static constexpr const char* TemplateName = "GamePiggyBankManager";
    // The rewarded-video placement of a break.
    static constexpr const char* BreakPlacement = "存钱罐";

    struct Values {
        bool IsFeatureActive = true;
        int32_t MinLevelReq = 1;
        int32_t TargetValue = 700;
        int32_t RewardValue = 15;
        std::string BreakIAPProductId = "com.mivoray.piggybank";
        void Read(eng::JsonReader& r);
    };
    void ApplyValues(const Values& values);
    void SetMainLevelManager(GameMainLevelManager* manager);

    // The settings the game manager applies once the live-operations records
    // are ready: on from main level 1, 600 coins a bank, 60 a win.
    static constexpr int32_t FixedMinLevelReq = 1;
    static constexpr int32_t FixedTargetValue = 600;
    static constexpr int32_t FixedRewardValue = 60;
    static constexpr const char* FixedBreakProductId = "com.mivoray.piggybank";
    void ApplyFixedSettings();

    bool IsFeatureActive() const { return isFeatureActive_; }
    int32_t MinLevelReq() const { return minLevelReq_; }
    int32_t TargetValue() const { return targetValue_; }
    int32_t RewardValue() const override { return rewardValue_; }
    const std::string& BreakIAPProductId() const { return breakIAPProductId_; }

    void SetFeatureActive(bool value) { isFeatureActive_ = value; }
    void SetMinLevelReq(int32_t value) { minLevelReq_ = value; }
    void SetBreakProductId(const std::string& id) { breakIAPProductId_ = id; }
    // A bank needs at least 1 coin: a lower target is refused (logged).
    void SetTargetValue(int32_t value);
    void SetRewardValue(int32_t value) { rewardValue_ = value; }

    // The bank of the stored record (loaded on first use).
    PiggyBankData& GetPiggyBankData();
    bool IsStarted() { return GetPiggyBankData().IsStarted(); }
    bool IsClaimed() { return GetPiggyBankData().IsClaimed(); }
    // Main-level rewards add piggy coins while this holds.
    bool IsCycleRunning() const override;

    // Bank upkeep at every level start and menu visit; true when it started
    // or stopped a bank.
    bool RefreshPiggyBankData();
    // Adds the amount of the list's first piggy-bank coin item, if any.
    void ProcessGameItems(const GameItemList& items);
    void AddPiggyBankValue(int32_t value);
    void SetPiggyBankValue(int32_t value);
    void SavePiggyBank();

    // What a break pays: Coin x the bank's target, whatever it holds.
    GameItemList GetBreakReward();
    // The break: asks the game manager for a rewarded video; once it
    // completes (and the bank is still full and unbroken) `onBroken` gets the
    // reward before it is granted (the menu shows it against the holdings
    // of that moment), the game manager grants it, the bank is claimed at
    // the time the video completed and the next bank starts. False, changing
    // nothing, when the bank cannot be broken or no video was shown.
    bool TryBreak(eng::Delegate<void(const GameItemList&)> onBroken);

    eng::Multicast<const PiggyBankData&> RefreshChangedCallback;
    eng::Multicast<const PiggyBankData&, int32_t> ValueChangedCallback;

protected:
    void Awake() override { MainLevelLinks::SetPiggyBank(this); }

private:
    int32_t MainLevelNumber();
    void OnBreakVideoCompleted(eng::Delegate<void(const GameItemList&)> onBroken);

    bool isFeatureActive_ = true;
    int32_t minLevelReq_ = 1;
    int32_t targetValue_ = 700;
    int32_t rewardValue_ = 15;
    std::string breakIAPProductId_ = "com.mivoray.piggybank";
    eng::Ref<GameMainLevelManager> _mainLevelManager;
};
