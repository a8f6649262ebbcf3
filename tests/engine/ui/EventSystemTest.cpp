/*
 * Checks how touches find their target and what the handlers there get to hear. One fixture builds
 * two overlapping canvases and compares the names RaycastAll returns, topmost first, also against
 * a world canvas and colliders. The other puts recording components on a panel, sends touches
 * through ProcessPointer or InputSource, and compares the shared log as one ordered list. A logged
 * entry can set off the fixture's reaction, which cancels or destroys things in the middle of a
 * dispatch. Both fixtures can rebuild their scene between table cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "support/EngineFixture.h"
#include "support/UiTestSupport.h"

using namespace eng;
using uitest::MakeImage;

namespace {

// Keeps the order of the hits, and names make a failed comparison readable where pointers would
// not.
std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits) out.push_back(h.gameObject->name());
    return out;
}

// Canvas A (order 0): Back (0,0,500,500) with a child BackChild, then Front
// and an Overlay-covered spot; canvas B (order 5): Top over (150,150).
class RaycastOrderTest : public testsupport::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        BuildScene();
    }
    // Separate from SetUp so that the case loop can build the scene again. The layout decides the
    // expected lists: Front, BackChild and Back lie at (120,120), while Top, Front and Back lie at
    // (160,160), as BackChild ends at 150.
    void BuildScene() {
        a = uitest::MakeCanvas("A", 0);
        back = MakeImage("Back", a, {0, 0, 500, 500});
        backChild = MakeImage("BackChild", back, {50, 50, 100, 100});
        front = MakeImage("Front", a, {100, 100, 100, 100});
        ghost = MakeImage("Ghost", a, {100, 100, 100, 100});
        // Ghost comes after Front on the same spot and would be listed above it if it counted; no
        // expected list names it.
        ghost->GetComponent<Image>()->SetRaycastTarget(false);
        b = uitest::MakeCanvas("B", 5);
        top = MakeImage("Top", b, {150, 150, 100, 100});
    }
    // Public because the case functions reach these through a RaycastOrderTest reference, which
    // protected access would not allow from the class TEST_F derives.
    GameObject *a, *back, *backChild, *front, *ghost, *b, *top;
};

TEST_F(RaycastOrderTest, HitsComeTopmostFirst) {
    struct Case {
        const char* name;
        // Alters the scene before the raycast; null leaves it as built.
        std::function<void(RaycastOrderTest&)> change;
        Vec2 point;
        std::vector<std::string> hits;
    };
    const std::vector<Case> cases = {
        {"later siblings and children are on top", nullptr, {120, 120}, {"Front", "BackChild", "Back"}},
        {"a higher sorting order wins", nullptr, {160, 160}, {"Top", "Front", "Back"}},
        {"a lower sorting order sinks", [](RaycastOrderTest& t) { t.b->GetComponent<Canvas>()->SetSortingOrder(-1); },
         {160, 160}, {"Front", "Back", "Top"}},
        {"nothing there", nullptr, {900, 900}, {}},
        {"a group that does not block lets touches through",
         [](RaycastOrderTest& t) { t.b->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, {160, 160},
         {"Front", "Back"}},
        {"a transparent group still blocks", [](RaycastOrderTest& t) { t.b->AddComponent<CanvasGroup>()->SetAlpha(0); },
         {160, 160}, {"Top", "Front", "Back"}},
        {"a group ignoring its parents blocks again",
         [](RaycastOrderTest& t) {
             // This group covers the child as well, and the child's own group cuts it loose, so
             // Back drops out of the hits and BackChild stays.
             t.back->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             t.backChild->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
         },
         {120, 120}, {"Front", "BackChild"}},
        {"inactive and disabled elements are not hit",
         [](RaycastOrderTest& t) {
             t.front->SetActive(false);
             t.backChild->GetComponent<Image>()->SetEnabled(false);
         },
         {120, 120}, {"Back"}},
        {"a disabled canvas takes nothing", [](RaycastOrderTest& t) { t.b->GetComponent<Canvas>()->SetEnabled(false); },
         {160, 160}, {"Front", "Back"}},
        {"a mask clips its children",
         [](RaycastOrderTest& t) {
             // Spill covers 400 to 700, but Back, which masks it, ends at 500. So (600,600) hits
             // nothing, while (450,450) in the next case lies in both.
             t.back->AddComponent<Mask>();
             MakeImage("Spill", t.back, {400, 400, 300, 300});
         },
         {600, 600}, {}},
        {"inside the mask a child is hit",
         [](RaycastOrderTest& t) {
             t.back->AddComponent<Mask>();
             MakeImage("Spill", t.back, {400, 400, 300, 300});
         },
         {450, 450}, {"Spill", "Back"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        if (i > 0) {
            // The first case uses the scene from SetUp. Later ones need a new one, since a change
            // leaves disabled parts and extra groups behind.
            DestroyImmediate(a);
            DestroyImmediate(b);
            BuildScene();
        }
        if (c.change) c.change(*this);
        EXPECT_EQ(Names(EventSystem::Current().RaycastAll(c.point)), c.hits);
    }
}

TEST_F(RaycastOrderTest, OverlayCanvasesSitAboveWorldSpaceCanvases) {
    // Order 100 is far above the overlays' 0 and 5, so when Back still comes first below, the
    // render mode must outrank the sorting order.
    auto* world = uitest::MakeCanvas("World", 100);
    world->GetComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    uitest::RT(world).SetSizeDelta({1000, 1000});
    uitest::RT(world).SetPosition({0, 0, 0});
    MakeImage("Board", world, {0, 0, 1000, 1000})->SetTag("Slot");
    // The world canvas covers the screen's centre; the overlay's Back does not.
    auto hits = EventSystem::Current().RaycastAll({540, 960});
    ASSERT_EQ(Names(hits), std::vector<std::string>{"Board"});
    EXPECT_EQ(hits[0].tag(), "Slot");
    EXPECT_GT(hits[0].distance, 0);
    EXPECT_EQ(Names(EventSystem::Current().RaycastAll({450, 450})).front(), "Back");
    // Back is the only overlay image at this point, so a different last name means that the board
    // was hit too, underneath.
    EXPECT_NE(Names(EventSystem::Current().RaycastAll({450, 450})).back(), "Back");
}

// Something a handler does each time it logs `on` ("Panel.up").
struct Reaction {
    std::string on;
    std::function<void(Component& handler)> act;
};

// A second base for the recorders below, next to Component. Add is handed the component because a
// Logger is not one itself. The log has to be set before the first event, while a missing or empty
// reaction just means that nothing happens.
class Logger {
public:
    // Neither pointer is owned; Listen points both at members of the fixture.
    std::vector<std::string>* log = nullptr;
    Reaction* reaction = nullptr;

protected:
    void Add(Component& self, const std::string& what) {
        // Logged before the reaction runs, so the entry that sets it off is already there when the
        // log is compared.
        log->push_back(self.name() + "." + what);
        if (reaction && reaction->act && log->back() == reaction->on) {
            // Runs from a copy, so the function stays alive even if the reaction is replaced
            // meanwhile. The call comes last because it may destroy self, and this Logger with it.
            auto act = reaction->act;
            act(self);
        }
    }
};

// Records every pointer event it gets.
class Recorder : public Component,
                 public Logger,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    void OnPointerDown(PointerEventData&) override { Add(*this, "down"); }
    void OnPointerUp(PointerEventData&) override { Add(*this, "up"); }
    void OnPointerClick(PointerEventData&) override { Add(*this, "click"); }
    void OnBeginDrag(PointerEventData&) override { Add(*this, "begin"); }
    void OnDrag(PointerEventData&) override { Add(*this, "drag"); }
    void OnEndDrag(PointerEventData&) override { Add(*this, "end"); }
};

// Takes presses only, so a drag handler above it takes the drags.
class PressRecorder : public Component,
                      public Logger,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { Add(*this, "down"); }
    void OnPointerUp(PointerEventData&) override { Add(*this, "up"); }
    void OnPointerClick(PointerEventData&) override { Add(*this, "click"); }
};

// Logs the moment between press and drag. It comes with the press, so a plain tap logs "init" as
// well.
class DragPreparer : public Component, public Logger, public IInitializePotentialDragHandler {
public:
    void OnInitializePotentialDrag(PointerEventData&) override { Add(*this, "init"); }
};

// Hears of the selection, which SetSelectedGameObject gives and a press elsewhere takes away.
class SelectRecorder : public Component, public Logger, public ISelectHandler, public IDeselectHandler {
public:
    void OnSelect() override { Add(*this, "select"); }
    void OnDeselect() override { Add(*this, "deselect"); }
};

class PointerEventsTest : public testsupport::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        Build();
    }
    // Leaf listens to nothing and covers 100 to 200 inside Panel, so touches there must bubble up
    // to Panel's Recorder. A rebuild leaves the log and the reaction as they were.
    void Build() {
        canvas = uitest::MakeCanvas("Canvas");
        panel = MakeImage("Panel", canvas, {0, 0, 400, 400});
        Listen(panel->AddComponent<Recorder>());
        leaf = MakeImage("Leaf", panel, {100, 100, 100, 100});
    }
    // Needed for each recorder before it gets an event. A reaction armed later still works,
    // because the recorder holds a pointer to the fixture's field.
    void Listen(Logger* l) {
        l->log = &log;
        l->reaction = &reaction;
    }
    // Acts during the call, unlike a touch given to InputSource, which waits for a frame.
    void Send(TouchPhase phase, Vec2 p, int id = 0) { EventSystem::Current().ProcessPointer(id, p, phase); }
    GameObject *canvas, *panel, *leaf;
    std::vector<std::string> log;
    Reaction reaction;
};

TEST_F(PointerEventsTest, EventsBubbleToTheNearestHandlerAndDragsNeedTheThreshold) {
    Send(TouchPhase::Began, {150, 150});
    // Five units from the press is within the threshold and logs nothing. The next point is 25
    // away and gives the begin and the first drag together.
    Send(TouchPhase::Moved, {155, 150});
    Send(TouchPhase::Moved, {175, 150});
    Send(TouchPhase::Moved, {190, 150});
    Send(TouchPhase::Ended, {190, 150});
    // Panel handles both the press and the drag, so the drag does not cost it the click, which
    // comes between up and end.
    EXPECT_EQ(log, (std::vector<std::string>{"Panel.down", "Panel.begin", "Panel.drag", "Panel.drag", "Panel.up",
                                             "Panel.click", "Panel.end"}));
}

TEST_F(PointerEventsTest, PointerOverInterfaceFollowsTheFinger) {
    auto& es = EventSystem::Current();
    EXPECT_FALSE(es.IsPointerOverGameObject());
    // Id 3 rather than 0, so the call without an id cannot be answered by looking at pointer 0
    // alone.
    Send(TouchPhase::Began, {150, 150}, 3);
    EXPECT_TRUE(es.IsPointerOverGameObject());
    EXPECT_TRUE(es.IsPointerOverGameObject(3));
    EXPECT_FALSE(es.IsPointerOverGameObject(4));
    Send(TouchPhase::Moved, {800, 1500}, 3);
    EXPECT_FALSE(es.IsPointerOverGameObject(3));
    // Lifts over Panel, yet a pointer that has ended no longer counts as being over anything.
    Send(TouchPhase::Ended, {150, 150}, 3);
    EXPECT_FALSE(es.IsPointerOverGameObject());
    // Asks about a point, so it needs no finger down.
    EXPECT_TRUE(es.IsScreenPointOverGameObject({150, 150}));
    EXPECT_FALSE(es.IsScreenPointOverGameObject({800, 1500}));
}

TEST_F(PointerEventsTest, ReadsTheTouchesOfInputEachFrame) {
    auto& input = engine->GetService<InputSource>();
    input.PointerDown(0, {150, 150});
    // Touches are read once a frame, so the press and the release each get one of their own.
    Frames(1);
    input.PointerUp(0, {150, 150});
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Panel.down", "Panel.up", "Panel.click"}));

    // A finger that vanishes without an end is cancelled: no click.
    log.clear();
    input.PointerDown(7, {150, 150});
    Frames(1);
    input.ReleaseAll();
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Panel.down", "Panel.up"}));
}

TEST_F(PointerEventsTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    // Sits on the same object as the Recorder and handles the press only, hence one message for a
    // whole tap.
    struct Thrower : Component, IPointerDownHandler {
        void OnPointerDown(PointerEventData&) override { throw std::runtime_error("boom"); }
    };
    panel->AddComponent<Thrower>();
    LogCapture capture;
    Send(TouchPhase::Began, {150, 150});
    Send(TouchPhase::Ended, {150, 150});
    EXPECT_EQ(capture.Count("[EventSystem] handler on Panel failed: boom"), 1);
    // The press is recorded despite the exception, and the up and click show that the gesture
    // carried on.
    EXPECT_EQ(log, (std::vector<std::string>{"Panel.down", "Panel.up", "Panel.click"}));
}

// A popup opening from a handler cancels the touches under it; a handler may
// also destroy its own object. Either way the gesture ends once, and a
// cancelled finger sends nothing more until it lifts.
TEST_F(PointerEventsTest, HandlersMayCancelEveryPointerOrDestroyTheirObject) {
    auto cancelAll = [](Component&) { EventSystem::Current().CancelAll(); };
    // Destroys the object whose handler is running, its recorder included.
    auto destroyOwn = [](Component& c) { DestroyImmediate(&c.gameObject()); };
    using Log = std::vector<std::string>;
    const Log tap = {"Panel.down", "Panel.up", "Panel.click"};
    struct Case {
        const char* name;
        Reaction reaction;
        std::function<void(PointerEventsTest&)> setup;
        Log drag;  // of a drag across the leaf
        Log tap;   // of a tap after it
    };
    // A cancel still closes what was open: a pressed handler gets its up and a begun drag its end,
    // each once, and no click follows. After a destroy nothing is left to tell, so the log stops
    // at the entry that did it and the later tap finds no Panel.
    const std::vector<Case> cases = {
        {"cancel at pointer down", {"Panel.down", cancelAll}, nullptr, {"Panel.down", "Panel.up"}, tap},
        {"cancel at the potential drag",
         {"Panel.init", cancelAll},
         [](PointerEventsTest& t) { t.Listen(t.panel->AddComponent<DragPreparer>()); },
         {"Panel.down", "Panel.init", "Panel.up"},
         {"Panel.down", "Panel.init", "Panel.up", "Panel.click"}},
        {"cancel at begin drag",
         {"Panel.begin", cancelAll},
         nullptr,
         {"Panel.down", "Panel.begin", "Panel.up", "Panel.end"},
         tap},
        {"cancel at drag",
         {"Panel.drag", cancelAll},
         nullptr,
         {"Panel.down", "Panel.begin", "Panel.drag", "Panel.up", "Panel.end"},
         tap},
        {"cancel at pointer up",
         {"Panel.up", cancelAll},
         nullptr,
         {"Panel.down", "Panel.begin", "Panel.drag", "Panel.drag", "Panel.up", "Panel.end"},
         tap},
        {"cancel at click",
         {"Panel.click", cancelAll},
         nullptr,
         {"Panel.down", "Panel.begin", "Panel.drag", "Panel.drag", "Panel.up", "Panel.click", "Panel.end"},
         tap},
        {"cancel at end drag",
         {"Panel.end", cancelAll},
         nullptr,
         {"Panel.down", "Panel.begin", "Panel.drag", "Panel.drag", "Panel.up", "Panel.click", "Panel.end"},
         tap},
        {"cancel at the pointer up of a press the drag takes away",
         {"Leaf.up", cancelAll},
         [](PointerEventsTest& t) { t.Listen(t.leaf->AddComponent<PressRecorder>()); },
         {"Leaf.down", "Panel.begin", "Leaf.up", "Panel.end"},
         {"Leaf.down", "Leaf.up", "Leaf.click"}},
        {"cancel at the deselect a press sends",
         {"Field.deselect", cancelAll},
         [](PointerEventsTest& t) {
             auto* field = MakeImage("Field", t.canvas, {600, 600, 100, 100});
             t.Listen(field->AddComponent<SelectRecorder>());
             // Selected before the drag, so that the press has something to deselect. The cancel
             // then lands before Panel hears of the press, which is why "Panel.down" is missing
             // from the drag.
             EventSystem::Current().SetSelectedGameObject(field);
         },
         {"Field.select", "Field.deselect"},
         tap},
        {"destroy at pointer down", {"Panel.down", destroyOwn}, nullptr, {"Panel.down"}, {}},
        {"destroy at begin drag", {"Panel.begin", destroyOwn}, nullptr, {"Panel.down", "Panel.begin"}, {}},
        {"destroy at drag", {"Panel.drag", destroyOwn}, nullptr, {"Panel.down", "Panel.begin", "Panel.drag"}, {}},
        {"destroy at pointer up",
         {"Panel.up", destroyOwn},
         nullptr,
         {"Panel.down", "Panel.begin", "Panel.drag", "Panel.drag", "Panel.up"},
         {}},
        {"destroy at click",
         {"Panel.click", destroyOwn},
         nullptr,
         {"Panel.down", "Panel.begin", "Panel.drag", "Panel.drag", "Panel.up", "Panel.click"},
         {}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        if (i > 0) {
            // Takes along what a setup added under the canvas.
            DestroyImmediate(canvas);
            Build();
        }
        // Cleared before the setup, not after it: the Field case expects the select that its setup
        // sends.
        log.clear();
        reaction = c.reaction;
        if (c.setup) c.setup(*this);
        Send(TouchPhase::Began, {150, 150});
        // 25 units from the press begins the drag, and the next move adds a second one. Both
        // points are still on Leaf.
        Send(TouchPhase::Moved, {175, 150});
        Send(TouchPhase::Moved, {190, 150});
        Send(TouchPhase::Ended, {190, 150});
        EXPECT_EQ(log, c.drag);
        log.clear();
        // Disarmed, so the tap shows how a new press fares after the interrupted one.
        reaction = {};
        Send(TouchPhase::Began, {150, 150});
        Send(TouchPhase::Ended, {150, 150});
        EXPECT_EQ(log, c.tap);
    }
}

TEST_F(PointerEventsTest, ACancelledFingerSendsNothingUntilItLifts) {
    auto& input = engine->GetService<InputSource>();
    input.PointerDown(0, {150, 150});
    Frames(1);
    EventSystem::Current().CancelAll();  // focus lost with the finger down
    // The input source still has the finger down. These 40 units would begin a drag, and the lift
    // would click, if the cancelled touch were taken up again.
    input.PointerMove(0, {190, 150});
    Frames(2);
    input.PointerUp(0, {190, 150});
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Panel.down", "Panel.up"}));

    log.clear();
    // The same id works again, because the lift ended the cancelled touch.
    input.PointerDown(0, {150, 150});
    Frames(1);
    input.PointerUp(0, {150, 150});
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Panel.down", "Panel.up", "Panel.click"}));
}

TEST_F(PointerEventsTest, TurningInputOffFromAHandlerLeavesTheFramesOtherTouches) {
    reaction = {"Panel.down", [](Component&) { EventSystem::Current().readInput = false; }};
    auto& input = engine->GetService<InputSource>();
    // Both touches land on Leaf and would each log "Panel.down". The first one handled turns
    // reading off, and the other is dropped within the same frame.
    input.PointerDown(0, {150, 150});
    input.PointerDown(1, {160, 160});
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"Panel.down"});
}

TEST_F(PointerEventsTest, DestroyingTheTargetMidPressIsSafe) {
    Send(TouchPhase::Began, {150, 150});
    // Panel goes while it is pressed, so the move and the release reach no recorder and the log
    // stays at the press.
    DestroyImmediate(panel);
    Send(TouchPhase::Moved, {190, 150});
    Send(TouchPhase::Ended, {190, 150});
    EXPECT_EQ(log, (std::vector<std::string>{"Panel.down"}));

    // A raycaster removed while its hit is remembered no longer counts.
    Send(TouchPhase::Began, {900, 1800}, 1);
    MakeImage("Late", canvas, {800, 1700, 200, 200});
    // The hit under a resting finger is looked up again, so Late, made after the press, is found.
    Send(TouchPhase::Stationary, {900, 1800}, 1);
    ASSERT_TRUE(EventSystem::Current().IsPointerOverGameObject(1));
    DestroyImmediate(canvas->GetComponent<GraphicRaycaster>());
    Frames(1);
    EXPECT_FALSE(EventSystem::Current().IsPointerOverGameObject(1));
}

} // namespace

namespace {

TEST_F(RaycastOrderTest, WorldCollidersComeBelowOverlayCanvasesAndNearestFirst) {
    auto* camGo = GameObject::Create("Camera");
    camGo->transform().SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    camGo->AddComponent<PhysicsRaycaster>();
    auto* nearBox = GameObject::Create("Near");
    nearBox->AddComponent<BoxCollider>();
    nearBox->SetTag("Slot");
    auto* farBox = GameObject::Create("Far");
    // Five units further from the camera, which stands at z -10: Near's centre is 10 away and
    // Far's 15.
    farBox->transform().SetPosition({0, 0, 5});
    farBox->AddComponent<BoxCollider>();

    EXPECT_EQ(Names(EventSystem::Current().RaycastAll({540, 960})), (std::vector<std::string>{"Near", "Far"}));
    // Covers the screen's centre and takes the first place, while the boxes stay in the list in
    // their own order.
    MakeImage("Cover", a, {500, 900, 100, 100});
    auto hits = EventSystem::Current().RaycastAll({540, 960});
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Cover", "Near", "Far"}));
    EXPECT_EQ(hits[1].tag(), "Slot");
    // Only interface hits count as "over the interface".
    EXPECT_TRUE(EventSystem::Current().IsScreenPointOverGameObject({540, 960}));
    EXPECT_FALSE(EventSystem::Current().IsScreenPointOverGameObject({540, 1100}));
}

} // namespace
