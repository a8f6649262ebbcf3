#include "game/MainMenuScene.h"

#include <vector>

#include "core/GameConfig.h"
#include "core/L10NString.h"
#include "game/FullLoadingGameInitHandler.h"
#include "game/GameIniter.h"
#if CASETOWN_DEBUG_TOOLS
#include "game/debug/GameCheat.h"
#endif
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameScenes.h"
#include "features/daily_challenge/DailyChallengeReminderPopup.h"
#include "features/daily_challenge/DailyChallengeUnlockedPopup.h"
#include "features/daily_challenge/DailyChallengeViewTemplates.h"
#include "features/daily_challenge/MenuDailyChallengeManager.h"
#include "liveops/LiveOpsTemplates.h"
#include "liveops/RemoteShop.h"
#include "liveops/ShopNotificationIcon.h"
#include "liveops/ShopWindow.h"
#include "main_menu/MainMenuContentManager.h"
#include "main_menu/MainMenuManager.h"
#include "main_menu/MainMenuPopupManager.h"
#include "main_menu/MenuArt.h"
#include "main_menu/MenuShopManager.h"
#include "main_menu/MenuStandInPage.h"
#include "main_menu/MenuTemplates.h"
#include "main_menu/NoAdsCurrencyView.h"
#include "town/TownArt.h"
#include "town/TownContent.h"
#include "town/TownManager.h"
#include "town/TownPersonFactory.h"
#include "town/TownViewTemplates.h"
#include "ui_kit/CurrencyView.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"
#include "ui_kit/RewardPopup.h"
#include "ui_kit/SafeArea.h"

using namespace eng;
namespace K = KitTemplates;
namespace M = MenuTemplates;

