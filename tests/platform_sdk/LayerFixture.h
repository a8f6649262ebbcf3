#pragma once
// A fresh engine and a fresh porting layer per test, on a fixed date, with
// every address of the layer on a loopback server the test owns. Restart()
// starts the layer again on the same device (the same stored preferences).
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/EndpointSettings.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/StepUntil.h"

namespace layertest {

inline constexpr const char* kAppId = "ct-demo-app-0001";
inline constexpr const char* kConfigPath = "/cdn-primary/RemoteConfig/ct-demo-app-0001.json";
inline constexpr const char* kSecondConfigPath = "/cdn-second/RemoteConfig/ct-demo-app-0001.json";

class LayerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Brelith::BR::Reset();
        Brelith::EndpointSettings::UseForTests(Settings());
        DateTime::SetUtcOffsetOverride(0);
        SetNow(2026, 3, 10, 9);
    }
    void TearDown() override {
        Brelith::BR::Reset();
        Brelith::EndpointSettings::Reset();
        eng::WallClock::Override(nullptr);
        DateTime::SetUtcOffsetOverride(std::nullopt);
        EngineTest::TearDown();
    }

    // The device's clock (UTC, which the fixture makes local time).
    static void SetNow(int year, unsigned month, unsigned day, int hour = 9) {
        using namespace std::chrono;
        auto tp = sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}} + hours{hour};
        eng::WallClock::Override([tp] { return time_point_cast<system_clock::duration>(tp); });
    }

    // Runs BR.Init to its end, frame by frame; false when it did not end.
    bool Start(double realSeconds = 10) {
        eng::RoutineHandle h = engine->Routines().Start(Brelith::BR::Init(), nullptr);
        return testsupport::StepUntil(*engine, [&] { return h.IsDone(); }, realSeconds);
    }
    // The next start of the game on this device.
    bool Restart() {
        Brelith::BR::Reset();
        return Start();
    }

    // The loopback settings, with the log stores on logServer: the analytics
    // uploads that run beside everything once BR.Init has started analytics
    // stay out of what `server` records.
    Brelith::EndpointSettings Settings() const {
        Brelith::EndpointSettings settings = Brelith::EndpointSettings::Loopback(server.BaseUrl());
        for (auto& [group, url] : settings.logStoreUrls) url.replace(0, server.BaseUrl().size(), logServer.BaseUrl());
        return settings;
    }

    testsupport::LoopbackServer server;
    testsupport::LoopbackServer logServer;
};

// A line at `level` that starts with `prefix`.
inline bool HasLineStarting(const eng::LogCapture& log, eng::LogLevel level, std::string_view prefix) {
    for (const auto& r : log.Records())
        if (r.level == level && r.message.starts_with(prefix)) return true;
    return false;
}

// Indices of the lines that contain each fragment, in the order given; the
// test fails at the first fragment not found after the one before it.
inline void ExpectInOrder(const eng::LogCapture& log, const std::vector<std::string>& fragments) {
    const auto& records = log.Records();
    size_t at = 0;
    for (const auto& f : fragments) {
        while (at < records.size() && records[at].message.find(f) == std::string::npos) ++at;
        if (at == records.size()) {
            ADD_FAILURE() << "not found in order: \"" << f << "\"";
            return;
        }
        ++at;
    }
}

} // namespace layertest
