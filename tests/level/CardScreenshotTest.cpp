// Card levels drawn as a phone shows them: the smallest and the largest
// shipped grids, part played (the start cards and the next forced ones
// open, one of them cleared), on a 1080x1920 screen. Every sprite the
// cards use must exist (no magenta placeholder), and the pictures are saved
// beside the build for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeasure.h"
#include "level/LevelCard.h"
#include "level/LevelFixture.h"
#include "level/LevelPuzzle.h"
#include "level/WitnessCard.h"
#include "level/WitnessCardGroup.h"
#include "support/PictureCompare.h"

using namespace eng;

namespace {

class CardScreenshotTest : public leveltest::LevelTest {
protected:
    void TearDown() override {
        TextMeasure::Install(nullptr);
        LevelTest::TearDown();
    }
};

TEST_F(CardScreenshotTest, SmallestAndLargestLevelsDrawWithTheirArt) {
    Screen::SetSize(1080, 1920);
    auto renderer = Renderer::Headless(1080, 1920);
    ASSERT_NE(renderer, nullptr);
    SceneRenderer scenes(*renderer);
    scenes.DrawFrame(*renderer);
    auto* camGo = GameObject::Create("Main Camera");
    camGo->AddComponent<Camera>()->backgroundColor = Color::Hex(0x232A3A);
    auto* canvas = GameObject::Create<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    for (const char* name : {"Level_01", "Level_24", "Level_05"}) {
        SCOPED_TRACE(name);
        auto t = LevelTemplate::Load(name);
        ASSERT_NE(t, nullptr);
        auto* level = dynamic_cast<LevelCard*>(t->Instantiate(canvas));
        ASSERT_NE(level, nullptr);
        level->SetRandomSeed(11);
        level->Initialize();
        for (SlotMono* s : level->Slots()) s->SetState(s->SlotState());
        // Play as far as the first two rounds of deduction go.
        LevelPuzzle puzzle;
        std::string problem;
        ASSERT_TRUE(LevelPuzzle::FromCards(t->SlotCardsData(), puzzle, problem));
        std::vector<bool> known = puzzle.opened;
        for (int round = 0; round < 2; ++round)
            for (size_t i : puzzle.ForcedCells(known)) {
                known[i] = true;
                Open(level, level->GetSlot(puzzle.ids[i]), true);
            }
        for (SlotMono* s : level->GetClearableSlots()) s->SetState(SlotState::Cleared);
        if (std::string(name) == "Level_05") {
            // A row of three witnesses, the middle one bought; a criminal caught.
            level->WitnessLimitCount = 3;
            level->InitializeLevelWitnessCard(GameItem(GameItemType::Coin, 100));
            auto witnesses = level->GetWitnessCardGroup()->WitnessCards();
            ASSERT_EQ(witnesses.size(), 3u);
            auto [answers, clue] = level->GenerateWitnessData();
            witnesses[1]->SetRawL10NString(clue);
            witnesses[1]->SetAnswerSlots(answers);
            witnesses[1]->SetState(level->PrepareOpenSlot(witnesses[1], true));
            witnesses[2]->SetCostView(GameItem(GameItemType::Ads, 1));
            for (SlotMono* s : level->GetCriminalSlots())
                if (s->IsOpened()) {
                    s->AnimateHighlightCriminal();
                    break;
                }
            Seconds(1);
        }
        // Fit the grid into the space between a heads-up bar and the mode toggle.
        Vec2 size = level->GetLevelSize() * 100.f, centre = level->GetLevelCenterPos() * 100.f;
        float scale = std::min(1000.f / size.x, 1400.f / size.y);
        level->rectTransform().SetLocalScale({scale, scale, 1});
        // Rows run downwards (the slot distance is negative in y).
        level->rectTransform().SetAnchoredPosition({-centre.x * scale, centre.y * scale - 20});
        scenes.DrawFrame(*renderer);
        PixelImage picture = renderer->ReadPixels();
        picture.SavePng(testsupport::BesideTestBinary(std::string("card_level_") + name + ".png"));
        int magenta = 0;
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2) {
                Rgba8 p = picture.At(x, y);
                magenta += p.r > 240 && p.g < 16 && p.b > 240;
            }
        EXPECT_EQ(magenta, 0);
        level->DestroyLevel();
    }
}

} // namespace
