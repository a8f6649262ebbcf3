// The notice board against a loopback notice service: the request, the
// pictures placed one under the other at the board's width, the pictures it
// skips (not from a notice host, not https, failed, undecodable, too large),
// the heights, and what it shows without a notice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RuntimePictures.h"
#include "engine/ui/Canvas.h"
#include "platform_sdk/EndpointSettings.h"
#include "platform_sdk/GameNoticeCanvas.h"
#include "tests/platform_sdk/LayerFixture.h"

namespace {

using namespace Brelith;
using eng::LogCapture;

constexpr const char* kNoticePath = "/service/game/notice/api/latest";

// A one-colour PNG from the engine's own writer, by way of a temporary file because SavePng is
// given a path. Each call writes, reads back and removes the same file, so calls must not overlap
// within one process; the process id in the name keeps test processes that run side by side apart.
std::string PngBytes(int w, int h) {
    namespace fs = std::filesystem;
    const fs::path file = fs::temp_directory_path() / ("ct-notice-" + std::to_string(::getpid()) + ".png");
    eng::PixelImage(w, h, {200, 120, 40, 255}).SavePng(file);
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    fs::remove(file);
    return bytes.str();
}

class NoticeTest : public layertest::LayerTest {
protected:
    void SetUp() override {
        LayerTest::SetUp();
        // The loaded notice is static and outlives a board, so it is emptied here and again in
        // TearDown. One left from an earlier test would let Board() finish without a request.
        GameNoticeCanvas::notice().reset();
        canvas = eng::GameObject::Create<eng::RectTransform>("Canvas");
        canvas->AddComponent<eng::Canvas>();
        picturesBefore = eng::RuntimePictures::Count();
    }
    void TearDown() override {
        GameNoticeCanvas::notice().reset();
        // The request test overwrites these statics; later tests get these values back.
        ApplicationInfo::identifier = "com.casetown.game";
        ApplicationInfo::version = "1.0.0";
        LayerTest::TearDown();
    }
    void ServePicture(const std::string& path, int w, int h) {
        server.Reply(path, {.body = PngBytes(w, h), .contentType = "image/png"});
    }
    // Builds the reply by hand: addresses a and b become "a","b" in the images list, and an empty
    // vector gives []. The addresses go in unescaped, so they must not hold quotes or backslashes.
    void ServeNotice(const std::vector<std::string>& images) {
        std::string list;
        for (const auto& i : images) list += (list.empty() ? "\"" : ",\"") + i + "\"";
        server.Reply(kNoticePath,
                     {.body = R"({"errCode":0,"errMsg":"","data":{"images":[)" + list + R"(],"date":"2026-03-10"}})"});
    }
    // Builds a board 40 wider than `width`, which is what the pictures get, and steps the engine
    // until it is set up. The Ref turns null if the board is destroyed meanwhile, which ends the
    // wait instead of reading a dead object. It is EXPECT_TRUE because gtest's ASSERT macros
    // cannot be used in a function that returns a value.
    GameNoticeCanvas* Board(float width = 600) {
        GameNoticeCanvas* board = GameNoticeCanvas::Build(canvas, "Notice", {0, 0}, width + 40);
        eng::Ref<GameNoticeCanvas> ref(board);
        EXPECT_TRUE(testsupport::StepUntil(*engine, [&] { return !ref || ref->IsSetUp(); }));
        return board;
    }
    static std::vector<std::string> ChildNames(GameNoticeCanvas* b) {
        std::vector<std::string> names;
        for (eng::GameObject* c : b->content->gameObject().children()) names.push_back(c->name());
        return names;
    }
    static float Height(eng::GameObject* go) { return go->transformAs<eng::RectTransform>()->rect().height; }
    eng::GameObject* canvas = nullptr;
    size_t picturesBefore = 0;
};

TEST_F(NoticeTest, TheRequestCarriesTheEscapedIdentifierAndVersion) {
    ApplicationInfo::identifier = "com.casetown game";
    ApplicationInfo::version = "1.0&beta=2";
    ServeNotice({});
    LogCapture log;
    Board();
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, kNoticePath);
    // A raw & in the version would begin a new parameter. The recorded query is still escaped: the
    // space is %20, & is %26 and = is %3D.
    EXPECT_EQ(requests[0].query, "appId=com.casetown%20game&version=1.0%26beta%3D2");
    EXPECT_TRUE(log.Contains("[GameNoticeCanvas] Load"));
    EXPECT_EQ(log.Count("[GameNoticeCanvas] URL: " + server.Url(kNoticePath) + "?appId="), 1);
}

