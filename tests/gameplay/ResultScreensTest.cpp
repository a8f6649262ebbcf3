// Pictures of the level-end views over a level, drawn headless on a phone
// screen and matched against their references.
#include <gtest/gtest.h>

#include <filesystem>

#include "LevelEndFixture.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeasure.h"
#include "gameplay/ResultViewTemplates.h"
#include "gameplay/GameplayHudViews.h"
#include "gameplay/ReviveView.h"
#include "gameplay/WinResultView.h"
#include "support/PictureCompare.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Builds the win and revive views over a mock level, steps their animations by set amounts of
// time, and compares headless 1080x1920 frames with stored pictures. The fixture readies the
// renderer, the camera and a grid of cards before a test adds its view, so the cards lie behind
// it. Value checks sit beside the picture checks, so a wrong number or scale is reported by name
// and not just as a changed image.
const fs::path kReferences = fs::path(CASETOWN_SOURCE_DIR) / "tests/gameplay/reference";

class ResultScreensTest : public gptest::GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        Screen::SetSize(1080, 1920);
        renderer = Renderer::Headless(1080, 1920);
        // A fatal failure here leaves SetUp early and gtest skips the test body, though TearDown
        // still runs.
        ASSERT_NE(renderer, nullptr);
        scenes = std::make_unique<SceneRenderer>(*renderer);
        scenes->DrawFrame(*renderer);  // installs the font measure before layout
        auto* camGo = GameObject::Create("Main Camera");
        auto* cam = camGo->AddComponent<Camera>();
        cam->orthographic = true;
        cam->backgroundColor = KitArt::kBackground;
        canvas->AddComponent<CanvasScaler>();
        BuildLevelBehind();
    }
    // The fixture's members outlive TearDown, so the measure is uninstalled while the renderer
    // still exists.
    void TearDown() override {
        TextMeasure::Install(nullptr);
        GameplayTest::TearDown();
    }
    // A grid of person cards as the level leaves them: what the dim covers.
    void BuildLevelBehind() {
        GameObject* grid = KitTemplates::Element("Level", canvas, {0, -60}, {900, 1200});
        // Columns sit at x = -290, 0 and 290 and rows at y = 420, 140, -140 and -420, so cards of
        // 250 leave gaps of 40 across and 30 down.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c) {
                GameObject* card = KitTemplates::Element("S" + std::to_string(r) + "-" + std::to_string(c), grid,
                                                         {-290.f + 290 * c, 420.f - 280 * r}, {250, 250});
                // A sum r + c divisible by 3 takes the slot colour: (0,0), (1,2), (2,1) and (3,0).
                KitTemplates::Sliced(card, KitArt::Rounded(), (r + c) % 3 ? KitArt::kPaper : KitArt::kPaperSlot);
                // Counting cards row by row from 0, numbers 1, 5 and 9 get the red face.
                KitTemplates::Picture(KitTemplates::Element("Face", card, {0, 20}, {150, 150}), KitArt::Circle(),
                                      (r * 3 + c) % 4 == 1 ? KitArt::kRed : KitArt::kSteel);
            }
    }
    PixelImage Picture() {
        scenes->DrawFrame(*renderer);
        return renderer->ReadPixels();
    }

    // Declared before `scenes`, which is built from it; members are destroyed in reverse order, so
    // the renderer goes last.
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SceneRenderer> scenes;
};

TEST_F(ResultScreensTest, WinViewWithItsRewardFlyingAndItsButtons) {
    GameInventoryManager* store = gptest::MakeStore(1280, 35);
    KitLinks::SetInventoryManager(store);
    WinResultView* view = ResultViewTemplates::BuildWinResultView(canvas);
    Frames(1);
    GameItemList reward{std::make_shared<GameItem>(GameItemType::Coin, 60),
                        std::make_shared<GameItem>(GameItemType::Hammer, 5)};
    view->SetDoubleButtonActive(true);
    view->UpdateRewardView(reward);
    view->AnimateShow(reward);
    // Lets the show finish before the fly starts; the next, shorter wait stops while tokens are
    // still in the air.
    Seconds(1.3);
    view->AnimateWinReward(reward);
    Seconds(0.75);
    testsupport::ExpectMatchesReference(Picture(), kReferences / "win_view_fly.png");
    Seconds(3);
    view->AnimateShowButtons();
    Seconds(1);
    // The store already includes the reward, so the counters end on 1280 and 35, not on 1340 and
    // 40.
    EXPECT_EQ(view->CoinView()->CurrentValue(), 1280);
    EXPECT_EQ(view->HammerView()->CurrentValue(), 35);
    testsupport::ExpectMatchesReference(Picture(), kReferences / "win_view_buttons.png");
}

TEST_F(ResultScreensTest, ReviveViewWithTheChanceMarksFlownIn) {
    ReviveView* view = ResultViewTemplates::BuildReviveView(canvas, {0, 640});
    Frames(1);
    CoinRVPayOption pay;
    pay.SetIsCoinActive(true);
    pay.SetCoinCost(100);
    pay.SetCoinRewardQty(1);
    pay.SetIsRVActive(true);
    pay.SetRVRewardQty(1);
    view->UpdatePayButtons(pay);
    view->AnimateShow();
    Seconds(0.2);
    // The row is on its way from the display into the popup.
    const float y = view->_lifeCanvasGroup->transform().position().y;
    // Strictly between both ends: a row that has not left yet, or that jumped straight to the
    // popup, fails.
    EXPECT_LT(y, view->_gameLifeRef->position().y);
    EXPECT_GT(y, view->_popupLifeRef->position().y);
    Seconds(2.5);
    EXPECT_EQ(view->_buttonCoinLifeText->text(), "+1 Chances");
    EXPECT_EQ(view->_buttonCoinCostText->text(), "100");
    EXPECT_EQ(view->_chancesView->Value(), 3);
    EXPECT_TRUE(view->_actionAdButton->interactable());
    EXPECT_FLOAT_EQ(view->_cancelButton->transform().localScale().x, 1);
    testsupport::ExpectMatchesReference(Picture(), kReferences / "revive_view.png");
}

} // namespace

