#pragma once
// The progression features' test set-up: a fresh engine and personal-data
// store, the device clock pinned (local time = UTC) and movable, the
// main-level number held by a stand-in core record, and a stand-in game
// manager that records what the features ask of it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string_view>
#include <memory>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/DateTimeExtension.h"
#include "core/GameConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "features/FeatureLinks.h"
#include "features/energy/GameEnergyManager.h"
#include "features/piggy_bank/GamePiggyBankManager.h"
#include "features/spin/GameSpinManager.h"
#include "features/streak/GamePerfectStreakManager.h"
#include "level/LevelTemplate.h"
#include "level/MainLevelLinks.h"
#include "services/PersonalDataManager.h"
#include "support/EngineFixture.h"

// Dates print as text in test output.
inline void PrintTo(const DateTime& d, std::ostream* os) { *os << d.ToString(); }

namespace featuretest {

// Lines at `level` that hold `fragment`.
inline int Lines(const eng::LogCapture& log, eng::LogLevel level, std::string_view fragment = "") {
    int n = 0;
    for (const auto& r : log.Records()) n += r.level == level && r.message.find(fragment) != std::string::npos;
    return n;
}

using Vessant::PersonalDataManagement::PersonalDataManager;

class LevelNumberRecord : public IPersonalDataLevelNumber {
public:
    int32_t level = 1;
    int32_t GetLevelNumber() override { return level; }
    void SetLevelNumber(int32_t n) override { level = n; }
    bool SavePersonalData() override { return true; }
};

// GameManager.Instance as the features see it: videos answer as told, grants
// and the order of events are noted.
class FakeGameManager : public eng::Component, public FeatureLinks::GameManager {
public:
    eng::Ref<GamePiggyBankManager> piggy;
    eng::Ref<GameEnergyManager> energy;
    eng::Ref<GameSpinManager> spin;
    eng::Ref<GamePerfectStreakManager> streak;
    bool purchaseInitialized = false;
    bool videoReady = true;
    std::vector<std::string> placements;
    std::vector<eng::Delegate<void()>> pendingRewards;
    std::vector<GameItemList> grants;
    std::vector<std::string> events;

    GamePiggyBankManager* PiggyBankManager() override { return piggy.Get(); }
    GameEnergyManager* GetEnergyManager() override { return energy.Get(); }
    GameSpinManager* GetSpinManager() override { return spin.Get(); }
    GamePerfectStreakManager* GetPerfectStreakManager() override { return streak.Get(); }
    bool IsPurchaseManagerInitialized() override { return purchaseInitialized; }
    bool TryShowRV(const std::string& placement, eng::Delegate<void()> rewardAction) override {
        placements.push_back(placement);
        if (!videoReady) return false;
        pendingRewards.push_back(std::move(rewardAction));
        return true;
    }
    void ProcessGameItems(const GameItemList& items) override {
        events.push_back("grant");
        grants.push_back(items);
    }
    // The video of request `i` completes.
    void Complete(size_t i = 0) { pendingRewards.at(i)(); }
};

class FeatureTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PersonalDataManager::Reset();
        DateTime::SetUtcOffsetOverride(0);
        SetNow(DateTime(2025, 3, 5, 12));
        levelRecord = std::make_shared<LevelNumberRecord>();
        MainLevelLinks::SetPersonalData(levelRecord);
        GameConfig::DailyChallengeEnable = true;
    }
    void TearDown() override {
        FeatureLinks::SetGameManager(nullptr);
        MainLevelLinks::SetPersonalData(nullptr);
        PersonalDataManager::Reset();
        eng::WallClock::Override(nullptr);
        DateTime::SetUtcOffsetOverride(std::nullopt);
        DateTimeExtension::SetDebugDayAddSource(nullptr);
        GameConfig::DailyChallengeEnable = false;
        EngineTest::TearDown();
    }

    // The device clock reads `local` (the fixture's zone is UTC).
    static void SetNow(const DateTime& local) { SetNowEpoch(DateTimeExtension::ToEpoch64(local)); }
    static void SetNowEpoch(int64_t seconds) {
        eng::WallClock::Override([seconds] {
            return std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
        });
    }
    static int32_t Epoch(const DateTime& d) { return DateTimeExtension::ToEpoch(d); }
    void SetMainLevel(int32_t n) { levelRecord->level = n; }

    static PersonalDataManager& Store() { return PersonalDataManager::Instance(); }
    template <class T>
    static T& Record() {
        return Store().GetPersonalData<T>();
    }
    // The record's text as stored.
    template <class T>
    static std::string Stored() {
        return eng::Prefs::GetString(T::Key, "");
    }
    // The store as a new process would find it: records read again from the
    // stored preferences on their next request.
    static void Reload() { PersonalDataManager::Reset(); }

    template <class T>
    static T* Add(const std::string& name) {
        return eng::GameObject::Create(name)->AddComponent<T>();
    }
    FakeGameManager* InstallGameManager() {
        FakeGameManager* game = Add<FakeGameManager>("GameManager");
        FeatureLinks::SetGameManager(game);
        return game;
    }

    // A level template of one slot, named `name`.
    static std::shared_ptr<const LevelTemplate> TinyLevel(const std::string& name) {
        return LevelTemplate::FromText(name, R"({"_slotCardsData":[{"DataString":"id: S0-0"}]})", "test:" + name);
    }
    static std::vector<std::shared_ptr<const LevelTemplate>> TinyLevels(int n, const std::string& prefix = "L") {
        std::vector<std::shared_ptr<const LevelTemplate>> out;
        for (int i = 0; i < n; ++i) out.push_back(TinyLevel(prefix + std::to_string(i)));
        return out;
    }

    std::shared_ptr<LevelNumberRecord> levelRecord;
};

} // namespace featuretest