TEST_F(NoticeTest, PicturesStackAtTheBoardsWidthAndTheViewStopsAtItsMaximum) {
    ServePicture("/img/a.png", 1000, 500);
    ServePicture("/img/b.png", 1000, 1000);
    ServePicture("/img/c.png", 500, 1000);
    ServeNotice({server.Url("/img/a.png"), server.Url("/img/b.png"), server.Url("/img/c.png")});
    GameNoticeCanvas* board = Board(600);
    EXPECT_EQ(ChildNames(board), (std::vector<std::string>{"notice-0", "notice-1", "notice-2"}));
    auto children = board->content->gameObject().children();
    ASSERT_EQ(children.size(), 3u);
    // A picture's height is 600 * h / w: 600 * 500 / 1000 = 300, then 600, then 600 * 1000 / 500 =
    // 1200. The content is their plain sum, 2100, with no gaps, while the view is held at 1200.
    EXPECT_FLOAT_EQ(Height(children[0]), 300);
    EXPECT_FLOAT_EQ(Height(children[1]), 600);
    EXPECT_FLOAT_EQ(Height(children[2]), 1200);
    EXPECT_FLOAT_EQ(board->content->rect().height, 2100);
    EXPECT_FLOAT_EQ(board->scrollView->rect().height, 1200);
    EXPECT_FALSE(board->spinner->activeSelf());
    EXPECT_FALSE(board->noNotice->activeSelf());
    EXPECT_EQ(eng::RuntimePictures::Count(), picturesBefore + 3);
    // Destroying the board has to release its three pictures, or they would stay in the count
    // after it.
    eng::DestroyImmediate(&board->gameObject());
    EXPECT_EQ(eng::RuntimePictures::Count(), picturesBefore);
}

TEST_F(NoticeTest, PicturesFromElsewhereFailedOrTooLargeAreSkipped) {
    ServePicture("/img/ok.png", 400, 200);
    ServePicture("/img/wide.png", 3000, 10);
    // The content type claims a PNG, so it is the decoding that has to turn this one down.
    server.Reply("/img/broken.png", {.body = "not a picture", .contentType = "image/png"});
    const std::string base = server.BaseUrl();
    ServeNotice({
        "https://evil.example/x.png",                  // not a notice host
        "http://evil.example/x.png",                   // nor this
        base + ".evil.example/x.png",                  // a host that only starts like one
        "http://127.0.0.1:1@evil.example/x.png",       // a user name, not the host
        base + "/img/missing.png",                     // 404
        base + "/img/broken.png",                      // undecodable
        base + "/img/wide.png",                        // past the width limit
        base + "/img/ok.png",
    });
    LogCapture log;
    GameNoticeCanvas* board = Board(600);
    // The number in the name is the place in the notice's list, not among the pictures shown:
    // seven skipped entries come before this one. Its height below is 600 * 200 / 400 = 300.
    EXPECT_EQ(ChildNames(board), std::vector<std::string>{"notice-7"});
    EXPECT_FLOAT_EQ(Height(board->content->gameObject().children().at(0)), 300);
    int skipped = 0;
    for (const auto& r : log.Records()) skipped += r.message.find("[GameNoticeCanvas] picture ") == 0;
    EXPECT_EQ(skipped, 7);
    for (const auto& r : server.Requests()) EXPECT_EQ(r.path.find("evil"), std::string::npos) << r.path;
}

