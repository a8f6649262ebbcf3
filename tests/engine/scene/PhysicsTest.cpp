/*
 * Checks ray and sphere casts against box and sphere colliders: what is hit, how far away, and
 * which layers, switches and trigger settings leave a collider out. Box and Ball place one
 * collider on a fresh object, and Name turns a hit into that object's name for comparing. Many
 * cases share one scene along the z axis, so expected distances can be read off the positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Physics.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class PhysicsTest : public testsupport::EngineTest {
protected:
    BoxCollider* Box(std::string name, Vec3 pos, Vec3 size = {2, 2, 2}) {
        auto* go = GameObject::Create(std::move(name));
        go->transform().SetPosition(pos);
        auto* c = go->AddComponent<BoxCollider>();
        c->size = size;
        return c;
    }
    SphereCollider* Ball(std::string name, Vec3 pos, float radius) {
        auto* go = GameObject::Create(std::move(name));
        go->transform().SetPosition(pos);
        auto* c = go->AddComponent<SphereCollider>();
        c->radius = radius;
        return c;
    }
    // A hit without a collider gives an empty name, so misses can be compared in the same way as
    // hits.
    static std::string Name(const RaycastHit& h) { return h.collider ? h.gameObject()->name() : ""; }
};

TEST_F(PhysicsTest, CastsFindTheFirstHit) {
    Box("box", {0, 0, 10});
    Ball("ball", {3, 0, 10}, 1);
    const Vec3 z{0, 0, 1};
    struct Case {
        std::string what;
        Ray ray;
        float radius, maxDistance;
        std::string hit;
        float distance;
        Vec3 normal, point;
    };
    // The sphere's path runs at x = 1.5, which is 0.5 beside the box edge at x = 1. With radius
    // 0.6 it touches that edge when its centre is still sqrt(0.36 - 0.25), about 0.33, short of
    // the face at z = 9, so after about 8.67.
    const float edge = 9 - std::sqrt(0.36f - 0.25f);
    // An empty hit name means that no hit is expected. At x = 1.7 the sphere is 0.7 from the box
    // edge and passes it, then meets the ball: 1.3 off its centre with radii adding up to 1.6, it
    // stops sqrt(2.56 - 1.69) = sqrt(0.87) before z = 10. Colliders that already overlap the start
    // are not reported.
    const std::vector<Case> cases = {
        {"ray on the face", {{0, 0, 0}, z}, 0, 100, "box", 9, {0, 0, -1}, {0, 0, 9}},
        {"unnormalised direction", {{0, 0, 0}, z * 5}, 0, 100, "box", 9, {0, 0, -1}, {0, 0, 9}},
        {"ray beside the box", {{1.5f, 0, 0}, z}, 0, 100, "", 0, {}, {}},
        {"sphere grazes the box edge", {{1.5f, 0, 0}, z}, 0.6f, 100, "box", edge, {}, {1, 0, 9}},
        {"sphere passes the rounded corner", {{1.7f, 0, 0}, z}, 0.6f, 100, "ball", 10 - std::sqrt(0.87f), {}, {}},
        {"ray on the ball", {{3, 0, 0}, z}, 0, 100, "ball", 9, {0, 0, -1}, {3, 0, 9}},
        {"out of reach", {{0, 0, 0}, z}, 0, 8.9f, "", 0, {}, {}},
        {"from the side", {{-10, 0, 10}, {1, 0, 0}}, 0.5f, 100, "box", 8.5f, {-1, 0, 0}, {-1, 0, 10}},
        {"starting inside", {{0, 0, 10}, z}, 0, 100, "", 0, {}, {}},
        {"starting overlapping", {{0, 0, 8.5f}, z}, 0.6f, 100, "", 0, {}, {}},
        {"backwards", {{0, 0, 0}, -z}, 0.5f, 100, "", 0, {}, {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        bool got = c.radius > 0 ? Physics::SphereCast(c.ray, c.radius, hit, c.maxDistance)
                                : Physics::Raycast(c.ray, hit, c.maxDistance);
        EXPECT_EQ(got, !c.hit.empty());
        EXPECT_EQ(Name(hit), c.hit);
        if (!got) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3);
        // A zero normal or point in the table means the case does not check it. A hit's normal
        // must have length 1 either way.
        if (c.normal != Vec3{}) {
            EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3);
            EXPECT_NEAR(hit.normal.z, c.normal.z, 1e-3);
        }
        if (c.point != Vec3{}) {
            EXPECT_NEAR(hit.point.x, c.point.x, 1e-3);
            EXPECT_NEAR(hit.point.z, c.point.z, 1e-3);
        }
        EXPECT_NEAR(hit.normal.Length(), 1, 1e-3);
    }
}

TEST_F(PhysicsTest, ShapesFollowRotationAndScale) {
    struct Case {
        std::string what;
        std::function<void(Transform&)> pose;
        float distance;
    };
    // The unposed box has its front at 9. Turned by 45 degrees it reaches half a diagonal,
    // sqrt(2), towards the ray. Stretched by 3 its half depth is 3, which gives 7. Under the
    // parent its local z of 5 becomes 10 and its half depth 2, which gives 8.
    const std::vector<Case> cases = {
        {"turned 45 degrees: the edge comes first", [](Transform& t) { t.SetEulerAngles({0, 45, 0}); }, 10 - std::sqrt(2.f)},
        {"stretched along z", [](Transform& t) { t.SetLocalScale({1, 1, 3}); }, 7},
        {"under a scaled parent", [](Transform& t) {
             auto* parent = GameObject::Create("parent");
             parent->transform().SetLocalScale({2, 2, 2});
             t.SetParent(&parent->transform(), false);
             t.SetLocalPosition({0, 0, 5});
         }, 8},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoxCollider* box = Box("box", {0, 0, 10});
        c.pose(box->transform());
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
        EXPECT_NEAR(hit.distance, c.distance, 1e-3);
        // The next case puts its box in the same place, so this one has to be gone by then.
        DestroyImmediate(&box->gameObject());
    }
    SphereCollider* ball = Ball("ball", {0, 0, 10}, 1);
    // The radius of 1 grows to 2 in every direction, so the front lies at 8 although z itself is
    // not scaled.
    ball->transform().SetLocalScale({1, 2, 1});  // the largest axis counts
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_NEAR(hit.distance, 8, 1e-3);
}

TEST_F(PhysicsTest, OnlyEnabledCollidersOnMaskedLayersAreHit) {
    BoxCollider* front = Box("front", {0, 0, 5});
    Box("back", {0, 0, 10});
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    auto first = [&](int mask = Physics::kDefaultRaycastLayers, bool triggers = true) {
        RaycastHit hit;
        return Physics::SphereCast(ray, 0.02f, hit, Physics::kInfinity, mask, triggers) ? Name(hit) : std::string();
    };
    struct Case {
        std::string what;
        std::function<void()> change;
        std::string expected;
        int mask = Physics::kDefaultRaycastLayers;
        bool triggers = true;
    };
    // The cases build on each other and must stay in this order: a change to front lasts until a
    // later one undoes it. The destroying case has to be last, because the other changes use the
    // front pointer.
    const std::vector<Case> cases = {
        {"both on", [] {}, "front"},
        {"front switched off", [&] { front->SetEnabled(false); }, "back"},
        {"front on again", [&] { front->SetEnabled(true); }, "front"},
        {"front's object inactive", [&] { front->gameObject().SetActive(false); }, "back"},
        {"front's object active", [&] { front->gameObject().SetActive(true); }, "front"},
        {"front on layer 8, mask without it", [&] { front->gameObject().SetLayer(8); }, "back", ~(1 << 8)},
        {"mask of layer 8 only", [] {}, "front", 1 << 8},
        {"front on Ignore Raycast", [&] { front->gameObject().SetLayer(2); }, "back"},
        {"front a trigger", [&] { front->gameObject().SetLayer(0); front->isTrigger = true; }, "front"},
        {"triggers left out", [] {}, "back", Physics::kDefaultRaycastLayers, false},
        {"nothing mask", [] {}, "", LayerMask::kNothing},
        {"front destroyed", [&] { DestroyImmediate(&front->gameObject()); }, "back"},
    };
    for (auto& c : cases) {
        c.change();
        EXPECT_EQ(first(c.mask, c.triggers), c.expected) << c.what;
    }
    // Cast from behind, towards the origin, the ray passes both places; the destroyed front must
    // not show up in the list.
    auto all = Physics::RaycastAll({{0, 0, 20}, {0, 0, -1}});
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(Name(all[0]), "back");
}

TEST_F(PhysicsTest, RaycastAllIsNearestFirst) {
    // Created out of order on purpose, so that creation order cannot pass for nearest first.
    Box("far", {0, 0, 30});
    Box("near", {0, 0, 10});
    Ball("middle", {0, 0, 20}, 1);
    std::vector<std::string> names;
    for (auto& h : Physics::RaycastAll({{0, 0, 0}, {0, 0, 1}})) names.push_back(Name(h));
    EXPECT_EQ(names, (std::vector<std::string>{"near", "middle", "far"}));
}

TEST_F(PhysicsTest, ATapThroughAPerspectiveCameraFindsTheTaggedObject) {
    Screen::SetSize(1080, 1920);
    auto* camGo = GameObject::Create("camera");
    camGo->transform().SetPosition({0, 30, -40});
    camGo->transform().SetEulerAngles({35, 0, 0});
    auto* cam = camGo->AddComponent<Camera>();
    BoxCollider* lot = Box("lot", {6, 0, 4}, {4, 1, 4});
    lot->gameObject().SetTag("TownLot");
    // This point is the middle of the lot's top face: centre y 0 plus half of the height 1.
    // Projecting it and casting back through the same pixel must end at y = 0.5 again, while a
    // pixel near the screen's corner must miss the lot.
    Vec2 screen = cam->WorldToScreenPoint({6, 0.5f, 4}).xy();
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(cam->ScreenPointToRay(screen), 0.02f, hit, 600));
    EXPECT_TRUE(hit.gameObject()->CompareTag("TownLot"));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-2);
    EXPECT_FALSE(Physics::SphereCast(cam->ScreenPointToRay({10, 10}), 0.02f, hit, 600));
}

TEST_F(PhysicsTest, BadCastsAndLayerNamesAreReported) {
    Box("box", {0, 0, 10});
    LogCapture log;
    RaycastHit hit;
    // A zero direction and a radius that is not a number both make the cast return false, leaving
    // one message each.
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 0}}, hit));
    EXPECT_FALSE(Physics::SphereCast({{0, 0, 0}, {0, 0, 1}}, std::nanf(""), hit));
    EXPECT_EQ(log.Count("[Physics]"), 2);

    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    LayerMask::SetLayerName(9, "Town");
    // The unknown name adds no bit, so the mask holds bits 0 and 9 alone.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Town", "Missing"}), 1 | (1 << 9));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[LayerMask] no layer named \"Missing\""));
    LayerMask::SetLayerName(40, "x");
    // The two messages come from the missing name in GetMask and from layer 40, which has no bit
    // in a 32-bit mask. NameToLayer answers -1 for an unknown name without a message.
    EXPECT_EQ(log.Count("[LayerMask]"), 2);
    LayerMask::SetLayerName(9, "");
}

} // namespace
