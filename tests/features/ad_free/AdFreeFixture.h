#pragma once
// The ad-free missions on a fixed device clock (UTC, so local dates read the
// same everywhere), made and made again as successive starts of the app on
// one device's stored preferences.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "core/Culture.h"
#include "core/DateTime.h"
#include "core/DateTimeExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "features/ad_free/RemoveIntAdManager.h"
#include "liveops/GameLinks.h"
#include "services/ManagerLinks.h"
#include "support/EngineFixture.h"

namespace adfreetest {

class AdFreeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ManagerLinks::Reset();
        LiveOpsGameLinks::SetRemoveIntAdManager(nullptr);
        savedCulture = Culture::Current();
        DateTime::SetUtcOffsetOverride(0);
        SetNow(DateTime(2025, 3, 7, 12, 0, 0));
        eng::WallClock::Override([this] { return now; });
    }
    void TearDown() override {
        if (manager) eng::DestroyImmediate(&manager->gameObject());
        ManagerLinks::Reset();
        LiveOpsGameLinks::SetRemoveIntAdManager(nullptr);
        Culture::SetCurrent(savedCulture);
        eng::WallClock::Override(nullptr);
        DateTime::SetUtcOffsetOverride(std::nullopt);
        EngineTest::TearDown();
    }

    void SetNow(const DateTime& local) {
        now = std::chrono::system_clock::time_point(std::chrono::seconds(DateTimeExtension::ToEpoch64(local)));
    }
    DateTime Now() const { return DateTime::Now(); }
    void Advance(int64_t seconds) { now += std::chrono::seconds(seconds); }

    static RemoveIntAdManager::Values Missions(const std::vector<std::pair<int, int>>& requireAndReward) {
        RemoveIntAdManager::Values v;
        for (auto [require, reward] : requireAndReward) v._configs.push_back({require, reward, ""});
        return v;
    }
    // A start of the app: the previous manager goes, a new one is made.
    RemoveIntAdManager* Start(const RemoveIntAdManager::Values& values = Missions({{1, 600}, {3, 1800}, {10, 3600}})) {
        if (manager) eng::DestroyImmediate(&manager->gameObject());
        manager = eng::GameObject::Create("RemoveIntAdManager")->AddComponent<RemoveIntAdManager>();
        manager->ApplyValues(values);
        return manager.Get();
    }
    void Watch(int videos) {
        for (int i = 0; i < videos; ++i) manager->OnRewardedAdSuccess();
    }

    std::chrono::system_clock::time_point now;
    eng::Ref<RemoveIntAdManager> manager;
    Culture savedCulture;
};

} // namespace adfreetest
