/*
 * Lays out small object trees with groups, grids and size fitters and compares the children's
 * boxes with figures worked out by hand. A test makes a container under a new canvas, configures
 * its components and adds children, then runs a frame or forces a rebuild before it reads any
 * rectangle, because the setters alone are not expected to move anything. Boxes are converted to
 * upper-left coordinates, so the expected numbers read from the top down. Tests that loop over
 * cases destroy the canvas at the end of each pass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/UiTestSupport.h"

using namespace eng;
using uitest::RT;

namespace {

// A child's box measured from its parent's upper-left corner, y downwards.
Rect Box(GameObject* child) {
    // The child's rectangle is relative to its own pivot and its local position to the parent's
    // pivot, both with y upwards. Their sum gives the edges in the parent's space; the top edge is
    // then subtracted from the parent's top to flip y. With the parent's left at -200 and the
    // child's left at -190, x comes out as 10.
    RectTransform& rt = RT(child);
    Rect parent = rt.ParentRect(), r = rt.rect();
    Vec2 p = rt.localPosition().xy();
    return {p.x + r.x - parent.x, parent.yMax() - (p.y + r.yMax()), r.width, r.height};
}

void ExpectBoxes(const std::vector<GameObject*>& kids, const std::vector<Rect>& boxes) {
    // The loop indexes both lists by the same counter, so unequal lengths must stop here. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(kids.size(), boxes.size());
    for (size_t i = 0; i < kids.size(); ++i) {
        SCOPED_TRACE(kids[i]->name());
        Rect b = Box(kids[i]);
        EXPECT_NEAR(b.x, boxes[i].x, 1e-2f);
        EXPECT_NEAR(b.y, boxes[i].y, 1e-2f);
        EXPECT_NEAR(b.width, boxes[i].width, 1e-2f);
        EXPECT_NEAR(b.height, boxes[i].height, 1e-2f);
    }
}

class LayoutTest : public testsupport::EngineTest {
protected:
    // The canvas is kept in the member so that a test can destroy the whole tree through it. A
    // second call overwrites the pointer, so a loop has to destroy the previous canvas first.
    GameObject* MakeContainer(Vec2 size) {
        canvas = uitest::MakeCanvas("Canvas");
        auto* go = uitest::MakeRect("Box", canvas, {100, 100, size.x, size.y});
        return go;
    }
    std::vector<GameObject*> AddChildren(GameObject* parent, int n, Vec2 size) {
        std::vector<GameObject*> kids;
        for (int i = 0; i < n; ++i) kids.push_back(uitest::MakeRect("Child" + std::to_string(i), parent, {0, 0, size.x, size.y}));
        return kids;
    }
    GameObject* canvas = nullptr;
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenByAlignmentPaddingAndSizeControl) {
    struct Case {
        const char* name;
        TextAnchor alignment;
        bool control, expand;
        std::vector<Rect> boxes;
    };
    // Padding leaves 380x90 inside the box. Three children and two gaps take 3 * 50 + 2 * 10 =
    // 170, so 210 is spare: centring starts at 10 + 105 = 115, right alignment at 10 + 210 = 220.
    // Vertically 50 is spare, giving 5, 30 or 55. Controlled and expanded children share the width
    // left after the gaps: (380 - 20) / 3 = 120.
    const std::vector<Case> cases = {
        {"upper left, sizes kept", TextAnchor::UpperLeft, false, false,
         {{10, 5, 50, 40}, {70, 5, 50, 40}, {130, 5, 50, 40}}},
        {"middle centre", TextAnchor::MiddleCenter, false, false,
         {{115, 30, 50, 40}, {175, 30, 50, 40}, {235, 30, 50, 40}}},
        {"lower right", TextAnchor::LowerRight, false, false,
         {{220, 55, 50, 40}, {280, 55, 50, 40}, {340, 55, 50, 40}}},
        {"controlled and expanded", TextAnchor::UpperLeft, true, true,
         {{10, 5, 120, 90}, {140, 5, 120, 90}, {270, 5, 120, 90}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* box = MakeContainer({400, 100});
        auto* group = box->AddComponent<HorizontalLayoutGroup>();
        group->SetPadding({10, 10, 5, 5});
        group->SetSpacing(10);
        group->SetChildAlignment(c.alignment);
        group->SetChildControlWidth(c.control);
        group->SetChildControlHeight(c.control);
        group->SetChildForceExpandWidth(c.expand);
        group->SetChildForceExpandHeight(c.expand);
        auto kids = AddChildren(box, 3, {50, 40});
        Frames(1);
        ExpectBoxes(kids, c.boxes);
        DestroyImmediate(canvas);
    }
}

TEST_F(LayoutTest, ControlledSizesShrinkFromPreferredTowardsMinimum) {
    GameObject* box = MakeContainer({200, 50});
    auto* group = box->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 10, 0, 0});
    group->SetSpacing(10);
    group->SetChildControlWidth(true);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    auto kids = AddChildren(box, 3, {10, 50});
    const float preferred[] = {50, 100, 150};
    // The width is controlled, so these preferred widths count and the 10 each child was made with
    // does not. No minimum is set, which leaves padding and gaps as the group's minimum: 20 + 20 =
    // 40.
    for (int i = 0; i < 3; ++i) kids[i]->AddComponent<LayoutElement>()->SetPreferredWidth(preferred[i]);
    Frames(1);
    // Minimum 40 and preferred 340 in all; 200 is 160/300 of the way.
    float t = 160.f / 300.f;
    // Each child gets the same fraction t of its preferred width: about 26.7, 53.3 and 80. With 40
    // for padding and gaps that fills 200 exactly.
    ExpectBoxes(kids, {{10, 0, 50 * t, 50}, {20 + 50 * t, 0, 100 * t, 50}, {30 + 150 * t, 0, 150 * t, 50}});
    EXPECT_NEAR(group->preferredWidth(), 340, 1e-3f);
    EXPECT_NEAR(group->minWidth(), 40, 1e-3f);

    // An ignored child takes no room.
    kids[1]->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    Frames(1);
    // The child's 100 goes and one gap with it: 20 + 50 + 10 + 150 = 230.
    EXPECT_NEAR(group->preferredWidth(), 230, 1e-3f);
}

TEST_F(LayoutTest, VerticalGroupWithFitterSizesToItsChildrenAndFollowsActivation) {
    GameObject* box = MakeContainer({300, 10});
    auto* group = box->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({0, 0, 10, 10});
    group->SetSpacing(5);
    group->SetChildControlHeight(true);
    group->SetChildControlWidth(true);
    group->SetChildForceExpandHeight(false);
    // The fitter sits on the same object as the group, so it takes the group's preferred height
    // and replaces the starting height of 10.
    box->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto kids = AddChildren(box, 3, {0, 0});
    const float heights[] = {30, 50, 20};
    for (int i = 0; i < 3; ++i) kids[i]->AddComponent<LayoutElement>()->SetPreferredHeight(heights[i]);
    Frames(1);
    EXPECT_NEAR(RT(box).rect().height, 20 + 30 + 5 + 50 + 5 + 20, 1e-3f);
    ExpectBoxes(kids, {{0, 10, 300, 30}, {0, 45, 300, 50}, {0, 100, 300, 20}});

    // Turning a child off marks the group dirty; the next frame lays it out again.
    kids[1]->SetActive(false);
    Frames(1);
    EXPECT_NEAR(RT(box).rect().height, 20 + 30 + 5 + 20, 1e-3f);
    // The last child moves up from 100 to 10 + 30 + 5 = 45, because the inactive one gives up its
    // gap as well as its height.
    ExpectBoxes({kids[0], kids[2]}, {{0, 10, 300, 30}, {0, 45, 300, 20}});
}

TEST_F(LayoutTest, GridPlacesCellsByConstraintCornerAndAxis) {
    using G = GridLayoutGroup;
    // Each entry in cells is the upper-left corner of one child's cell, in child order.
    struct Case {
        const char* name;
        G::Constraint constraint;
        G::Corner corner;
        G::StartAxis axis;
        TextAnchor alignment;
        std::vector<Vec2> cells;
    };
    // A box of 300 holds three cells of 100 in a line. Two centred columns use 200, so they start
    // at 50, while their three rows fill the height and get no offset. Five children in two rows
    // need three columns; the start corner only orders cells within that block, and the alignment
    // places the block itself, so the lower-left start begins at y 100 and not at the bottom of
    // the box.
    const std::vector<Case> cases = {
        {"flexible rows", G::Constraint::Flexible, G::Corner::UpperLeft, G::StartAxis::Horizontal, TextAnchor::UpperLeft,
         {{0, 0}, {100, 0}, {200, 0}, {0, 100}, {100, 100}}},
        {"two columns", G::Constraint::FixedColumnCount, G::Corner::UpperLeft, G::StartAxis::Horizontal,
         TextAnchor::UpperLeft, {{0, 0}, {100, 0}, {0, 100}, {100, 100}, {0, 200}}},
        {"from the upper right", G::Constraint::Flexible, G::Corner::UpperRight, G::StartAxis::Horizontal,
         TextAnchor::UpperLeft, {{200, 0}, {100, 0}, {0, 0}, {200, 100}, {100, 100}}},
        {"columns first", G::Constraint::Flexible, G::Corner::UpperLeft, G::StartAxis::Vertical, TextAnchor::UpperLeft,
         {{0, 0}, {0, 100}, {0, 200}, {100, 0}, {100, 100}}},
        {"two columns centred", G::Constraint::FixedColumnCount, G::Corner::UpperLeft, G::StartAxis::Horizontal,
         TextAnchor::MiddleCenter, {{50, 0}, {150, 0}, {50, 100}, {150, 100}, {50, 200}}},
        {"two rows from the lower left", G::Constraint::FixedRowCount, G::Corner::LowerLeft, G::StartAxis::Horizontal,
         TextAnchor::UpperLeft, {{0, 100}, {100, 100}, {200, 100}, {0, 0}, {100, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* box = MakeContainer({300, 300});
        auto* grid = box->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({100, 100});
        grid->SetConstraint(c.constraint);
        // Set for every case, but only the fixed constraints use it; the flexible cases still get
        // three to a line.
        grid->SetConstraintCount(2);
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        grid->SetChildAlignment(c.alignment);
        auto kids = AddChildren(box, 5, {10, 10});
        Frames(1);
        std::vector<Rect> boxes;
        // The grid imposes its cell size, so the 10x10 the children were made with must not show.
        for (Vec2 p : c.cells) boxes.push_back({p.x, p.y, 100, 100});
        ExpectBoxes(kids, boxes);
        DestroyImmediate(canvas);
    }
}

TEST_F(LayoutTest, GridReportsItsPreferredSizeToAFitter) {
    GameObject* box = MakeContainer({10, 10});
    auto* grid = box->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 100});
    grid->SetSpacing({10, 10});
    grid->SetPadding({5, 5, 5, 5});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    auto* fitter = box->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    AddChildren(box, 5, {10, 10});
    // Rebuilds at once, so the sizes can be read without running a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(box));
    // Two columns: 2 * 100 + 10 between them, plus 10 of padding. Five children make three rows: 3
    // * 100 + 2 * 10, plus 10.
    EXPECT_NEAR(RT(box).rect().width, 10 + 210, 1e-3f);
    EXPECT_NEAR(RT(box).rect().height, 10 + 320, 1e-3f);
}

TEST_F(LayoutTest, FlexibleGridWithNoCellWidthStillReportsAHeight) {
    // Cells and spacing that add to no width (or nearly none) fit any number of columns.
    for (float cell : {0.f, 1e-30f}) {
        GameObject* box = MakeContainer({300, 10});
        auto* grid = box->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({cell, 100});
        grid->SetConstraint(GridLayoutGroup::Constraint::Flexible);
        auto* fitter = box->AddComponent<ContentSizeFitter>();
        fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        AddChildren(box, 3, {10, 10});
        LayoutRebuilder::ForceRebuildLayoutImmediate(RT(box));
        EXPECT_NEAR(RT(box).rect().height, 100, 1e-3f) << cell;
        DestroyImmediate(canvas);
    }
}

TEST_F(LayoutTest, FitterSizesATextToItsMeasure) {
    GameObject* box = MakeContainer({10, 10});
    auto* text = box->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("abc");
    auto* fitter = box->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Frames(1);
    // Each character measures 0.55 of the font size, so three take 33. One line is 1.2 times the
    // font size: 24.
    EXPECT_NEAR(RT(box).rect().width, 3 * 0.55f * 20, 1e-3f);
    EXPECT_NEAR(RT(box).rect().height, 24, 1e-3f);

    // New text re-measures on the next frame; a fixed width wraps it.
    text->SetText("abc abc");
    // The horizontal fit has to be released, or the next frame would put the measured width back
    // over the 40 set below.
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::Unconstrained);
    RT(box).SetSizeWithCurrentAnchors(Axis::Horizontal, 40);
    Frames(1);
    // Seven characters need 77, more than 40, but each "abc" fits with 33. The text breaks at the
    // space into two lines of 24.
    EXPECT_NEAR(RT(box).rect().height, 48, 1e-3f);
    EXPECT_NEAR(RT(box).rect().width, 40, 1e-3f);
}

TEST_F(LayoutTest, NestedGroupsUseTheInnerGroupsSizes) {
    GameObject* box = MakeContainer({500, 100});
    auto* outer = box->AddComponent<HorizontalLayoutGroup>();
    outer->SetChildControlWidth(true);
    outer->SetChildControlHeight(true);
    outer->SetChildForceExpandWidth(false);
    outer->SetChildForceExpandHeight(false);
    // The 1x1 size is a placeholder: the outer group controls both axes and replaces it.
    auto* inner = uitest::MakeRect("Inner", box, {0, 0, 1, 1});
    auto* innerGroup = inner->AddComponent<HorizontalLayoutGroup>();
    innerGroup->SetSpacing(10);
    innerGroup->SetChildForceExpandWidth(false);
    innerGroup->SetChildForceExpandHeight(false);
    auto leaves = AddChildren(inner, 2, {60, 30});
    Frames(1);
    // The inner group reports 60 + 10 + 60 = 130 by 30 as its preferred size. The outer group has
    // to collect that before it assigns sizes, and the leaves are placed only after the inner
    // rectangle is known.
    EXPECT_NEAR(RT(inner).rect().width, 130, 1e-3f);
    EXPECT_NEAR(RT(inner).rect().height, 30, 1e-3f);
    ExpectBoxes(leaves, {{0, 0, 60, 30}, {70, 0, 60, 30}});
}

} // namespace
