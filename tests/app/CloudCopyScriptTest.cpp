// The game's cloud copy against a loopback storage service, from the start of
// the game to its quit: the program runs on a copy of the assets whose
// endpoint settings point every address of the porting layer at the server.
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "PlayScriptFixture.h"
#include "support/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;

// The assets as they ship, each entry linked, but for endpoint settings in
// which every address keeps its path and takes `base` for its scheme and host.
void LinkAssetsFor(const fs::path& to, const std::string& base) {
    const fs::path from = fs::path(CASETOWN_SOURCE_DIR) / "assets";
    fs::create_directories(to / "resources");
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.path().filename() != "resources") fs::create_symlink(entry.path(), to / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(from / "resources"))
        if (entry.path().filename() != "EndpointSettings.json")
            fs::create_symlink(entry.path(), to / "resources" / entry.path().filename());
    std::ifstream in(from / "resources/EndpointSettings.json");
    std::stringstream text;
    text << in.rdbuf();
    std::optional<eng::Json> settings = eng::ParseJson(text.str(), "EndpointSettings.json");
    ASSERT_TRUE(settings.has_value());
    auto rebase = [&](eng::Json& value) {
        if (!value.is_string()) return;
        std::string url = value.get<std::string>();
        size_t host = url.find("://");
        if (host == std::string::npos) return;  // a bucket name
        size_t path = url.find('/', host + 3);
        value = base + (path == std::string::npos ? "" : url.substr(path));
    };
    for (auto& [key, value] : settings->items()) {
        if (value.is_object())
            for (auto& [group, url] : value.items()) rebase(url);
        else
            rebase(value);
    }
    std::ofstream(to / "resources/EndpointSettings.json") << settings->dump(2);
}

class CloudCopyScriptTest : public PlayScriptFixture {
protected:
    void SetUp() override {
        PlayScriptFixture::SetUp();
        // The storage service's copy: a GET answers with it, a POST replaces it.
        server.HandleAll([this](const testsupport::LoopbackRequest& req) {
            if (!req.path.ends_with("/CloudSaveData")) return testsupport::LoopbackReply{.status = 404};
            std::lock_guard lock(mutex);
            if (req.method == "POST") {
                uploads.push_back(req.body);
                stored = req.body;
                return testsupport::LoopbackReply{.body = R"({"errCode":0,"errMsg":""})",
                                                  .contentType = "application/json"};
            }
            eng::Json reply = {{"errCode", 0}, {"errMsg", ""}, {"data", stored}};
            return testsupport::LoopbackReply{.body = reply.dump(), .contentType = "application/json"};
        });
        LinkAssetsFor(dir / "assets", server.BaseUrl());
        env = "CASETOWN_ASSETS=" + (dir / "assets").string();
    }

    // The level of the core record in the stored cloud copy; -1 when there is none.
    int StoredLevel() {
        std::lock_guard lock(mutex);
        auto set = eng::ParseJson(stored, "cloud copy");
        if (!set || !set->is_object()) return -1;
        for (auto& [key, text] : set->items()) {
            if (!key.starts_with("Vessant.PersonalDataManagement.PersonalData,") || !text.is_string()) continue;
            auto core = eng::ParseJson(text.get<std::string>(), "core record");
            if (core && core->contains("LevelNumber")) return (*core)["LevelNumber"].get<int>();
        }
        return -1;
    }

    testsupport::LoopbackServer server;
    std::mutex mutex;
    std::vector<std::string> uploads;
    std::string stored;
};

TEST_F(CloudCopyScriptTest, AfterAWonLevelAndAQuitTheCloudHoldsTheNewLevel) {
    std::string out;
    ASSERT_EQ(Run("level1_win.txt", out), 0) << out;
    size_t count;
    {
        std::lock_guard lock(mutex);
        count = uploads.size();
    }
    // A short run passes no save interval: the quit's upload is the one.
    EXPECT_EQ(count, 1u) << out;
    EXPECT_EQ(StoredLevel(), 2) << out;
}

TEST_F(CloudCopyScriptTest, PlayPastTheSaveIntervalUploadsAfterItsFirstSaveAndAgainAtTheQuit) {
    std::string out;
    ASSERT_EQ(Run("levels1to2_past_save_interval.txt", out), 0) << out;
    std::vector<std::string> seen;
    {
        std::lock_guard lock(mutex);
        seen = uploads;
    }
    EXPECT_EQ(seen.size(), 2u) << "one 2 s after the first save past 1200 s, one at the quit\n" << out;
    EXPECT_EQ(StoredLevel(), 3) << out;
}

} // namespace
