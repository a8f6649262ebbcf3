#pragma once
// The player records' test set-up: a started porting layer on a loopback
// server that plays the storage service's copy of "CloudSaveData", two
// stand-in feature records (one storing its version, one not), and helpers
// to run the cloud check and count uploads.
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "core/BasePersonalData.h"
#include "core/PersonalDataTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/CloudStorage.h"
#include "services/PersonalData.h"
#include "services/PersonalDataManager.h"
#include "tests/platform_sdk/LayerFixture.h"

namespace recordstest {

using Vessant::PersonalDataManagement::PersonalData;
using Vessant::PersonalDataManagement::PersonalDataManager;

inline constexpr const char* kCoreCloudKey =
    "Vessant.PersonalDataManagement.PersonalData, Casetown, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// A feature record that stores its version under "version".
class StandInProgress : public BasePersonalData {
public:
    static constexpr std::string_view TypeFullName = "Casetown.Tests.StandInProgress";
    static constexpr const char* Key = "StandIn.Progress";
    int stars = 0;
    std::string FileName() const override { return Key; }
    std::string Serialize() const override {
        eng::Json j = eng::Json::object();
        j[KeyVersion] = Version;
        j["stars"] = stars;
        return eng::ToJsonText(j);
    }
    bool Deserialize(const std::string& text) override {
        bool clean = true;
        auto j = ParseRecord(text, Key, clean);
        if (!j) return clean;
        eng::JsonReader r(*j, Key);
        ReadMember(r, KeyVersion, Version, clean);
        ReadMember(r, "stars", stars, clean);
        return clean;
    }
};

// A feature record that stores no version: every loaded copy has version 1.
class StandInCycle : public BasePersonalData {
public:
    static constexpr std::string_view TypeFullName = "StandInCycle";
    static constexpr const char* Key = "StandIn.Cycle";
    int count = 0;
    std::string FileName() const override { return Key; }
    std::string Serialize() const override { return eng::ToJsonText(eng::Json{{"count", count}}); }
    bool Deserialize(const std::string& text) override {
        bool clean = true;
        auto j = ParseRecord(text, Key, clean);
        if (!j) return clean;
        eng::JsonReader r(*j, Key);
        ReadMember(r, "count", count, clean);
        return clean;
    }
};

inline std::string CoreText(int level, int version, int64_t loginDays = 0, const std::string& inventories = "{}") {
    return "{\"LevelNumber\":" + std::to_string(level) + ",\"LoginDays\":" + std::to_string(loginDays) +
           ",\"Inventories\":" + inventories + ",\"Version\":" + std::to_string(version) +
           ",\"FileName\":\"PersonalData\"}";
}
inline std::string ProgressText(int stars, int version) {
    return "{\"version\":" + std::to_string(version) + ",\"stars\":" + std::to_string(stars) + "}";
}
inline std::string CycleText(int count) { return "{\"count\":" + std::to_string(count) + "}"; }
inline std::string CloudKey(std::string_view fullName) { return PersonalDataTypes::CloudKeyOf(fullName); }
// A cloud set from key -> record text.
inline std::string CloudSet(const std::vector<std::pair<std::string, std::string>>& entries) {
    eng::Json j = eng::Json::object();
    for (const auto& [k, v] : entries) j[k] = v;
    return eng::ToJsonText(j);
}

// The storage service's copy of one key: GET answers with what it holds,
// POST replaces it; each as its mode says (a failed POST replaces nothing).
// Every POST is counted, answered or not. Handlers run on the server's threads.
class FakeCloud {
public:
    enum class Mode { Ok, ErrCode, Drop, Hang, ServerError };

