// The camera's pan, zoom and focus moves, and the level arranger's fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/tween/Tween.h"
#include "gameplay/GameplayCameraManager.h"
#include "gameplay/LevelArranger.h"
#include "services/BannerAdManager.h"
#include "services/ManagerLinks.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// The fixture builds only a camera with its manager and an arranger, with no level or game
// manager. Tests place the camera and its size themselves, so expected numbers follow from the
// values set here.
class FramingTest : public testsupport::EngineTest {
protected:
    // The boundary of 100 units each way is wide enough that the first pans are not clamped.
    // Screen size must be 1080 by 1920, because the fit tests work out widths from that ratio.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1080, 1920);
        auto* go = GameObject::Create("Cam");
        cam = go->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 10;
        manager = go->AddComponent<GameplayCameraManager>();
        manager->_camera = cam;
        manager->SetPanLevelBoundary({-100, 100, 0}, {100, -100, 0});
        arranger = GameObject::Create("Arranger")->AddComponent<LevelArranger>();
    }
    Camera* cam = nullptr;
    GameplayCameraManager* manager = nullptr;
    LevelArranger* arranger = nullptr;
};

// The expected factor is size / 10, held between 1 and 3. At size 20, 100 pixels move the camera 2
// units; at 40 the ratio would be 4 but stays 3, and at 5 it stays 1. The camera moves opposite to
// the finger on both axes, and z must not change.
TEST_F(FramingTest, APanMovesAgainstTheFingerThreeTimesAsFarZoomedOut) {
    struct Case {
        float ortho;
        float moved;  // world units for 100 pixels
    };
    for (const Case& c : std::vector<Case>{{10, 1}, {20, 2}, {30, 3}, {40, 3}, {5, 1}}) {
        SCOPED_TRACE(c.ortho);
        cam->orthographicSize = c.ortho;
        cam->transform().SetPosition({0, 0, -10});
        manager->Pan({100, -100});
        EXPECT_NEAR(cam->transform().position().x, -c.moved, 1e-4f);
        EXPECT_NEAR(cam->transform().position().y, c.moved, 1e-4f);
        EXPECT_FLOAT_EQ(cam->transform().position().z, -10);
    }
    manager->SetPanLevelBoundary({2, -1, 0}, {-2, 1, 0});  // corners in the other order
    EXPECT_FLOAT_EQ(manager->MinPanBoundary().x, -2);
    EXPECT_FLOAT_EQ(manager->MaxPanBoundary().y, 1);
    // This drag would push the camera far to the upper right, so it stops at the boundary corner
    // (2, 1). It also shows that the swapped corners were sorted before clamping.
    manager->Pan({-10000, -10000});
    EXPECT_FLOAT_EQ(cam->transform().position().x, 2);
    EXPECT_FLOAT_EQ(cam->transform().position().y, 1);
    manager->_isPanEnabled = false;
    manager->Pan({500, 500});
    EXPECT_FLOAT_EQ(cam->transform().position().x, 2);
}

// A change of d pixels adds 0.03 * d to the size, then the result is clamped to 10..30. From 7.5,
// one pixel gives 7.53, which is raised to 10; from 13, 10000 pixels would give 313, which is cut
// to 30. Zoom returns true even when the limit cuts the change, and false when zooming is
// disabled.
TEST_F(FramingTest, ZoomStaysWithinItsLimits) {
    cam->orthographicSize = 7.5f;  // a fitted size below the zoom limits
    EXPECT_TRUE(manager->Zoom(1));
    EXPECT_FLOAT_EQ(cam->orthographicSize, 10) << "the first pinch jumps into the zoom range";
    EXPECT_TRUE(manager->Zoom(100));
    EXPECT_FLOAT_EQ(cam->orthographicSize, 13) << "100 pixels inwards: 3 units larger";
    EXPECT_TRUE(manager->Zoom(10000));
    EXPECT_FLOAT_EQ(cam->orthographicSize, 30);
    manager->_isZoomEnabled = false;
    EXPECT_FALSE(manager->Zoom(-100));
    EXPECT_FLOAT_EQ(cam->orthographicSize, 30);
}

