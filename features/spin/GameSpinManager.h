#pragma once
// The spin wheel: main-level wins fill the running cycle up to its target,
// the player then spins the weighted wheel once, which claims the cycle, and
// the next refresh starts the next one. Cycle n needs TargetValues[n - 1]
// wins (the index clamped, so later cycles keep the last target). The cycle
// is the "Spin.dat" record of the personal-data store. A component of the
// game manager; its values are the template "GameSpinManager".
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameItem.h"
#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "features/spin/SpinProgressData.h"
#include "features/spin/SpinRewardData.h"

class GameMainLevelManager;

class GameSpinManager : public eng::Component {
public:
    static constexpr const char* TemplateName = "GameSpinManager";

    struct Values {
        bool IsFeatureActive = true;
        int32_t MinLevelReq = 5;
        std::vector<int32_t> TargetValues{5, 10, 15, 20, 25};
        // The wheel in the slot format, as an array.
        eng::Json SpinRewardData = eng::Json::array();
        void Read(eng::JsonReader& r);
    };
    // Checks the targets and the wheel as their setters do.
    void ApplyValues(const Values& values);
    void SetMainLevelManager(GameMainLevelManager* manager);

    // The settings the game manager applies once the live-operations records
    // are ready: on from main level 8, 3 wins a cycle, the eight-slot wheel.
    static constexpr int32_t FixedMinLevelReq = 8;
    static constexpr int32_t FixedTargetValue = 3;
    static constexpr int32_t FixedTargetCount = 41;
    static const char* const FixedRewardData;
    void ApplyFixedSettings();

    bool IsFeatureActive() const { return isFeatureActive_; }
    int32_t MinLevelReq() const { return minLevelReq_; }
    const std::vector<int32_t>& TargetValues() const { return targetValues_; }
    const ::SpinRewardData& SpinRewardData() const { return spinRewardData_; }

    void SetFeatureActive(bool value) { isFeatureActive_ = value; }
    void SetMinLevelReq(int32_t value) { minLevelReq_ = value; }
    // Keeps a copy. An empty list is refused (the targets stay) and a target
    // below 1 counts as 1, both logged.
    void SetTargetValues(const std::vector<int32_t>& values);
    // The wheel's Deserialize: an empty or unreadable array leaves the wheel.
    void SetRewardData(const std::string& text);

    // The cycle of the stored record (loaded on first use).
    SpinProgressData& GetProgressData();
    // Cycle upkeep at every level start and menu visit; true when it started
    // or stopped a cycle.
    bool RefreshSpinData();
    void AddValue(int32_t value);
    void SetValue(int32_t value);
    void SaveProgress();
    // Adds the list's piggy-bank coins, when it has some, through AddValue.
    void ProcessGameItems(const GameItemList& items);
    void LogSpinRewardDataContext() const;

    // The target of cycle `number` (1-based; the index clamped into the list).
    // 64-bit, so the cycle after a stored number at the top of its range has one.
    int32_t TargetOfCycle(int64_t number) const;

    eng::Multicast<const SpinProgressData&> RefreshChangedCallback;
    eng::Multicast<const SpinProgressData&, int32_t> ValueChangedCallback;

private:
    int32_t MainLevelNumber();

    bool isFeatureActive_ = true;
    int32_t minLevelReq_ = 5;
    std::vector<int32_t> targetValues_{5, 10, 15, 20, 25};
    ::SpinRewardData spinRewardData_;
    eng::Ref<GameMainLevelManager> _mainLevelManager;
};
