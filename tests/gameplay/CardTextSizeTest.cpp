// Card text stays readable at the play framing: on the smallest and on the
// largest shipped grid, on the reference phone and on a notched tall one,
// every card's clue, name and grid label is drawn at least 24 reference
// pixels high (the screen's width over 1080 pixels per reference pixel),
// and the grid fits across the screen, so that only tall grids pan, up and
// down.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Text.h"
#include "level/SlotMonoCard.h"
#include "GameplayFixture.h"

using namespace eng;

namespace {

using CardTextSizeTest = gameplaytest::GameplayTest;

TEST_F(CardTextSizeTest, CardTextIsAtLeastTheFloorAndTheGridFitsAcross) {
    struct Case {
        int width, height, top, bottom;
        const char* level;
    };
    const Case cases[] = {{1080, 1920, 0, 0, "Level_01"},
                          {1080, 1920, 0, 0, "Level_24"},
                          {1170, 2532, 141, 102, "Level_01"},
                          {1170, 2532, 141, 102, "Level_24"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.level);
        Screen::SetSize(c.width, c.height);
        Screen::SetSafeAreaInsets(0, c.top, 0, c.bottom);
        Play(1, LevelTemplate::Load(c.level));
        ASSERT_NE(CurrentLevel(), nullptr);
        const float floor = 24.f * static_cast<float>(c.width) / 1080.f;
        float smallest = 1e9f, left = 1e9f, right = -1e9f;
        for (SlotMono* s : CurrentLevel()->GetNonEmptySlots()) {
            auto* card = dynamic_cast<SlotMonoCard*>(s);
            ASSERT_NE(card, nullptr);
            for (const Vec3& p : card->rectTransform().GetWorldCorners()) {
                left = std::min(left, Cam()->WorldToScreenPoint(p).x);
                right = std::max(right, Cam()->WorldToScreenPoint(p).x);
            }
            for (Text* text : {card->ClueTextComponent(), card->PersonNameText(), card->GridLabelText()}) {
                ASSERT_NE(text, nullptr);
                auto corners = text->rectTransform().GetWorldCorners();
                float low = 1e9f, high = -1e9f;
                for (const Vec3& p : corners) {
                    const float y = Cam()->WorldToScreenPoint(p).y;
                    low = std::min(low, y);
                    high = std::max(high, y);
                }
                const float pixelsPerUnit = (high - low) / text->rectTransform().size().y;
                smallest = std::min(smallest, text->fontSize() * pixelsPerUnit);
            }
        }
        EXPECT_GE(smallest, floor - 0.01f);
        EXPECT_GE(left, 0.f);
        EXPECT_LE(right, static_cast<float>(c.width));
        eng::DestroyImmediate(&gm->gameObject());
        gm = nullptr;
    }
}

} // namespace