// The durations fit a speed of 25 units a second, held between 0.1 and 1.2 seconds: 50 units would
// take 2 and get 1.2, 1 unit would take 0.04 and gets 0.1, and 10 units take 0.4.
TEST_F(FramingTest, AFocusMoveTakesItsDistanceOverTheSpeedWithinLimits) {
    struct Case {
        Vec3 to;
        float seconds;
    };
    for (const Case& c : std::vector<Case>{{{50, 0, -10}, 1.2f}, {{1, 0, -10}, 0.1f}, {{10, 0, -10}, 0.4f}}) {
        cam->transform().SetPosition({0, 0, -10});
        Tween t = manager->AnimatePan(c.to);
        EXPECT_NEAR(t.Duration(), c.seconds, 1e-4f);
        // Without the kill, this move would still be running when the timed move below plays, and
        // both would drive the camera.
        t.Kill();
    }
    cam->transform().SetPosition({0, 0, -10});
    // A duration passed in replaces the one worked out from the distance: these 5 units would
    // otherwise take 0.2 seconds.
    manager->AnimatePan({3, 4, -10}, 2.f);
    Seconds(2.1);
    EXPECT_NEAR(cam->transform().position().x, 3, 1e-3f);
    EXPECT_NEAR(cam->transform().position().y, 4, 1e-3f);
}

// A 3x3 level fits at the smallest size, 7.5. For 8.9x10 the width decides: size 8 shows 9 units
// across, while anything under about 7.91 is too narrow. A 100x100 level never fits and ends at
// the upper limit, 12.
TEST_F(FramingTest, TheArrangerFindsTheSmallestFittingSize) {
    // No margins: at size o the view is 2o high and 2o * 1080 / 1920 wide.
    struct Case {
        Vec2 level;
        float ortho;
    };
    for (const Case& c : std::vector<Case>{{{3, 3}, 7.5f}, {{8.9f, 10}, 8.0f}, {{100, 100}, 12.f}}) {
        SCOPED_TRACE(c.level.x);
        EXPECT_NEAR(arranger->GetOrthoSize(c.level), c.ortho, 1e-3f);
    }
    EXPECT_FLOAT_EQ(arranger->GetCenterTranslateY(8), 0);
    arranger->_rectGapWorldPx = RectGap(0, 0, 100, 0);
    EXPECT_FLOAT_EQ(arranger->GetCenterTranslateY(8), 0.5f) << "a top margin of g world pixels gives g / 200";
    // Side percentages are shares of the view's width.
    arranger->_rectGapWorldPx = RectGap();
    // A tenth off each side leaves 80% of the width: at size 8 that is 9 * 0.8 = 7.2 units.
    arranger->_rectGapUIPct = RectGap(0.1f, 0.1f, 0, 0);
    EXPECT_NEAR(arranger->GetWorldSize(8).x, 2 * 8 * 1080.f / 1920.f * 0.8f, 1e-3f);
}

TEST_F(FramingTest, AShownBannerShrinksTheFreeBandFromBelow) {
    struct Banner : BannerAdManager {
        float GetBannerCanvasHeight() override { return 192; }
    };
    struct Game : Component, ManagerLinks::GameManager {
        AudioManager* GetAudioManager() override { return nullptr; }
        IntAdManager* GetIntAdManager() override { return nullptr; }
        BannerAdManager* GetBannerAdManager() override { return banner.Get(); }
        RVAdManager* GetRVAdManager() override { return nullptr; }
        Ref<BannerAdManager> banner;
    };
    auto* game = GameObject::Create("Game")->AddComponent<Game>();
    auto* banner = game->gameObject().AddComponent<Banner>();
    game->banner = banner;
    ManagerLinks::SetGameManager(game);
    // The height is measured before the banner shows, so the later check isolates the banner's
    // share. At size 9.6 the view is 19.2 units high for 1920 canvas units, so 192 of them take
    // 1.92.
    float without = arranger->GetWorldSize(9.6f).y;
    banner->SetIsShow(true);
    EXPECT_FLOAT_EQ(arranger->GetRectGapUIPxBottom(), 192);
    EXPECT_NEAR(arranger->GetWorldSize(9.6f).y, without - 1.92f, 1e-4f) << "at 9.6 a canvas unit is a world pixel";
    EXPECT_LT(arranger->GetCenterTranslateY(9.6f), 0) << "the camera goes down: the level moves up";
    // The links outlive the test, while the game object belongs to its scene. The checks above are
    // all EXPECTs, so a failed one still reaches this reset.
    ManagerLinks::Reset();
}

// A step of zero would never advance the size search and a negative one would lead it away from
// larger sizes, so the reader replaces both and logs once for each bad value.
TEST_F(FramingTest, AFitStepThatIsNotPositiveFallsBackToTheDefault) {
    for (float step : {0.f, -1.f}) {
        SCOPED_TRACE(step);
        LogCapture log;
        Json j = {{"_orthoStep", step}};
        JsonReader r(j, "test");
        arranger->Read(r);
        EXPECT_FLOAT_EQ(arranger->_orthoStep, LevelArranger::DefOrthoStep);
        EXPECT_EQ(log.Count("[LevelArranger] _orthoStep"), 1);
    }
    arranger->_orthoStep = 0;  // set past the reader: the search still ends
    EXPECT_NEAR(arranger->GetOrthoSize({100, 100}), 12, 1e-3f);
}

} // namespace
