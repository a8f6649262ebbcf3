/*
 * Checks how a Camera converts between world, viewport and screen, and which camera counts as the
 * main one. The conversion tests set the screen size first, because the aspect ratio and the pixel
 * results follow from it. One test compares against values worked out by hand, the next feeds
 * results back through the inverse calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public testsupport::EngineTest {
protected:
    // Sets the size and the field of view for both kinds of camera, so a test can change either
    // afterwards.
    Camera* Make(bool ortho, Vec3 pos, Vec3 euler, std::string name = "cam") {
        auto* go = GameObject::Create(std::move(name));
        go->transform().SetPosition(pos);
        go->transform().SetEulerAngles(euler);
        auto* cam = go->AddComponent<Camera>();
        cam->orthographic = ortho;
        cam->orthographicSize = 10;
        cam->fieldOfView = 50;
        return cam;
    }
};

TEST_F(CameraTest, KnownPointsLandWhereExpected) {
    Screen::SetSize(1000, 2000);
    Camera* ortho = Make(true, {0, 0, -10}, {});
    Camera* persp = Make(false, {0, 0, 0}, {});
    persp->fieldOfView = 90;  // at depth 1 the view is 2 high and 1 wide
    struct Case {
        Camera* cam;
        Vec3 world, viewport;
    };
    // Orthographic size is half the view height: 10 up and, at aspect 0.5, 5 sideways, so x = -5
    // lands on viewport 0. At depth 4 the perspective view is 8 high and 4 wide, so {1, -2} gives
    // 0.5 + 1/4 = 0.75 and 0.5 - 2/8 = 0.25. The third value is the depth in front of the camera.
    const std::vector<Case> cases = {
        {ortho, {0, 0, 0}, {0.5f, 0.5f, 10}},
        {ortho, {0, 10, 5}, {0.5f, 1, 15}},
        {ortho, {-5, -10, 0}, {0, 0, 10}},
        {persp, {0, 1, 1}, {0.5f, 1, 1}},
        {persp, {1, -2, 4}, {0.75f, 0.25f, 4}},
    };
    for (auto& c : cases) {
        ExpectNear(c.cam->WorldToViewportPoint(c.world), c.viewport);
        ExpectNear(c.cam->WorldToScreenPoint(c.world), {c.viewport.x * 1000, c.viewport.y * 2000, c.viewport.z}, 0.05f);
    }
    EXPECT_FLOAT_EQ(ortho->aspect(), 0.5f);
}

TEST_F(CameraTest, ConversionsRoundTrip) {
    Screen::SetSize(1080, 1920);
    const std::vector<Camera*> cams = {
        Make(true, {3, -2, -20}, {}),
        Make(true, {0, 5, -10}, {20, 30, 10}),
        Make(false, {0, 40, -60}, {35, 0, 0}),
        Make(false, {-7, 3, 2}, {-10, 120, 5}),
    };
    const std::vector<Vec3> points = {{0, 0, 0}, {4, -3, 12}, {-15, 8, 30}};
    for (size_t i = 0; i < cams.size(); ++i) {
        SCOPED_TRACE("camera " + std::to_string(i));
        Camera* cam = cams[i];
        Vec3 forward = cam->transform().rotation() * Vec3{0, 0, 1};
        for (Vec3 p : points) {
            // Only points in front of the camera have a meaningful projection.
            if (Vec3::Dot(p - cam->transform().position(), forward) <= cam->nearClipPlane) continue;
            ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p);
            Vec3 s = cam->WorldToScreenPoint(p);
            ExpectNear(cam->ScreenToWorldPoint(s), p);

            Ray ray = cam->ScreenPointToRay(s.xy());
            EXPECT_NEAR(ray.direction.Length(), 1, 1e-4);
            EXPECT_NEAR(cam->WorldToViewportPoint(ray.origin).z, cam->nearClipPlane, 1e-3);
            // The ray passes through the point.
            Vec3 toP = p - ray.origin;
            // Taking away the part of toP that runs along the ray leaves the point's distance from
            // it at right angles. This works because the direction has length 1, as checked above.
            Vec3 off = toP - ray.direction * Vec3::Dot(toP, ray.direction);
            EXPECT_LT(off.Length(), 1e-2f);
            if (cam->orthographic) ExpectNear(ray.direction, forward);
        }
    }
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = Make(true, {}, {}, "first");
    Camera* tagged = Make(true, {}, {}, "tagged");
    tagged->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    // With the tagged camera disabled, an enabled one without the tag is good enough.
    EXPECT_EQ(Camera::main(), first);
    tagged->SetEnabled(true);
    first->depth = 5;
    tagged->depth = -1;
    // The list is ordered by depth, lowest first, so the camera created second comes out in front.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{tagged, first}));
    DestroyImmediate(&tagged->gameObject());
    EXPECT_EQ(Camera::main(), first);
    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

} // namespace
