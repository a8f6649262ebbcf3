// The flexible grid: packing with spans, overflow and underfill, the ratio
// search, alignment of bands and of the whole set, sizes with a fitter, and
// the fitter updater's switching order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "tests/ui_kit/KitFixture.h"
#include "ui_kit/ContentSizeFitterUpdater.h"
#include "ui_kit/FlexibleGridLayout.h"

using namespace eng;
using kittest::Element;
using Over = FlexibleGridLayout::OverfilledBehavior;
using Under = FlexibleGridLayout::UnderfilledBehavior;
using GridAxis = FlexibleGridLayout::Axis;

namespace {

// The count must not be negative: the cast would turn it into a huge size.
std::vector<Vector2Int> Ones(int n) { return std::vector<Vector2Int>(static_cast<size_t>(n), Vector2Int{1, 1}); }

// Joins the rectangles into one string, {0, 1, 3, 1} giving "(0,1,3,1)", so that a failed
// comparison prints both whole placements instead of one differing field.
std::string Show(const std::vector<RectInt>& places) {
    std::string s;
    for (const auto& r : places)
        s += "(" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
             std::to_string(r.height) + ")";
    return s;
}

class FlexibleGridTest : public kittest::KitTest {
protected:
    // Builds the grid without laying it out, so a test can still set behaviours, padding and
    // spacing before it calls Layout. The default 300 by 300 container gives a 3x3 base round
    // cells of 100 by 100 as long as there is no padding or spacing.
    FlexibleGridLayout* MakeGrid(Vector2Int base, const std::vector<Vector2Int>& spans, Vec2 size = {300, 300}) {
        GameObject* go = Element("Grid", canvas, {}, size);
        auto* grid = go->AddComponent<FlexibleGridLayout>();
        grid->baseGridSize = base;
        // Children are created in the order of the spans, so the index of a span is also the index
        // of its child, of its place and of the number in its name.
        for (size_t i = 0; i < spans.size(); ++i) {
            GameObject* child = Element("Child" + std::to_string(i), go);
            child->AddComponent<FlexibleLayoutElement>()->span = spans[i];
        }
        return grid;
    }
    void Layout(FlexibleGridLayout* grid) { LayoutRebuilder::ForceRebuildLayoutImmediate(grid->rectTransform()); }
    // A child's rectangle in the grid's terms: from the left edge, down from the top.
    static Rect Placed(GameObject* child) {
        auto* rt = child->transformAs<RectTransform>();
        Vec2 size = rt->sizeDelta(), at = rt->anchoredPosition(), pivot = rt->pivot();
        // The anchored position points at the pivot, with y growing upwards. A child of 100 by 100
        // with a centred pivot at (150, -50) gives x = 150 - 50 = 100 and y = 50 - 50 = 0, the
        // middle cell of the top row. The result is right for children anchored to the grid's
        // upper left corner.
        return {at.x - size.x * pivot.x, -at.y - size.y * (1 - pivot.y), size.x, size.y};
    }
};

TEST_F(FlexibleGridTest, PlacesAndGridSizes) {
    struct Case {
        const char* what;
        Vector2Int base;
        std::vector<Vector2Int> spans;
        GridAxis axis = GridAxis::Horizontal;
        Over over = Over::Truncate;
        Under under = Under::Ignore;
        bool ratio = false;
        std::vector<RectInt> places;
        // The needed size is the extent that the placed children take up, the actual size is the
        // grid that the cells are cut from. They part when a child spills out (needed 3x4, actual
        // 3x3) or when an underfilled grid is left alone (needed 3x2, actual 4x4).
        Vector2Int needed, actual;
    };
    // A child without a place keeps its entry in the result, holding this marker, so the list
    // still lines up with the children by index.
    const RectInt none = FlexibleGridLayout::NO_POSITION_FOUND;
    std::vector<RectInt> nine;
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 3; ++x) nine.push_back({x, y, 1, 1});
    auto ten = [&](RectInt last) {
        auto v = nine;
        v.push_back(last);
        return v;
    };
    // Packing goes back to earlier gaps: with spans 1, 3 and 1 in three columns, the wide child
    // drops to row 1 and the last one still lands at (1, 0), beside the first. The ratio search
    // changes the number of columns or rows the children are packed by: ten children in 4x2 would
    // need a third row, while five columns hold them in two. With Truncate and Overflow the actual
    // grid keeps its base size even when the search picks another shape.
    const std::vector<Case> cases = {
        {"nine fill three rows in order", {3, 3}, Ones(9), GridAxis::Horizontal, Over::Truncate, Under::Ignore, false, nine, {3, 3}, {3, 3}},
        {"a row-wide child after a single one goes below",
         {3, 3}, {{1, 1}, {3, 1}, {1, 1}}, GridAxis::Horizontal, Over::Truncate, Under::Ignore, false,
         {{0, 0, 1, 1}, {0, 1, 3, 1}, {1, 0, 1, 1}}, {3, 2}, {3, 3}},
        {"wider than the grid may start a row", {3, 3}, {{4, 1}}, GridAxis::Horizontal, Over::Overflow, Under::Ignore, false,
         {{0, 0, 4, 1}}, {4, 1}, {3, 3}},
        {"wider than the grid truncated has no place", {3, 3}, {{4, 1}, {1, 1}}, GridAxis::Horizontal, Over::Truncate,
         Under::Ignore, false, {none, {0, 0, 1, 1}}, {1, 1}, {3, 3}},
        {"tenth truncated", {3, 3}, Ones(10), GridAxis::Horizontal, Over::Truncate, Under::Ignore, false, ten(none), {3, 3}, {3, 3}},
        {"tenth overflows below", {3, 3}, Ones(10), GridAxis::Horizontal, Over::Overflow, Under::Ignore, false,
         ten({0, 3, 1, 1}), {3, 4}, {3, 3}},
        {"tenth grows the grid", {3, 3}, Ones(10), GridAxis::Horizontal, Over::Fit, Under::Ignore, false, ten({0, 3, 1, 1}),
         {3, 4}, {3, 4}},
        {"two children shrink the grid", {3, 3}, Ones(2), GridAxis::Horizontal, Over::Truncate, Under::Fit, false,
         {{0, 0, 1, 1}, {1, 0, 1, 1}}, {2, 1}, {2, 1}},
        {"columns first", {3, 2}, Ones(4), GridAxis::Vertical, Over::Truncate, Under::Ignore, false,
         {{0, 0, 1, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 1, 1}}, {2, 2}, {3, 2}},
        // The ratio search.
        {"4x2 with ten grows to five columns", {4, 2}, Ones(10), GridAxis::Horizontal, Over::Fit, Under::Ignore, true,
         {{0, 0, 1, 1}, {1, 0, 1, 1}, {2, 0, 1, 1}, {3, 0, 1, 1}, {4, 0, 1, 1},
          {0, 1, 1, 1}, {1, 1, 1, 1}, {2, 1, 1, 1}, {3, 1, 1, 1}, {4, 1, 1, 1}}, {5, 2}, {5, 2}},
        {"4x4 with six shrinks to three columns (truncate)", {4, 4}, Ones(6), GridAxis::Horizontal, Over::Truncate,
         Under::Ignore, true, {{0, 0, 1, 1}, {1, 0, 1, 1}, {2, 0, 1, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}, {2, 1, 1, 1}}, {3, 2}, {4, 4}},
        {"4x4 with six shrinks to three columns (overflow)", {4, 4}, Ones(6), GridAxis::Horizontal, Over::Overflow,
         Under::Ignore, true, {{0, 0, 1, 1}, {1, 0, 1, 1}, {2, 0, 1, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}, {2, 1, 1, 1}}, {3, 2}, {4, 4}},
        {"4x4 with six shrinks to three columns (fit)", {4, 4}, Ones(6), GridAxis::Horizontal, Over::Fit, Under::Ignore, true,
         {{0, 0, 1, 1}, {1, 0, 1, 1}, {2, 0, 1, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}, {2, 1, 1, 1}}, {3, 2}, {4, 4}},
        {"overflow below without leave to grow keeps the base", {4, 2}, Ones(10), GridAxis::Horizontal, Over::Overflow,
         Under::Ignore, true,
         {{0, 0, 1, 1}, {1, 0, 1, 1}, {2, 0, 1, 1}, {3, 0, 1, 1}, {0, 1, 1, 1},
          {1, 1, 1, 1}, {2, 1, 1, 1}, {3, 1, 1, 1}, {0, 2, 1, 1}, {1, 2, 1, 1}}, {4, 3}, {4, 2}},
        // Filling columns, the spill goes right: more rows take it back.
        {"2x4 columns first with ten grows to five rows", {2, 4}, Ones(10), GridAxis::Vertical, Over::Fit, Under::Ignore, true,
         {{0, 0, 1, 1}, {0, 1, 1, 1}, {0, 2, 1, 1}, {0, 3, 1, 1}, {0, 4, 1, 1},
          {1, 0, 1, 1}, {1, 1, 1, 1}, {1, 2, 1, 1}, {1, 3, 1, 1}, {1, 4, 1, 1}}, {2, 5}, {2, 5}},
        // Degenerate bases and spans count as one and still end.
        {"no columns", {0, 3}, Ones(4), GridAxis::Horizontal, Over::Overflow, Under::Ignore, false,
         {{0, 0, 1, 1}, {0, 1, 1, 1}, {0, 2, 1, 1}, {0, 3, 1, 1}}, {1, 4}, {1, 3}},
        {"no rows, columns first", {3, 0}, Ones(2), GridAxis::Vertical, Over::Fit, Under::Ignore, false,
         {{0, 0, 1, 1}, {1, 0, 1, 1}}, {2, 1}, {3, 1}},
        {"no grid at all, ratio kept", {0, 0}, Ones(3), GridAxis::Horizontal, Over::Fit, Under::Fit, true,
         {{0, 0, 1, 1}, {1, 0, 1, 1}, {0, 1, 1, 1}}, {2, 2}, {2, 2}},
        {"a span of nothing takes one cell", {3, 3}, {{0, 0}, {1, 1}}, GridAxis::Horizontal, Over::Overflow, Under::Ignore,
         true, {{0, 0, 1, 1}, {1, 0, 1, 1}}, {2, 1}, {3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlexibleGridLayout* grid = MakeGrid(c.base, c.spans);
        grid->startAxis = c.axis;
        grid->overfilledBehavior = c.over;
        grid->underfilledBehavior = c.under;
        grid->preserveGridRatio = c.ratio;
        // Held at false for the whole table; SpillBelowWithLeaveToGrowSearchesMoreColumns covers
        // the other setting.
        grid->allowOverflowOnStartAxis = false;
        Layout(grid);
        EXPECT_EQ(Show(grid->CalculateBestGridPositions()), Show(c.places));
        EXPECT_EQ(grid->neededGridSize, c.needed);
        EXPECT_EQ(grid->actualGridSize, c.actual);
        // NaN is what the cell size holds when there was nothing to lay out, as
        // NoChildrenPlacesNothing shows. The cases here have at least one child, so even a base of
        // 0x0 must end in a real size.
        EXPECT_FALSE(std::isnan(grid->actualCellSize.x));
        EXPECT_FALSE(std::isnan(grid->actualCellSize.y));
        // Removed at once, so that the next case does not share the canvas with this grid.
        DestroyImmediate(&grid->gameObject());
    }
}

TEST_F(FlexibleGridTest, SpillBelowWithLeaveToGrowSearchesMoreColumns) {
    FlexibleGridLayout* grid = MakeGrid({4, 2}, Ones(10));
    grid->overfilledBehavior = Over::Overflow;
    grid->preserveGridRatio = true;
    // The one setting that differs from the table's "overflow below without leave to grow keeps
    // the base". There ten children need 4x3, here the search may go on to five columns and needs
    // 5x2. The actual grid stays 4x2 in both, so the fifth column lies outside it.
    grid->allowOverflowOnStartAxis = true;
    Layout(grid);
    EXPECT_EQ(grid->neededGridSize, (Vector2Int{5, 2}));
    EXPECT_EQ(grid->actualGridSize, (Vector2Int{4, 2}));
}

TEST_F(FlexibleGridTest, NoChildrenPlacesNothing) {
    FlexibleGridLayout* grid = MakeGrid({3, 3}, {});
    Layout(grid);
    // An empty grid does not fall back to its 3x3 base: both sizes become zero, and the cell size
    // is NaN, so code that reads it has to test with isnan, as NaN compares unequal even to
    // itself.
    EXPECT_TRUE(std::isnan(grid->actualCellSize.x));
    EXPECT_TRUE(std::isnan(grid->actualCellSize.y));
    EXPECT_EQ(grid->actualGridSize, (Vector2Int{0, 0}));
    EXPECT_EQ(grid->neededGridSize, (Vector2Int{0, 0}));
}

TEST_F(FlexibleGridTest, RectanglesFollowCellsSpacingAndAlignment) {
    struct Case {
        const char* what;
        Vector2Int base;
        std::vector<Vector2Int> spans;
        Over over;
        Under under;
        TextAnchor align;
        RectOffset padding;
        Vec2 spacing;
        std::vector<Rect> rects;
    };
    // Spacing: two gaps of 15 leave 270 for three columns, so a cell is 90, a span of two is 90 +
    // 15 + 90 = 195 and its neighbour starts at 210. Centring: padding of 10 and 20 leaves 270,
    // two cells take 180, and half of the spare 90 plus the left 10 gives x = 55. Lower right: x =
    // 300 - 20 - 90 = 190, and a row is (300 - 5 - 15) / 3 = 93.333 high, so y = 300 - 15 - 93.333
    // = 191.667. Too wide: four cells take 360 of 270.
    const std::vector<Case> cases = {
        {"two cells share the whole container", {3, 3}, Ones(2), Over::Truncate, Under::Fit, TextAnchor::UpperLeft, {}, {},
         {{0, 0, 150, 300}, {150, 0, 150, 300}}},
        {"spacing between cells and spans", {3, 3}, {{2, 1}, {1, 2}}, Over::Truncate, Under::Ignore, TextAnchor::UpperLeft, {},
         {15, 15}, {{0, 0, 195, 90}, {210, 0, 90, 195}}},
        {"a narrow band is centred inside the padding", {3, 3}, Ones(2), Over::Truncate, Under::Ignore,
         TextAnchor::MiddleCenter, {10, 20, 0, 0}, {}, {{55, 100, 90, 100}, {145, 100, 90, 100}}},
        {"lower right", {3, 3}, Ones(1), Over::Truncate, Under::Ignore, TextAnchor::LowerRight, {10, 20, 5, 15}, {},
         {{190, 191.667f, 90, 93.333f}}},
        {"a band wider than the container starts at the left padding", {3, 3}, {{4, 1}}, Over::Overflow, Under::Ignore,
         TextAnchor::MiddleCenter, {10, 20, 0, 0}, {}, {{10, 100, 360, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlexibleGridLayout* grid = MakeGrid(c.base, c.spans);
        grid->overfilledBehavior = c.over;
        grid->underfilledBehavior = c.under;
        grid->spacing = c.spacing;
        grid->SetChildAlignment(c.align);
        grid->SetPadding(c.padding);
        Layout(grid);
        auto children = grid->gameObject().children();
        // An assert and not an expectation, because the loop below uses the child's index to read
        // the expected rectangles.
        ASSERT_EQ(children.size(), c.rects.size());
        for (size_t i = 0; i < children.size(); ++i) {
            Rect r = Placed(children[i]);
            EXPECT_NEAR(r.x, c.rects[i].x, 0.01f) << i;
            EXPECT_NEAR(r.y, c.rects[i].y, 0.01f) << i;
            EXPECT_NEAR(r.width, c.rects[i].width, 0.01f) << i;
            EXPECT_NEAR(r.height, c.rects[i].height, 0.01f) << i;
        }
        DestroyImmediate(&grid->gameObject());
    }
}

TEST_F(FlexibleGridTest, ChildWithoutAPlaceKeepsAnEmptyRectangleAtTheOrigin) {
    LogCapture log;
    FlexibleGridLayout* grid = MakeGrid({3, 3}, Ones(10));
    // This alignment and the uneven padding would both move the hidden child off the origin if
    // they were applied to it.
    grid->SetChildAlignment(TextAnchor::LowerRight);
    grid->SetPadding({10, 20, 5, 15});
    Layout(grid);
    // Children are counted from zero, so child 9 is the tenth, the first that 3x3 cells cannot
    // hold.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No available position found for child 9: Child9. Child will be hidden."));
    auto children = grid->gameObject().children();
    Rect hidden = Placed(children[9]);
    EXPECT_EQ(hidden.x, 0);
    EXPECT_EQ(hidden.y, 0);
    EXPECT_EQ(hidden.width, 0);
    EXPECT_EQ(hidden.height, 0);
    // The placed ones fill the padded container exactly: the hidden child
    // does not stretch the bounds they are aligned by.
    Rect first = Placed(children[0]);
    // Three cells of (300 - 30) / 3 = 90 use up the padded width, and the height works out the
    // same way. With no slack left, even LowerRight puts the first child at the left and top
    // padding, (10, 5).
    EXPECT_NEAR(first.x, 10, 0.01f);
    EXPECT_NEAR(first.y, 5, 0.01f);
}

TEST_F(FlexibleGridTest, BaseCellSizeAndPreferredSizeWithAndWithoutAFitter) {
    // Without a fitter: the first pass uses the container's size, the base
    // cell size follows from the second pass on.
    FlexibleGridLayout* loose = MakeGrid({3, 3}, Ones(3));
    Layout(loose);
    // Still unset after the first pass, though the children are already placed by 300 / 3 = 100. A
    // caller that needs the base cell size has to lay out twice or set it beforehand, as the
    // fitted grid below does.
    EXPECT_TRUE(std::isnan(loose->baseCellSize.x));
    EXPECT_NEAR(Placed(loose->gameObject().children()[1]).x, 100, 0.01f);
    Layout(loose);
    EXPECT_NEAR(loose->baseCellSize.x, 100, 0.01f);
    EXPECT_NEAR(loose->baseCellSize.y, 100, 0.01f);

    // A fitter on x and a base cell width from the template.
    FlexibleGridLayout* fitted = MakeGrid({3, 3}, {{4, 1}});
    fitted->overfilledBehavior = Over::Overflow;
    fitted->baseCellSize = {80, 80};
    fitted->SetPadding({5, 5, 0, 0});
    fitted->gameObject().AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Layout(fitted);
    EXPECT_FLOAT_EQ(fitted->baseCellSize.x, 80);
    // The target is the base grid and its padding, 3 * 80 + 10 = 250, whereas the preferred width
    // counts the columns needed, 4 * 80 + 10 = 330.
    EXPECT_FLOAT_EQ(fitted->targetContainerSize.x, 250);
    EXPECT_FLOAT_EQ(fitted->preferredWidth(), 330);  // four cells and the padding
    // The fitter applies the preferred width, so the rectangle grows from the 300 it was made
    // with.
    EXPECT_FLOAT_EQ(fitted->rectTransform().rect().width, 330);
}

// Records the order in which objects are switched off.
class SwitchProbe : public Component {
public:
    // Null until the test assigns it after AddComponent, which is why OnDisable checks it first.
    std::vector<std::string>* order = nullptr;

protected:
    void OnDisable() override {
        // Only the object switched itself, not the children it takes along.
        if (order && !gameObject().activeSelf()) order->push_back(gameObject().name());
    }
};

TEST_F(FlexibleGridTest, UpdateAllSwitchesBelowItselfAndAbove) {
    std::vector<std::string> order;
    GameObject* above = Element("Above", canvas);
    GameObject* self = Element("Self", above);
    GameObject* below = Element("Below", self);
    for (GameObject* go : {above, self, below}) {
        go->AddComponent<ContentSizeFitterUpdater>();
        go->AddComponent<SwitchProbe>()->order = &order;
    }
    Frames(1);  // start hooks gather the lists
    auto* updater = self->GetComponent<ContentSizeFitterUpdater>();
    // One object with an updater lies below Self and one above it, so a count of two means that
    // each list holds Self as well.
    ASSERT_EQ(updater->_childs.size(), 2u);
    ASSERT_EQ(updater->_parents.size(), 2u);
    // Drops whatever was recorded before the call under test.
    order.clear();
    updater->UpdateAll();
    // The first two entries come from the lower list, the third is Self on its own, and the last
    // two come from the upper list. As Self is in both lists, it is switched three times in one
    // UpdateAll.
    EXPECT_EQ(order, (std::vector<std::string>{"Self", "Below", "Self", "Self", "Above"}));
    // Each switch off has to be followed by a switch on, or the objects would stay hidden after an
    // update.
    EXPECT_TRUE(self->activeInHierarchy());
    EXPECT_TRUE(below->activeInHierarchy());
}

} // namespace
