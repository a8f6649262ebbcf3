// Every clue the shipped content can put on a card fits the card's clue box
// when drawn with the game's own font at the card's text size: no line runs
// past the box's sides and the lines never need more height than the box
// has (the box would cut them off). Covers each shipped level's clues as
// the cards show them, names filled in, and every template clue.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"
#include "level/LevelCard.h"
#include "level/LevelFixture.h"
#include "level/SlotMonoCard.h"

using namespace eng;

namespace {

class CardTextFitTest : public leveltest::LevelTest {
protected:
    void TearDown() override {
        TextMeasure::Install(nullptr);
        LevelTest::TearDown();
    }
    // The shown text's lines inside the clue text's rectangle.
    static void ExpectFits(const Text& text, const std::string& what) {
        const Vec2 box = text.rectTransform().size();
        float height = 0;
        for (const TextLine& line : text.Lines()) {
            EXPECT_LE(line.width, box.x + 0.5f) << what << ": " << text.text();
            height += line.height;
        }
        EXPECT_LE(height, box.y + 0.5f) << what << ": " << text.text() << " (" << text.Lines().size() << " lines)";
    }
};

TEST_F(CardTextFitTest, EveryShippedClueFitsItsCard) {
    auto renderer = Renderer::Headless(64, 64);
    ASSERT_NE(renderer, nullptr);
    SceneRenderer scenes(*renderer);  // measures with the game's font
    std::vector<std::pair<std::string, std::string>> files;  // name, asset path
    for (const char* folder : {"levels", "hot_case/levels"})
        for (const auto& e : std::filesystem::directory_iterator(Assets::Root() / folder))
            if (e.path().extension() == ".json")
                files.emplace_back(e.path().stem().string(), std::string(folder) + "/" + e.path().filename().string());
    ASSERT_GE(files.size(), 20u);
    SlotMonoCard* spare = nullptr;
    for (const auto& [name, path] : files) {
        SCOPED_TRACE(name);
        auto t = LevelTemplate::FromText(name, *Assets::ReadText(path), path);
        ASSERT_NE(t, nullptr);
        auto* level = dynamic_cast<LevelCard*>(t->Instantiate(nullptr));
        ASSERT_NE(level, nullptr);
        level->Initialize();
        for (SlotMono* s : level->Slots()) s->SetState(s->SlotState());
        for (SlotMono* s : level->GetNonEmptySlots()) {
            if (!s->IsOpened()) Open(level, s);
            auto* card = dynamic_cast<SlotMonoCard*>(s);
            ASSERT_NE(card, nullptr);
            ExpectFits(*card->ClueTextComponent(), s->SlotId());
        }
        if (name == "Level_24") spare = dynamic_cast<SlotMonoCard*>(level->GetNonEmptySlots().front());
        else level->DestroyLevel();
    }
    // The template clues, a name in place of the slot variable.
    ASSERT_NE(spare, nullptr);
    auto repo = ParseJson(*Assets::ReadText("clues/LevelTemplateTextRepo.json"), "LevelTemplateTextRepo.json");
    ASSERT_TRUE(repo.has_value());
    int templates = 0;
    for (const auto& [list, entries] : repo->items()) {
        if (!entries.is_array()) continue;
        for (const auto& e : entries) {
            if (!e.is_object()) continue;
            std::string text = e.value("Value", "");
            if (auto at = text.find("{SLOT}"); at != std::string::npos) text.replace(at, 6, "<u>志强</u>");
            spare->SetClueText(text);
            ExpectFits(*spare->ClueTextComponent(), list);
            ++templates;
        }
    }
    EXPECT_GT(templates, 0);
}

} // namespace