namespace {

std::string T(const char* key, const char* fallback) { return L10NString(key, fallback).LocalizedValue(); }

// The shop canvas draws in the menu canvas's order; over another page it
// takes this order, above the whole menu and under the loading view.
constexpr int kShopPopupSortingOrder = 20;

// Soft round shapes behind everything, lighter than the dusk, so the
// background is not a flat sheet.
GameObject* BuildBackground(GameObject* canvas) {
    GameObject* bg = K::Stretched("Background", canvas);
    bg->AddComponent<Image>()->SetColor(KitArt::kBackground);
    struct Blob {
        Vec2 anchor, pos;
        float size;
        float alpha;
    };
    const Blob blobs[] = {{{0, 1}, {60, -420}, 760, 0.55f},
                          {{1, 1}, {-40, -860}, 520, 0.4f},
                          {{0, 0}, {180, 620}, 640, 0.35f},
                          {{1, 0}, {-120, 380}, 420, 0.5f}};
    int i = 0;
    for (const Blob& b : blobs) {
        auto* go = GameObject::Create<RectTransform>("Blob" + std::to_string(++i), bg);
        go->transformAs<RectTransform>()->Set(b.anchor, b.anchor, {0.5f, 0.5f}, b.pos, {b.size, b.size});
        K::Picture(go, KitArt::Circle(), KitArt::kPanel.WithAlpha(b.alpha));
    }
    return bg;
}

// The town page: the towns on their island behind the menu, seen through the
// town camera rig, and the page's own canvas over them.
TownManager* BuildTown(MainMenuContentManager* content, GameObject* menuBackground) {
    Engine::BuildScope scope(Engine::Current());
    const TownContent towns = TownContent::Load();
    TownViewTemplates::CameraRig rig = TownViewTemplates::BuildCameraRig();
    auto* pageGo = GameObject::Create("TownManager");
    auto* factory = pageGo->AddComponent<TownPersonFactory>();
    factory->SetPortraitRepo(towns.Portraits());
    factory->SetNameRepo(towns.Names());
    TownViewTemplates::TownPage views = TownViewTemplates::BuildTownPage(rig.camera, factory);
    auto* page = pageGo->AddComponent<TownManager>();
    page->SetViews(rig, views);
    page->SetTownSources(towns.TownTemplates(), towns.TownConfigs(), &GameObject::Create("Towns")->transform());
    page->_menuGO = Ref<GameObject>(views.canvas);
    // The menu's backdrop would cover the town.
    page->_menuDisabledGOs.emplace_back(menuBackground);
    page->SwitchContent = [ref = Ref<MainMenuContentManager>(content)](MainMenuContentType type) {
        if (MainMenuContentManager* c = ref.Get()) c->SetActiveContent(type);
    };
    views.canvas->SetActive(false);
    return page;
}

// The home page until its own is built: the town's badge, the game's name
// and the play button ("Canvas/Home/PlayButton").
MenuStandInPage* BuildHome(GameObject* canvas, MainMenuManager* manager) {
    Engine::BuildScope scope(Engine::Current());
    GameObject* home = K::Stretched("Home", canvas);
    home->AddComponent<SafeArea>()->AdjustCanvasScaler = false;
    GameObject* badge = K::Element("Badge", home, {0, 330}, {420, 420});
    K::Picture(badge, KitArt::Circle(), KitArt::kPanelLight);
    GameObject* ring = K::Element("Ring", badge, {0, 0}, {370, 370});
    K::Picture(ring, KitArt::Circle(), KitArt::kPanel);
    K::Picture(K::Element("Icon", badge, {0, 10}, {290, 290}), MenuArt::TabTown());
    Text* title = K::Label(K::Element("Title", home, {0, 30}, {1000, 140}), "案件小镇", 100, KitArt::kLight);
    auto* shadow = title->gameObject().AddComponent<Shadow>();
    shadow->SetEffectDistance({0, -6});
    shadow->SetEffectColor({0, 0, 0, 0.45f});
    Button* play = K::RaisedButton(home, "PlayButton", T("UI/menu.play", "开始"), {0, -420}, {560, 160},
                                   KitArt::kEnergy, KitArt::kEnergyDark, KitArt::kLight);
    play->onClick.Add(manager, [manager] { manager->PlayMainLevel(); });
    auto* page = home->AddComponent<MenuStandInPage>();
    page->_contentType = MainMenuContentType::Home;
    page->_menuGO = home;
    home->SetActive(false);
    return page;
}

// The shop over one canvas for both shop pages: its page object (a backdrop,
// the title, the close button the pop-up shows) and the live-operations
// shop's host with its window, which the shop's own views fill.
struct ShopParts {
    Canvas* canvas = nullptr;
    GameObject* menu = nullptr;
    Button* close = nullptr;
};

ShopParts BuildShopCanvas(GameObject* parent) {
    Engine::BuildScope scope(Engine::Current());
    ShopParts parts;
    GameObject* root = K::Stretched("ShopCanvas", parent);
    parts.canvas = root->AddComponent<Canvas>();
    parts.canvas->SetSortingOrder(kShopPopupSortingOrder);
    GameObject* shop = K::Stretched("Shop", root);
    shop->AddComponent<Image>()->SetColor(KitArt::kBackground);
    GameObject* safe = M::SafePanel("Safe", shop);
    auto* header = GameObject::Create<RectTransform>("Header", safe);
    header->transformAs<RectTransform>()->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 140});
    K::Label(K::Element("Title", header, {0, 0}, {700, 100}), T("UI/menu.tab_shop", "商店"), KitArt::kTitleSize,
             KitArt::kLight);
    GameObject* close = K::Element("CloseButton", header, {460, 0}, {104, 104});
    Image* closeImage = K::Picture(close, KitArt::Circle(), KitArt::kRed);
    closeImage->SetRaycastTarget(true);
    parts.close = close->AddComponent<Button>();
    K::Label(K::Stretched("Label", close), "×", 70, Color::White());

    GameObject* window = K::Stretched("ShopWindow", safe);
    auto* windowRect = window->transformAs<RectTransform>();
    // Down to the bottom: over another page the shop covers all of it, and
    // as a page the tab bar lies over its lower part.
    // Side to side: three slots a row need the whole width.
    windowRect->SetOffsetMin({0, 30});
    windowRect->SetOffsetMax({0, -160});
    ShopWindow* shopWindow = LiveOpsTemplates::BuildShopWindowOn(window, M::kTabBarHeight);
    // The top bar hides under the shop, so the shop counts the coins itself.
    LiveOpsTemplates::BuildCoinCount(header, "Coins", {-400, 0});
    // On the canvas, which stays active, so that it registers as the scene wakes.
    root->AddComponent<RemoteShop>()->SetShopWindow(shopWindow);
    shop->SetActive(false);
    parts.menu = shop;
    return parts;
}

} // namespace

