/*
 * Puts together a playable page in code and hands its reward popup the data it needs. BuildScene
 * first creates the item store and publishes it through KitLinks and the GameItemView lookup, then
 * builds the page, whose counters are tied to the store by item type, and last the popup, hidden.
 * Control then passes to DemoDriver, whose Start reads the store through KitLinks and shows the
 * popup over the page. Both links are global and outlast BuildScene, so a test that loads the
 * scene has to call Unregister when it is done.
 */
#include "tests/ui_kit/KitDemoScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "services/GameInventoryManager.h"
#include "services/GameItemView.h"
#include "ui_kit/HorizontalSizeBarView.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitLinks.h"
#include "ui_kit/KitTemplates.h"
#include "ui_kit/RewardPopup.h"
#include "ui_kit/SafeArea.h"

namespace kitdemo {
namespace {

using namespace eng;
using namespace KitTemplates;

// Shows the reward popup once the page has started, as a feature screen does.
class DemoDriver : public Component {
public:
    Ref<RewardPopup> popup;
    Ref<Image> chest;

protected:
    void Start() override {
        GameInventoryManager* store = KitLinks::InventoryManager();
        // Without the popup, the chest picture or the store there is nothing to show, and the
        // popup stays hidden.
        if (!popup || !chest || !store) return;
        // The popup gets the amounts held before the reward: with 1250 coins held and 500 won, its
        // counter ends on 1750.
        GameItemList held = store->GetClonedGameItems();
        GameItemList rewards{std::make_shared<GameItem>(GameItemType::Coin, kCoinReward),
                             std::make_shared<GameItem>(GameItemType::Hammer, kHammerReward)};
        popup->SetData(*chest, held, rewards);
        popup->AnimateShow();
    }
};

GameInventoryManager* BuildStore() {
    auto* go = GameObject::Create("GameManager");
    auto* store = go->AddComponent<GameInventoryManager>();
    auto def = [](GameItemType type, int start) {
        InventoryItemDef d;
        d.ItemType = type;
        d.StartAmount = start;
        d.Icon = KitArt::ItemIcon(type);
        return d;
    };
    store->ApplyValues({{def(GameItemType::Coin, kCoinsHeld), def(GameItemType::Hammer, kHammersHeld)}});
    store->Initialize();
    // Published after Initialize, so that whoever finds the store through the link finds it
    // filled.
    KitLinks::SetInventoryManager(store);
    // The lookup stays installed after this function returns, so it captures a Ref instead of the
    // bare pointer.
    Ref<GameInventoryManager> ref(store);
    GameItemView::SetInventoryLookup([ref] { return ref.Get(); });
    return store;
}

void BuildCalendar(GameObject* safe) {
    GameObject* panel = Element("Calendar", safe, {0, 60}, {960, 900});
    Sliced(panel, KitArt::Rounded(), KitArt::kPanel);
    Label(Element("Month", panel, {0, 375}, {900, 80}), "十二月", 48, KitArt::kLight);
    const char* days[] = {"一", "二", "三", "四", "五", "六", "日"};
    // Seven columns 124 apart, centred on the panel: they run from -372 to 372.
    const float cell = 124, left = -3 * cell;
    for (int i = 0; i < 7; ++i)
        Label(Element(std::string("Weekday") + days[i], panel, {left + i * cell, 290}, {110, 60}), days[i],
              KitArt::kLabelSize, Color::Hex(0xAEB7CC), false);
    for (int day = 1; day <= 31; ++day) {
        // Slots count from zero with Monday first. Day 1 gets slot 2, the third column of the top
        // row; day 31 gets slot 32, column 4 of row 4.
        int slot = day + 1;  // the month starts on a Wednesday
        float x = left + (slot % 7) * cell, y = 200 - (slot / 7) * cell;
        GameObject* c = Element("Day" + std::to_string(day), panel, {x, y}, {108, 108});
        // Days 1 to 28 are won, which agrees with the "28 / 28" on the chest bar; the days after
        // 29 get the dim colours.
        bool won = day < 29, today = day == 29;
        Color face = today ? KitArt::kGold : won ? KitArt::kPanelLight : Color::Hex(0x283047);
        Sliced(c, KitArt::Rounded(), face)->SetRaycastTarget(false);
        Color ink = today ? KitArt::kInk : won ? KitArt::kLight : Color::Hex(0x7D879E);
        Label(Stretched("Number", c), std::to_string(day), 40, ink);
        if (won) {
            GameObject* star = Element("Won", c, {32, -32}, {40, 40});
            Picture(star, KitArt::ItemIcon(GameItemType::Coin));
        }
    }
}

Image* BuildChestBar(GameObject* safe) {
    GameObject* panel = Element("ChestProgress", safe, {0, -600}, {960, 250});
    Sliced(panel, KitArt::Rounded(), KitArt::kPanel);
    GameObject* chest = Element("ChestReward", panel, {-330, 10}, {230, 201});
    Image* chestImage = Picture(chest, KitArt::ChestClosed());
    Label(Element("Caption", panel, {110, 52}, {560, 60}), "本月宝箱已解锁", KitArt::kBodySize, KitArt::kLight);
    GameObject* bar = Element("ProgressBar", panel, {110, -40}, {560, 44});
    Sliced(bar, KitArt::Pill(), Color::Hex(0x1B2130));
    GameObject* fill = GameObject::Create<RectTransform>("Fill", bar);
    // Anchors and pivot sit at the middle of the bar's left edge, so a change of width moves just
    // the right end.
    fill->transformAs<RectTransform>()->Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {48, 44});
    Sliced(fill, KitArt::Pill(), KitArt::kGold);
    auto* view = bar->AddComponent<HorizontalSizeBarView>();
    view->_barRectTransform = fill->transformAs<RectTransform>();
    // The empty width equals the width the fill is created with, the full width that of the bar
    // itself.
    view->_emptyBarX = 48;
    view->_fullBarX = 560;
    view->_barText = Label(Element("Count", bar, {0, 0}, {560, 44}), "", KitArt::kLabelSize, KitArt::kInk);
    // Comes after the widths and the label are set, because the fill and the text work on them.
    view->ImmediateFill(1);
    view->SetBarText("28 / 28");
    return chestImage;
}

} // namespace

