#pragma once
// A fresh engine and a fresh live-operations registry per test, on a fixed
// wall clock (UTC, so local dates read the same everywhere), with an assets
// folder of the test's own for the data files.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/DateTime.h"
#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "liveops/BalancyService.h"
#include "liveops/GameLinks.h"
#include "liveops/LiveOpsSystem.h"
#include "sdk/liveops/Catalogue.h"
#include "support/EngineFixture.h"

namespace livetest {

namespace fs = std::filesystem;

class LiveOpsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        static int serial = 0;
        dir = fs::temp_directory_path() / ("casetown-liveops-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        fs::create_directories(dir / "liveops");
        savedRoot = eng::Assets::Root();
        eng::Assets::SetRoot(dir);
        DateTime::SetUtcOffsetOverride(0);
        // 2025-03-07 12:00:00 UTC.
        now = std::chrono::system_clock::time_point(std::chrono::seconds(1741348800));
        eng::WallClock::Override([this] { return now; });
        LiveOpsSystem::Shutdown();
    }
    void TearDown() override {
        LiveOpsSystem::Shutdown();
        LiveOpsGameLinks::SetGameManager(nullptr);
        LiveOpsGameLinks::SetRemoveIntAdManager(nullptr);
        eng::WallClock::Override(nullptr);
        DateTime::SetUtcOffsetOverride(std::nullopt);
        eng::Assets::SetRoot(savedRoot);
        fs::remove_all(dir);
        EngineTest::TearDown();
    }

    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    void Advance(std::chrono::seconds s) { now += s; }

    // Creates the services; the client starts with `catalogue` when Start is called.
    void Create() {
        LiveOpsSystem::Initialize();
        bridge = LiveOpsSystem::Get<BalancyService>();
    }
    void Start(const std::string& catalogue) {
        if (!bridge) Create();
        bridge->Client().UseCatalogue(sdk::liveops::ParseCatalogue(catalogue, "fixture"));
        bridge->Initialize(std::make_shared<BalancySpriteConfigs>());
        Frames(2);
    }

    fs::path dir, savedRoot;
    std::chrono::system_clock::time_point now;
    BalancyService* bridge = nullptr;
};

// Engine objects standing in for the game's features the layer reads.
class FakeGame : public eng::Object, public IGameManager, public IRemoveIntAdManager {
public:
    int level = 10;
    bool canPurchasePass = true;
    bool rewardWaiting = false;
    int GetMainLevelNumber() const override { return level; }
    bool DailyChallengeCanPurchase() const override { return canPurchasePass; }
    bool HasReward() const override { return rewardWaiting; }
    void Install() {
        LiveOpsGameLinks::SetGameManager(this);
        LiveOpsGameLinks::SetRemoveIntAdManager(this);
    }
};

} // namespace livetest