void MainMenuScene::Build(Scene&, const Prefab& gameManager) {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    cam->backgroundColor = KitArt::kBackground;
    // Under the town's cameras, and blind to the town's layers, which they draw.
    cam->depth = -10;
    cam->cullingMask = ~TownArt::kTownLayersMask;

    // The scene's daily-challenge switch.
    GameObject::Create("GameConfig")->AddComponent<GameConfig>()->ApplyValues(LoadTemplate<GameConfig::Values>("GameConfig"));

    FullLoadingView* loading = GameScenes::BuildLoadingCanvas("LoadingCanvas", 800);

    auto* managerGo = GameObject::Create("MainMenuManager");
    auto* manager = managerGo->AddComponent<MainMenuManager>();
    manager->_privacyPolicyUrl = LoadTemplate<MainMenuManager::Values>("MainMenuManager")._privacyPolicyUrl;
    auto* content = managerGo->AddComponent<MainMenuContentManager>();
    auto* popups = managerGo->AddComponent<MainMenuPopupManager>();
    manager->_contentManager = content;
    manager->_popupManager = popups;
    manager->_loadingOverlayParent = Ref<GameObject>(loading->gameObject().parent());

    GameObject* canvas = GameScenes::BuildCanvas("Canvas", 0);
    GameObject* menuBackground = BuildBackground(canvas);

    // ---- the pages, in drawing order ----
    MenuStandInPage* home = BuildHome(canvas, manager);
    TownManager* town = BuildTown(content, menuBackground);
    MenuDailyChallengeManager* daily =
        DailyChallengeViewTemplates::BuildPage(canvas, M::kTopBarHeight, M::kTabBarHeight);
    MenuStandInPage* hotCase = M::BuildStandInPage(canvas, "HotCase", MainMenuContentType::HotCase,
                                                   MenuArt::TabHotCase(), T("UI/menu.tab_hot_case", "热点悬案"));
    MenuStandInPage* story = M::BuildStandInPage(canvas, "Story", MainMenuContentType::Story, MenuArt::TabStory(),
                                                 T("UI/menu.tab_story", "故事"));
    content->_homeManager = home;
    content->_townManager = town;
    content->_dailyChallengeManager = daily;
    content->_hotCaseManager = hotCase;
    content->_storyManager = story;
    manager->_menuDailyChallengeManager = daily;
    for (MenuStandInPage* page : {home, hotCase, story}) manager->_standInPages.emplace_back(page);
    manager->_townManager = Ref<TownManager>(town);

    ShopParts shop = BuildShopCanvas(canvas);
    auto* shopPage = managerGo->AddComponent<MenuShopManager>();
    auto* shopPopupPage = managerGo->AddComponent<MenuShopPopupManager>();
    std::vector<MenuShopPage*> shopPages = {shopPage, shopPopupPage};
    for (MenuShopPage* page : shopPages) {
        page->_shopCanvas = shop.canvas;
        page->_menuGO = shop.menu;
        page->_shopCloseButton = shop.close;
    }
    shopPopupPage->_contentManager = content;
    content->_menuShopManager = shopPage;
    content->_menuShopPopupManager = shopPopupPage;
    manager->_menuShopManager = shopPage;
    manager->_menuShopPopupManager = shopPopupPage;

    // ---- the frame: top bar and tab bar, clear of a notch and the home bar ----
    GameObject* frame = M::SafePanel("Frame", canvas);
    M::TopBar top = M::BuildTopBar(frame);
    manager->_coinView = top.coins;
    manager->_hammerView = top.hammers;
    manager->_noAdsView = top.noAds;
    manager->_settingButton = top.settingButton;
    // Everything in the shop is paid by video: its own title takes the top bar's place.
    for (MenuShopPage* page : shopPages) page->_menuDisabledGOs.emplace_back(top.root);
    // The town page's own header takes the top bar's place.
    town->_menuDisabledGOs.emplace_back(top.root);
    MainMenuTab* tab = M::BuildTabBar(
        frame, {{MainMenuContentType::Shop, "ShopTab", T("UI/menu.tab_shop", "商店"), MenuArt::TabShop(), true},
                {MainMenuContentType::DailyChallenge, "DailyChallengeTab", T("UI/menu.tab_daily", "每日挑战"),
                 MenuArt::TabDaily(), true},
                {MainMenuContentType::Home, "HomeTab", T("UI/menu.tab_home", "主页"), MenuArt::TabHome(), true},
                {MainMenuContentType::Town, "TownTab", T("UI/menu.tab_town", "小镇"), MenuArt::TabTown(), true},
                {MainMenuContentType::HotCase, "HotCaseTab", T("UI/menu.tab_hot_case", "热点悬案"),
                 MenuArt::TabHotCase(), true},
                // Reached from other pages, never from the bar.
                {MainMenuContentType::ShopPopup, "ShopPopupTab", "", MenuArt::TabShop(), false},
                {MainMenuContentType::Story, "StoryTab", T("UI/menu.tab_story", "故事"), MenuArt::TabStory(), false}});
    content->_tab = tab;
    // The town page leaves by its close button; its people bar takes the tab bar's place.
    town->_menuDisabledGOs.emplace_back(&tab->gameObject());
    // The shop tab's dot is the shop's badge.
    if (MainMenuTabItem* shopTab = tab->GetItem(MainMenuContentType::Shop)) {
        Engine::BuildScope scope(Engine::Current());
        GameObject* badge = K::Element("ShopBadge", &shopTab->_iconRectTransform->gameObject(), {48, 48}, {40, 40});
        K::Picture(badge, KitArt::Circle(), KitArt::kRed);
        badge->SetActive(false);
        shopTab->gameObject().AddComponent<ShopNotificationIcon>()->SetIcon(badge);
    }

    // ---- the shared popups, over everything of the menu but the shop pop-up ----
    popups->_settingPopup = M::BuildSettingPopup(canvas);
    popups->_languagePopup = M::BuildLanguagePopup(canvas);
    popups->_requestPlayPopup = M::BuildRequestPlayPopup(canvas);
    // The daily challenge's own: the chest's reward popup, the unlock and reminder popups.
    daily->_rewardPopup = K::BuildRewardPopup(canvas, "DailyChallengeRewardPopup");
    daily->_unlockedPopup = DailyChallengeViewTemplates::BuildUnlockedPopup(canvas);
    daily->_reminderPopup = DailyChallengeViewTemplates::BuildReminderPopup(canvas);
    popups->_dailyChallengeUnlockedPopup = daily->_unlockedPopup;
    popups->_dailyChallengeReminderPopup = daily->_reminderPopup;

    // ---- live operations: the offer popups of this scene and the offer
    // buttons on the home page (the shop is the shop canvas's) ----
    LiveOpsTemplates::BuildOfferPopupHost();
    LiveOpsTemplates::BuildOfferButtonHolder(&home->gameObject(), "home_offers", {-430, 330}, 2);

    auto* initerGo = GameObject::Create("GameIniter");
    auto* handler = initerGo->AddComponent<FullLoadingGameInitHandler>();
    handler->fullLoadingView = Ref<FullLoadingView>(loading);
    auto* initer = initerGo->AddComponent<GameIniter>();
    initer->gameManagerTemplate = gameManager;
    initer->initHandlers.push_back(Ref<BaseGameInitHandler>(handler));
#if CASETOWN_DEBUG_TOOLS
    GameObject::Create("GameCheat")->AddComponent<GameCheat>();
#endif
}