void BuildScene(Scene&) {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    cam->backgroundColor = KitArt::kBackground;

    // Has to be in place before the driver's Start, which gives up when it finds no store.
    BuildStore();

    auto* canvas = GameObject::Create<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();  // 1080x1920, matched by width
    canvas->AddComponent<GraphicRaycaster>();

    GameObject* page = Stretched("DailyPage", canvas);
    GameObject* safe = Stretched("Safe", page);
    safe->AddComponent<SafeArea>();
    BuildCurrencyView(safe, "CoinCounter", GameItemType::Coin, {40, 36})->_autoManageType = GameItemType::Coin;
    BuildCurrencyView(safe, "HammerCounter", GameItemType::Hammer, {370, 36})->_autoManageType = GameItemType::Hammer;
    GameObject* header = TopLeft("Header", safe, {0, 170}, {1080, 150});
    Label(Element("Title", header, {0, 24}, {1000, 90}), "每日挑战", KitArt::kTitleSize, KitArt::kLight);
    Label(Element("Subtitle", header, {0, -48}, {1000, 50}), "每天破一案，集满一个月开宝箱", 32,
          Color::Hex(0xAEB7CC), false);
    BuildCalendar(safe);
    Image* chest = BuildChestBar(safe);

    // Parented to the canvas after the page, so it draws over the page and is not confined to the
    // page's safe area.
    RewardPopup* popup = BuildRewardPopup(canvas);
    popup->ImmediateHide();
    auto* driver = GameObject::Create("DemoDriver")->AddComponent<DemoDriver>();
    // Both references must be set before Start runs, or it returns without showing the popup.
    driver->popup = popup;
    driver->chest = chest;
}

void Register() { SceneManager::RegisterScene(kScene, BuildScene); }

void Unregister() {
    KitLinks::SetInventoryManager(nullptr);
    GameItemView::SetInventoryLookup(nullptr);
}

RewardPopup* Popup() { return FindObjectOfType<RewardPopup>(true); }

} // namespace kitdemo