    void Install(testsupport::LoopbackServer& server, const std::string& path) {
        server.Handle(path, [this](const testsupport::LoopbackRequest& req) { return Serve(req); });
    }
    testsupport::LoopbackReply Serve(const testsupport::LoopbackRequest& req) {
        std::lock_guard lock(mutex_);
        const bool save = req.method == "POST";
        if (save) uploads_.push_back(req.body);
        switch (save ? saveMode_ : mode_) {
        case Mode::ErrCode:
            return testsupport::LoopbackReply{.body = R"({"errCode":1003,"errMsg":"storage busy"})"};
        case Mode::Drop:
            return testsupport::LoopbackReply{.drop = true};
        case Mode::Hang:
            return testsupport::LoopbackReply{.hang = true};
        case Mode::ServerError:
            return testsupport::LoopbackReply{.status = 500, .body = "oops"};
        case Mode::Ok:
            break;
        }
        if (save) {
            stored_ = req.body;
            return testsupport::LoopbackReply{.body = R"({"errCode":0,"errMsg":""})", .delaySeconds = saveDelay_};
        }
        eng::Json reply = {{"errCode", 0}, {"errMsg", ""}, {"data", stored_}};
        return testsupport::LoopbackReply{.body = eng::ToJsonText(reply), .delaySeconds = loadDelay_};
    }
    std::string Stored() const {
        std::lock_guard lock(mutex_);
        return stored_;
    }
    void SetSaveMode(Mode m) {
        std::lock_guard lock(mutex_);
        saveMode_ = m;
    }
    void SetStored(std::string text) {
        std::lock_guard lock(mutex_);
        stored_ = std::move(text);
    }
    void SetMode(Mode m) {
        std::lock_guard lock(mutex_);
        mode_ = m;
    }
    void SetSaveDelay(double s) {
        std::lock_guard lock(mutex_);
        saveDelay_ = s;
    }
    void SetLoadDelay(double s) {
        std::lock_guard lock(mutex_);
        loadDelay_ = s;
    }
    std::vector<std::string> Uploads() const {
        std::lock_guard lock(mutex_);
        return uploads_;
    }
    size_t UploadCount() const {
        std::lock_guard lock(mutex_);
        return uploads_.size();
    }

private:
    mutable std::mutex mutex_;
    Mode mode_ = Mode::Ok;
    Mode saveMode_ = Mode::Ok;
    std::string stored_;
    std::vector<std::string> uploads_;
    double saveDelay_ = 0, loadDelay_ = 0;
};

// Owns the test's callbacks.
class Probe : public eng::Component {};

class RecordsTest : public layertest::LayerTest {
protected:
    void SetUp() override {
        LayerTest::SetUp();
        PersonalDataManager::Reset();
        Brelith::CloudStorage::loadTimeoutSeconds = 1;
        ASSERT_TRUE(Start());
        cloud.Install(server, "/storage/newstorage/" + std::string(layertest::kAppId) + "/" + Brelith::BR::OpenId() +
                                  "/CloudSaveData");
        probe = eng::GameObject::Create("probe")->AddComponent<Probe>();
    }
    void TearDown() override {
        PersonalDataManager::Reset();
        Brelith::CloudStorage::loadTimeoutSeconds = Brelith::CloudStorage::LoadTimeoutSeconds;
        LayerTest::TearDown();
    }

    static PersonalDataManager& Store() { return PersonalDataManager::Instance(); }

    // Starts the cloud check; Await() waits for its callback.
    void BeginCheck() {
        checked = false;
        Store().CheckCloudData({probe.Get(), [this] { checked = true; }});
    }
    bool Await(double realSeconds = 5) {
        return testsupport::StepUntil(*engine, [&] { return checked; }, realSeconds * CASETOWN_SLOWDOWN);
    }
    bool Check() {
        BeginCheck();
        return Await();
    }
    // Steps until the server has `n` uploads (or the time is up); the count then.
    size_t AwaitUploads(size_t n, double realSeconds = 3) {
        testsupport::StepUntil(*engine, [&] { return cloud.UploadCount() >= n; }, realSeconds * CASETOWN_SLOWDOWN);
        return cloud.UploadCount();
    }
    // Uploads the store started while `log` listened (counted as they start).
    static int UploadsStarted(const eng::LogCapture& log) { return log.Count("[CloudStorage] Save\nURL"); }
    // Uploads asked for: started, or waiting for the one in flight.
    static int UploadsAsked(const eng::LogCapture& log) {
        return UploadsStarted(log) + log.Count("[PersonDataManager] Upload waits for the one in flight");
    }

    // The uploaded set as key -> record text.
    static std::map<std::string, std::string> ParseSet(const std::string& body) {
        std::map<std::string, std::string> out;
        auto j = eng::ParseJson(body, "upload");
        if (!j || !j->is_object()) return out;
        for (auto it = j->begin(); it != j->end(); ++it)
            out[it.key()] = it.value().is_string() ? it.value().get<std::string>() : "<not a string>";
        return out;
    }

    FakeCloud cloud;
    eng::Ref<Probe> probe;
    bool checked = false;
};

} // namespace recordstest
