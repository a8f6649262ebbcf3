// The tween and view components: world-to-canvas positions, the contact
// forwarders with their tag filter, the kit's bodies, gravity and ragdolls,
// camera fitting, world drags, and the looping tweeners.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/ui_kit/KitFixture.h"
#include "ui_kit/AnchorPosTweener.h"
#include "ui_kit/AnimEventReceiver.h"
#include "ui_kit/CamAspectConfigurator.h"
#include "ui_kit/CanvasGroupFader.h"
#include "ui_kit/DragEmitter.h"
#include "ui_kit/Floater.h"
#include "ui_kit/Gravitor.h"
#include "ui_kit/InflationAnimation.h"
#include "ui_kit/LocalizeTermHelper.h"
#include "ui_kit/LookAtCamera.h"
#include "ui_kit/PlayOnceParticle.h"
#include "ui_kit/Ragdoll.h"
#include "ui_kit/Rotator.h"
#include "ui_kit/TriggerEmitters.h"
#include "ui_kit/WorldToViewportTransformer.h"

using namespace eng;

namespace {

// Builds small scenes from the kit's components, fills in their public fields as a scene file
// would, runs frames and checks what comes out. Callback components write into a list of strings
// so that order and count are checked together; the moving ones are sampled at chosen times.
// Fields that a component reads when it starts have to be set before the first frame, inside a
// build scope, or before it is enabled again.
class ViewComponentsTest : public kittest::KitTest {
protected:
    // An orthographic camera showing 100 screen pixels a world unit.
    Camera* OrthoCamera() {
        auto* go = GameObject::Create("Main Camera");
        // Tests that drop the returned pointer leave their component to find the camera for
        // itself.
        go->SetTag("MainCamera");
        auto* cam = go->AddComponent<Camera>();
        cam->orthographic = true;
        // The orthographic size is half the visible height: 19.2 units over 1920 pixels make 100
        // pixels a unit.
        cam->orthographicSize = 9.6f;
        go->transform().SetPosition({0, 0, -10});
        return cam;
    }
};

TEST_F(ViewComponentsTest, WorldPointsBecomeOffsetsFromTheCanvasCentre) {
    Camera* cam = OrthoCamera();
    auto* t = GameObject::Create("Transformer")->AddComponent<WorldToViewportTransformer>();
    t->_mainCamera = cam;
    t->_canvasRectTransform = canvas->transformAs<RectTransform>();
    Frames(1);  // the canvas takes the screen's size
    struct Case {
        Vec3 world;
        Vec2 canvas;
    };
    // The second point is a corner of the view, 5.4 * 100 = 540 by 9.6 * 100 = 960. Its depth of 3
    // changes nothing under an orthographic camera.
    const std::vector<Case> cases = {{{0, 0, 0}, {0, 0}}, {{5.4f, 9.6f, 3}, {540, 960}}, {{-2.7f, -4.8f, 0}, {-270, -480}}};
    for (const Case& c : cases) {
        Vec2 p = t->GetViewportPos(c.world);
        EXPECT_NEAR(p.x, c.canvas.x, 0.01f);
        EXPECT_NEAR(p.y, c.canvas.y, 0.01f);
    }
}

TEST_F(ViewComponentsTest, TriggerForwarderFiltersByTag) {
    auto* wheel = GameObject::Create("WheelSlot");
    wheel->AddComponent<BoxCollider2D>()->isTrigger = true;
    auto* filtered = wheel->AddComponent<TriggerEmitter2D>();
    filtered->_tagFilter = "Pointer";
    // This emitter keeps its default filter and hears both colliders. Having two on one object
    // shows that each applies its own filter.
    auto* all = wheel->AddComponent<TriggerEmitter2D>();
    std::vector<std::string> heard;
    // Builds a callback that labels its entry. The list is captured by reference, and the two
    // labels are string literals, so the pointers stay valid after this call returns.
    auto record = [&](const char* who, const char* what) {
        return [&heard, who, what](TriggerEmitter2D*, Collider2D* other) {
            heard.push_back(std::string(who) + " " + what + " " + other->gameObject().name());
        };
    };
    filtered->EnterCallback.Add(filtered, record("filtered", "enter"));
    filtered->ExitCallback.Add(filtered, record("filtered", "exit"));
    // No exit callback is added here, which is why the list below has a single exit.
    all->EnterCallback.Add(all, record("all", "enter"));
    auto* pointer = GameObject::Create("Pointer");
    pointer->SetTag("Pointer");
    // Both colliders are created at the origin, on top of the wheel, so the first frame already
    // brings the enter events.
    pointer->AddComponent<CircleCollider2D>();
    auto* other = GameObject::Create("Other");
    other->AddComponent<CircleCollider2D>();
    Frames(1);
    pointer->transform().SetPosition({5, 0, 0});
    other->transform().SetPosition({-5, 0, 0});
    Frames(1);
    // The order is part of the check: the pointer's contact reaches both emitters in the order
    // they were added, then comes the other object's.
    EXPECT_EQ(heard, (std::vector<std::string>{"filtered enter Pointer", "all enter Pointer", "all enter Other",
                                               "filtered exit Pointer"}));
}

TEST_F(ViewComponentsTest, ThreeDTriggersAndCollisionsReportEnterStayExit) {
    auto* zone = GameObject::Create("Zone");
    zone->AddComponent<BoxCollider>()->isTrigger = true;
    auto* triggers = zone->AddComponent<TriggerEmitter>();
    triggers->_tagFilter = "Person";
    std::vector<std::string> heard;
    triggers->EnterCallback.Add(triggers, [&](TriggerEmitter*, Collider* c) { heard.push_back("enter " + c->gameObject().name()); });
    triggers->StayCallback.Add(triggers, [&](TriggerEmitter*, Collider*) {
        // Stay repeats while the contact lasts, so repeats are folded into one entry and the
        // expected list does not depend on the number of frames.
        if (heard.empty() || heard.back() != "stay") heard.push_back("stay");
    });
    triggers->ExitCallback.Add(triggers, [&](TriggerEmitter*, Collider* c) { heard.push_back("exit " + c->gameObject().name()); });
    auto* person = GameObject::Create("Person");
    person->SetTag("Person");
    // At x=3 this sphere reaches in to 2.6 and is clear of the zone. At 0.8 it reaches to 0.4,
    // which has to lie inside.
    person->AddComponent<SphereCollider>()->radius = 0.4f;
    person->transform().SetPosition({3, 0, 0});
    auto* crate = GameObject::Create("Crate");
    crate->AddComponent<BoxCollider>();
    crate->transform().SetPosition({0.2f, 0.2f, 0});  // overlaps the zone, but has another tag
    Frames(1);
    person->transform().SetPosition({0.8f, 0, 0});  // 0.4 from the box's face
    // More than one frame is needed, since the contact must last beyond its enter to give a stay.
    Frames(3);
    person->transform().SetPosition({3, 0, 0});
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Person", "stay", "exit Person"}));

    // A body falling onto a floor collides; neither has a trigger.
    auto* floor = GameObject::Create("Floor");
    auto* floorBox = floor->AddComponent<BoxCollider>();
    floorBox->size = {10, 1, 10};
    // The floor is 1 thick, so its upper face is at -19.5 and the ball's centre starts 2.5 above
    // it.
    floor->transform().SetPosition({0, -20, 0});
    auto* hits = floor->AddComponent<CollisionEmitter>();
    std::vector<Vec3> impacts;
    hits->EnterCallback.Add(hits, [&](CollisionEmitter*, const Collision& c) { impacts.push_back(c.relativeVelocity); });
    auto* ball = GameObject::Create("Ball");
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>();
    ball->transform().SetPosition({0, -17, 0});
    Seconds(1.5);
    // Checked with ASSERT because the next line reads the first entry. The ball must also not
    // count as a new contact while it rests there.
    ASSERT_EQ(impacts.size(), 1u);
    // From rest, a drop of about 1.3 units is enough to reach a speed of 5, and the negative sign
    // means downwards.
    EXPECT_LT(impacts[0].y, -5) << "the ball came down on it";
}

TEST_F(ViewComponentsTest, GravitorScalesGravityWhateverTheMass) {
    // A force that ignored mass would give the body of mass 5 a fifth of the speed, about -0.98
    // instead of -4.9.
    for (float mass : {1.f, 5.f}) {
        auto* go = GameObject::Create("Petal");
        auto* body = go->AddComponent<Rigidbody>();
        body->mass = mass;
        // The engine's own gravity is off, so the measured speed comes from the Gravitor alone.
        body->useGravity = false;
        auto* g = go->AddComponent<Gravitor>();
        g->_rigidbody = body;
        g->SetGravityMultiplier(0.5f);
        go->SetActive(false);
        go->SetActive(true);  // binds to the body as it is enabled
        // Sixty frames are one second, so the speed equals the acceleration: 9.81 * 0.5 = 4.905.
        Frames(60);
        EXPECT_NEAR(body->velocity.y, -9.81f * 0.5f, 0.01f) << mass;
        Destroy(go);
        // Gives the destroyed body a frame to go before the next one is made.
        Frames(1);
    }
}

TEST_F(ViewComponentsTest, RagdollSwitchesBetweenPosedAndFalling) {
    auto* root = GameObject::Create("Person");
    auto* doll = root->AddComponent<Ragdoll>();
    for (const char* part : {"Body", "Head"}) {
        auto* go = GameObject::Create(part, root);
        go->AddComponent<Rigidbody>();
        go->AddComponent<BoxCollider>();
    }
    // Collects the bodies and colliders from the children, so the parts have to be complete before
    // this call.
    doll->CollectChildren();
    ASSERT_EQ(doll->_rigidbodies.size(), 2u);
    doll->Deactivate();
    Frames(30);
    // Half a second without any fall shows that the bodies are held, not just slow.
    EXPECT_FLOAT_EQ(doll->RootRigidbody()->transform().position().y, 0);
    EXPECT_FALSE(doll->Colliders()[1]->enabled());
    doll->Activate();
    Frames(30);
    // Free fall over half a second covers 0.5 * 9.81 * 0.25, about 1.23 units, so -1 is passed
    // with a little room.
    EXPECT_LT(doll->RootRigidbody()->transform().position().y, -1);
    EXPECT_TRUE(doll->Colliders()[0]->enabled());
}

TEST_F(ViewComponentsTest, RotatorTurnsByItsRateUnlessPaused) {
    auto* go = GameObject::Create("Slot");
    auto* r = go->AddComponent<Rotator>();
    r->SetRotateVec({0, 0, 90});
    Frames(1);
    Seconds(1);
    // The extra frame before the second adds up to 1.5 degrees, which the tolerance of 2 allows
    // for.
    EXPECT_NEAR(go->transform().localEulerAngles().z, 90, 2);
    r->SetPaused(true);
    // Compared exactly below: a paused rotator must not write even a tiny turn.
    Vec3 held = go->transform().localEulerAngles();
    Seconds(1);
    EXPECT_EQ(go->transform().localEulerAngles(), held);
}

TEST_F(ViewComponentsTest, CameraSettingFollowsTheAspectHeldToItsEnds) {
    Camera* cam = OrthoCamera();
    // The field of view applies to a perspective camera, so the helper's orthographic setting is
    // undone.
    cam->orthographic = false;
    auto* conf = cam->gameObject().AddComponent<CamAspectConfigurator>();
    conf->_camera = cam;
    conf->_tallConfig = {"tall", 0.5f, {0, 10, -20}, {30, 0, 0}, 50};
    conf->_wideConfig = {"wide", 0.75f, {0, 14, -30}, {40, 0, 0}, 40};
    struct Case {
        float aspect;
        float fov, z;
    };
    // Between the ends the settings are blended. 0.625 lies halfway from 0.5 to 0.75, giving a
    // field of view of 45 and a z of -25. Aspects outside the range get the nearer end unchanged.
    const std::vector<Case> cases = {{0.4f, 50, -20}, {0.5f, 50, -20}, {0.625f, 45, -25}, {0.75f, 40, -30}, {1.3f, 40, -30}};
    for (const Case& c : cases) {
        conf->Configure(c.aspect);
        EXPECT_NEAR(cam->fieldOfView, c.fov, 1e-4f) << c.aspect;
        EXPECT_NEAR(cam->transform().position().z, c.z, 1e-4f) << c.aspect;
    }
    // A blend belongs to neither end, so it carries no name.
    EXPECT_TRUE(conf->GetConfig(0.6f)._name.empty());
    conf->_wideConfig._aspectRatio = 0.5f;  // one aspect for both: no division by zero
    // With both ends at one aspect, that aspect itself takes the tall setting and anything wider
    // the wide one.
    EXPECT_FLOAT_EQ(conf->GetConfig(0.5f)._fov, 50);
    EXPECT_FLOAT_EQ(conf->GetConfig(0.6f)._fov, 40);
}

TEST_F(ViewComponentsTest, DragReportsOnlyMovesPastTheThreshold) {
    OrthoCamera();
    auto* drag = GameObject::Create("TownDrag")->AddComponent<DragEmitter>();
    drag->_isCheckUI = false;
    drag->_cameraDepth = 10;
    drag->_dragDistanceThreshold = 0.5f;
    std::vector<std::string> heard;
    // Positions are written in tenths of a unit and rounded, so small floating-point errors do not
    // reach the strings.
    drag->DragStartCallback.Add(drag, [&](Vec3 p) { heard.push_back("start " + std::to_string(std::lround(p.x * 10))); });
    drag->DraggingCallback.Add(drag, [&](Vec3 a, Vec3 b) {
        heard.push_back("drag " + std::to_string(std::lround(a.x * 10)) + ">" + std::to_string(std::lround(b.x * 10)));
    });
    drag->DragEndCallback.Add(drag, [&](Vec3) { heard.push_back("end"); });
    // 10 px is a tenth of a unit: moves of 0.2, then 0.4, then 0.6 units.
    Engine::Current().GetService<InputSource>().Drag({{540, 960}, {560, 960}, {580, 960}, {600, 960}, {660, 960}}, 0);
    // More frames than there are points, so the release is delivered too.
    Frames(10);
    // Distance is measured from the last reported point. The moves to 0.2 and 0.4 stay under 0.5,
    // 0.6 is reported from 0, and 1.2 is then reported from 0.6.
    EXPECT_EQ(heard, (std::vector<std::string>{"start 0", "drag 0>6", "drag 6>12", "end"}));
}

TEST_F(ViewComponentsTest, LookAtCameraFacesTheCamera) {
    OrthoCamera();
    auto* go = GameObject::Create("NameTag");
    go->transform().SetPosition({3, 0, 5});
    go->AddComponent<LookAtCamera>();
    Frames(1);
    Vec3 forward = go->transform().rotation() * Vec3{0, 0, 1};
    // The direction is (-3, 0, -15) made unit length, about (-0.196, 0, -0.981). Both objects are
    // at height 0, so no tilt is involved.
    Vec3 toCamera = (Vec3{0, 0, -10} - Vec3{3, 0, 5}).Normalized();
    EXPECT_NEAR(forward.x, toCamera.x, 1e-4f);
    EXPECT_NEAR(forward.z, toCamera.z, 1e-4f);
}

TEST_F(ViewComponentsTest, OneShotParticleGoesAfterItsDuration) {
    auto* go = GameObject::Create("Burst");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->duration = 0.5f;
    go->AddComponent<PlayOnceParticle>()->_particleSystem = ps;
    // The object destroys itself, so its end is watched through this reference and not through the
    // raw pointer.
    Ref<GameObject> ref(go);
    Seconds(0.5);
    // At exactly the duration the object is still there; it goes within the next three frames.
    EXPECT_TRUE(ref);
    Seconds(0.05);
    EXPECT_FALSE(ref);
}

TEST_F(ViewComponentsTest, LoopingTweenersKeepTheirRhythm) {
    // Inflation: to the target over 1 s, a 0.1 s hold, back over 1 s, a hold: 2.2 s.
    GameObject* badge = kittest::Element("Badge", canvas);
    InflationAnimation* inflate;
    {
        // The scale flag and target are set inside the scope, so they are in place before the
        // animation starts.
        Engine::BuildScope scope(Engine::Current());
        inflate = badge->AddComponent<InflationAnimation>();
        inflate->m_AnimateScale = true;
        inflate->m_TargetScale = {1.2f, 1.2f, 1};
    }
    // 1.05 s falls in the hold at the target, from 1.0 to 1.1.
    Seconds(1.05);
    EXPECT_NEAR(badge->transform().localScale().x, 1.2f, 0.01f);
    // 2.15 s in total, inside the second hold from 2.1 to 2.2.
    Seconds(1.1);
    EXPECT_NEAR(badge->transform().localScale().x, 1.0f, 0.01f);
    // 3.2 s in total is 1.0 s into the second cycle, just as the target is reached again.
    Seconds(1.05);
    EXPECT_NEAR(badge->transform().localScale().x, 1.2f, 0.01f) << "the next cycle";
    inflate->Stop();
    // Stopped at the large end, the badge still has to come back to its normal size, so it is
    // given time for that.
    Seconds(1.1);
    EXPECT_FALSE(inflate->IsPlaying());
    EXPECT_NEAR(badge->transform().localScale().x, 1.0f, 0.01f);

    // A float goes back and forth around where it started.
    GameObject* tag = kittest::Element("Tag", canvas, {0, 100});
    auto* floater = tag->AddComponent<Floater>();
    Frames(1);
    // The first frame already puts it at the upper end, 5 above its start; the lower end follows a
    // second later.
    EXPECT_NEAR(tag->transformAs<RectTransform>()->anchoredPosition().y, 105, 0.5f);
    Seconds(1);
    EXPECT_NEAR(tag->transformAs<RectTransform>()->anchoredPosition().y, 95, 0.1f);
    Seconds(1);
    EXPECT_NEAR(tag->transformAs<RectTransform>()->anchoredPosition().y, 105, 0.5f);
    floater->StopTween();
    EXPECT_FALSE(floater->IsTwitching());

    // A slide out and back with a pause, again and again.
    GameObject* arrow = kittest::Element("Arrow", canvas);
    auto* slide = arrow->AddComponent<AnchorPosTweener>();
    // Set after the component is added but before the first frame, when the tween first needs
    // them.
    slide->_rectTransform = arrow->transformAs<RectTransform>();
    slide->_fromPos = {0, 0};
    slide->_toPos = {0, 40};
    Frames(1);
    // Just over 0.5 s in, at the far end of the slide.
    Seconds(0.5);
    EXPECT_NEAR(slide->_rectTransform->anchoredPosition().y, 40, 0.5f);
    Seconds(0.6);
    EXPECT_NEAR(slide->_rectTransform->anchoredPosition().y, 0, 0.5f) << "back, then resting";
    // About 2.02 s in total; less one cycle of 1.5 that is 0.52, the same point as in the first
    // check.
    Seconds(0.9);
    EXPECT_NEAR(slide->_rectTransform->anchoredPosition().y, 40, 0.5f) << "a cycle of 1.5 s";
    slide->StopTween();
    // Stopping at the far end puts the arrow back at its start at once, with no frame in between.
    EXPECT_EQ(slide->_rectTransform->anchoredPosition(), (Vec2{0, 0}));

    // A toast: in, held, out.
    GameObject* toast = kittest::Element("Toast", canvas);
    auto* fader = toast->AddComponent<CanvasGroupFader>();
    fader->_canvasGroup = toast->AddComponent<CanvasGroup>();
    // The fade in starts from a hidden toast.
    fader->_canvasGroup->SetAlpha(0);
    Sequence s = fader->AnimateShowHide();
    EXPECT_NEAR(s.Duration(), 2.6f, 1e-4f);
    Seconds(1);
    EXPECT_FLOAT_EQ(fader->_canvasGroup->alpha(), 1);
    // 2.7 s in total, just past the sequence's length of 2.6.
    Seconds(1.7);
    EXPECT_NEAR(fader->_canvasGroup->alpha(), 0, 1e-5f);
}

TEST_F(ViewComponentsTest, AnimationEventsReachTheReceiversCallback) {
    auto* go = GameObject::Create("BootLogo");
    auto* animator = go->AddComponent<Animator>();
    AnimatorController c;
    c.states = {{"Intro", 1, false, {{0.5f, "LoadReady"}}, "", {}}};
    animator->SetController(c);
    auto* receiver = go->AddComponent<AnimEventReceiver>();
    std::vector<std::string> heard;
    receiver->EventCallback.Add(receiver, [&](const std::string& e) { heard.push_back(e); });
    // Long enough to pass the event at 0.5, which the animator must deliver to a receiver on the
    // same object.
    Seconds(0.6);
    // A direct call goes through the same callback, and its entry comes after the animator's.
    receiver->ReceiveAnimEvent("Bound");
    EXPECT_EQ(heard, (std::vector<std::string>{"LoadReady", "Bound"}));
}

TEST_F(ViewComponentsTest, TermHelperFindsTheEnglishTextExactlyThenIgnoringCase) {
    L10NContent content;
    // Two texts differ just in case, so a search that ignored case from the start would stop at
    // UI/a.
    content.texts["en"] = {{"UI/a", "Play"}, {"UI/b", "play"}, {"UI/c", "Shop"}};
    // The exact match wins although UI/a comes first and would also match without regard to case.
    EXPECT_EQ(LocalizeTermHelper::FindKey(content, "play"), "UI/b");
    EXPECT_EQ(LocalizeTermHelper::FindKey(content, "SHOP"), "UI/c");
    EXPECT_EQ(LocalizeTermHelper::FindKey(content, "Quit"), std::nullopt);
    GameObject* label = kittest::Element("PlayLabel", canvas);
    // The helper looks up the label's text, so the Text component must be there before Reset is
    // called.
    label->AddComponent<Text>()->SetText("Play");
    auto* helper = label->AddComponent<LocalizeTermHelper>();
    // "-" stands for a term that has not been chosen, and Reset replaces it.
    std::string term = "-";
    helper->Reset(term, content);
    EXPECT_EQ(term, "UI/a");
    // A term that is already chosen is left alone, even though this key is not in the content.
    std::string kept = "UI/other";
    helper->Reset(kept, content);
    EXPECT_EQ(kept, "UI/other");
}

} // namespace