TEST_F(NoticeTest, ANoticeWithoutPicturesShowsAnEmptyBoardOfTheMinimumHeight) {
    ServeNotice({});
    GameNoticeCanvas* board = Board(600);
    EXPECT_TRUE(ChildNames(board).empty());
    EXPECT_FALSE(board->noNotice->activeSelf());
    EXPECT_FLOAT_EQ(board->scrollView->rect().height, board->minHeight);
    // The view port's margins at the bottom and the top together; the top offset is negative when
    // that edge lies inside the parent, so 10 and -10 would give 20. The content takes the minimum
    // height less this inset and so fills the view port of an empty board.
    const float inset = board->viewPort->offsetMin().y - board->viewPort->offsetMax().y;
    EXPECT_FLOAT_EQ(board->content->rect().height, board->minHeight - inset);
}

TEST_F(NoticeTest, AFailedLoadShowsNoNoticeAndTheNextBoardTriesAgain) {
    struct Case {
        const char* what;
        testsupport::LoopbackReply reply;
        const char* warning;
    };
    // `warning` is only the start of the expected line, so the case without an error code leaves
    // open what follows the colon. That case has data and fails all the same: a missing errCode
    // does not count as 0.
    const std::vector<Case> cases = {
        {"a service error", {.body = R"({"errCode":3,"errMsg":"x"})"}, "[GameNoticeCanvas] Failed to load game notice: 3 - x"},
        {"no error code", {.body = R"({"errMsg":"","data":{"images":[]}})"}, "[GameNoticeCanvas] Failed to load game notice: "},
        {"no data", {.body = R"({"errCode":0,"errMsg":""})"}, "[GameNoticeCanvas] the notice reply has no data"},
        {"not JSON", {.body = "<html>"}, "[GameNoticeCanvas] Failed to load game notice: Bad response"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.Reply(kNoticePath, c.reply);
        // Cleared for each case, so the count of 1 below shows that this board asked again after
        // the failure before it.
        server.ClearRequests();
        LogCapture log;
        GameNoticeCanvas* board = Board();
        EXPECT_TRUE(layertest::HasLineStarting(log, eng::LogLevel::Warning, c.warning));
        EXPECT_TRUE(board->noNotice->activeSelf());
        EXPECT_FALSE(board->spinner->activeSelf());
        EXPECT_FALSE(GameNoticeCanvas::notice());
        EXPECT_EQ(server.RequestCount(), 1u);
        eng::DestroyImmediate(&board->gameObject());
    }
}

TEST_F(NoticeTest, ALoadedNoticeIsKeptForLaterBoards) {
    ServeNotice({});
    Board();
    Board();
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(NoticeTest, OnlyHttpsAddressesOfTheNoticeHostsAreTaken) {
    EndpointSettings settings = EndpointSettings::Loopback(server.BaseUrl());
    // Scheme, host and port must all match, and a path must follow: port 444 fails against an
    // origin without a port, cdn.example.com fails without its 8443, and the bare origin fails
    // too. With .evil.net or @evil.net after it, the text begins like an allowed origin but names
    // another host.
    settings.noticeImageOrigins = {"https://img.example.com", "https://cdn.example.com:8443"};
    EndpointSettings::UseForTests(settings);
    struct Case {
        const char* url;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"https://img.example.com/a.png", true},
        {"https://cdn.example.com:8443/b/c.jpg", true},
        {"http://img.example.com/a.png", false},
        {"https://img.example.com", false},
        {"https://img.example.com.evil.net/a.png", false},
        {"https://img.example.com@evil.net/a.png", false},
        {"https://img.example.com:444/a.png", false},
        {"https://cdn.example.com/b.png", false},
        {"ftp://img.example.com/a.png", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(GameNoticeCanvas::IsAllowedImageUrl(c.url), c.allowed) << c.url;
}

TEST_F(NoticeTest, TheSpinnerTurnsClockwiseAtItsSpeed) {
    auto* go = eng::GameObject::Create<eng::RectTransform>("Spin", canvas);
    auto* spinner = go->AddComponent<Spinner>();
    spinner->speed = 90;
    Seconds(1);
    const float z = go->transform().localEulerAngles().z;
    // Clockwise is a falling z: 90 degrees a second for one second gives -90, and the +360 with
    // fmod makes that 270 whether the engine returns -90 or 270. The tolerance of 3 degrees is a
    // thirtieth of a second of turning.
    EXPECT_NEAR(std::fmod(z + 360.f, 360.f), 270.f, 3.f);
}

} // namespace
