/*
 * Builds the objects of a gameplay mode in code: the camera with its background, the world-space
 * canvas that holds the level, the screen canvas with its bars, popups and end views, and the
 * managers that work on them. Views are collected in a GameplayViewManager as they are made, and
 * at the end the gameplay manager receives it along with the other managers. BuildMode is the
 * common path; a mode differs by the gameplay and level managers its ModeParts create. Builders
 * are registered per mode, and a standalone scene first adds the shared managers it lacks.
 */
#include "gameplay/GameplayContent.h"

#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "features/energy/EnergyUsePrompt.h"
#include "features/energy/EnergyViewTemplates.h"
#include "gameplay/BoosterBuyPopup.h"
#include "gameplay/CountDownManager.h"
#include "gameplay/FailResultView.h"
#include "gameplay/FocusSlotView.h"
#include "gameplay/GameplayCameraManager.h"
#include "gameplay/GameplayDailyChallengeManager.h"
#include "gameplay/GameplayInputManager.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/GameplayModeGroups.h"
#include "gameplay/GameplayStoryManager.h"
#include "gameplay/GameplayViewManager.h"
#include "gameplay/HealthManager.h"
#include "gameplay/HintButton.h"
#include "gameplay/LevelArranger.h"
#include "gameplay/LevelDailyChallengeManager.h"
#include "gameplay/LevelEndSeams.h"
#include "gameplay/LevelStoryManager.h"
#include "gameplay/PlainSlotLook.h"
#include "gameplay/PlayAddons.h"
#include "gameplay/PlayViewTemplates.h"
#include "gameplay/ResultViewTemplates.h"
#include "gameplay/ReviveView.h"
#include "gameplay/WinResultView.h"
#include "gameplay/Witness.h"
#include "gameplay/WitnessManager.h"
#include "level/CardTemplates.h"
#include "level/GameMainLevelManager.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/SlotMonoCard.h"
#include "services/AudioManager.h"
#include "services/GameInventoryManager.h"
#include "ui_kit/CurrencyView.h"
#include "ui_kit/FullLoadingView.h"
#include "ui_kit/HorizontalSizeBarView.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitLinks.h"
#include "ui_kit/KitTemplates.h"
#include "ui_kit/RectTranslateYView.h"
#include "ui_kit/ScaleFadeSpawnEffect.h"
#include "ui_kit/WrongSpawnEffect.h"

using eng::GameObject;
using eng::Vec2;
namespace K = KitTemplates;

namespace {

// Canvas units. The same two heights size the bars and the gaps the level arranger keeps free, so
// changing them here moves both together.
constexpr float kTopHeight = 420;
constexpr float kBottomHeight = 300;
// The most cards across that a shipped level has.
constexpr int kWidestGridCards = 5;

// For decoration: with the raycast target off, taps go through to whatever lies beneath.
eng::Image* Plain(GameObject* go, eng::Color c) {
    eng::Image* img = K::Sliced(go, KitArt::Rounded(), c);
    img->SetRaycastTarget(false);
    return img;
}

eng::CanvasGroup* Group(GameObject* go) { return go->AddComponent<eng::CanvasGroup>(); }

// A panel anchored along the top or bottom edge that slides out of sight.
// How far the screen's unsafe strip (a notch, the home bar) reaches in from
// the top or bottom edge, in the scaler's canvas units.
float SafeInset(const eng::CanvasScaler& scaler, bool top) {
    const eng::Rect safe = eng::Screen::safeArea();
    // Screen pixels count from the bottom, so the lower strip is simply safe.y. On a 1440-wide
    // screen the scale is 1440 / 1080, so a 120-pixel notch becomes 90 units.
    const float px = top ? static_cast<float>(eng::Screen::height()) - safe.yMax() : safe.y;
    const float scale = scaler.ComputeScaleFactor();
    return scale > 0 && px > 0 ? px / scale : 0.f;
}

// A bar along the top or bottom edge, shown just inside the safe area; its
// panel reaches on to the screen's edge behind the notch.
RectTranslateYView* EdgeGroup(GameObject* canvas, const std::string& name, bool top, float height, float inset) {
    auto* go = GameObject::Create<eng::RectTransform>(name, canvas);
    auto* rt = go->transformAs<eng::RectTransform>();
    float a = top ? 1.f : 0.f;
    // The pivot lies on the screen edge itself, so a Y of 0 puts the bar flush with that edge and
    // the show and hide positions are plain distances from it.
    rt->Set({0, a}, {1, a}, {0.5f, a}, {0, 0}, {0, height});
    GameObject* panel = K::Stretched("Panel", go);
    // The panel grows by the inset and shifts by half of it, so all the growth goes outwards. With
    // an inset of 90 at the top it is 90 taller and 45 higher: its lower edge stays where it was.
    panel->transformAs<eng::RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, top ? inset / 2 : -inset / 2},
                                                  {0, inset});
    Plain(panel, KitArt::kPanel.WithAlpha(0.92f));
    auto* view = go->AddComponent<RectTranslateYView>();
    view->_rectTransform = rt;
    view->_showY = top ? -inset : inset;
    // For the top bar with an inset of 90, the shown Y is -90 and the hidden one 420 + 90 + 40 =
    // 550, which leaves the panel's lower edge 130 units beyond the screen's edge.
    view->_hideY = top ? height + inset + 40 : -(height + inset + 40);
    return view;
}

IntroBarView* BuildIntroBar(GameObject* canvas, const std::string& name, eng::Color color, const std::string& text) {
    GameObject* root = K::Stretched(name, canvas);
    auto* group = Group(root);
    // The root covers the whole canvas, so it must let taps through while the bar is up.
    group->SetBlocksRaycasts(false);
    GameObject* bar = K::Element("Bar", root, {0, 120}, {1080, 220});
    Plain(bar, color);
    auto* label = K::Label(K::Element("Text", bar, {0, 0}, {980, 200}), text, KitArt::kBodySize, KitArt::kLight);
    label->SetRaycastTarget(false);
    auto* view = root->AddComponent<IntroBarView>();
    view->_canvasGroup = group;
    view->_barRectTransform = bar->transformAs<eng::RectTransform>();
    view->_introText = label;
    return view;
}

GameplaySettingPopup* BuildSettingPopup(GameObject* canvas) {
    GameObject* root = K::Stretched("SettingPopup", canvas);
    auto* group = Group(root);
    auto* dim = K::Stretched("Dim", root)->AddComponent<eng::Image>();
    dim->SetColor(KitArt::kDim);
    GameObject* content = K::Element("Content", root, {0, 0}, {820, 900});
    K::Sliced(content, KitArt::Rounded(), KitArt::kPaper);
    K::Label(K::Element("Title", content, {0, 360}, {700, 90}), "设置", KitArt::kTitleSize, KitArt::kInk);
    auto* popup = root->AddComponent<GameplaySettingPopup>();
    popup->_canvasGroup = group;
    popup->_contentRectTransform = content->transformAs<eng::RectTransform>();
    // A switch's state shows in its word and in the rounded border round it.
    popup->_enabledBorderColor = KitArt::kEnergy;
    popup->_disabledBorderColor = eng::Color::Hex(0xB9B2A6);
    // Builds one switch and writes its button, border and state text through the reference
    // parameters, so both rows are wired alike.
    auto row = [&](const std::string& name, const std::string& label, float y, eng::Ref<eng::Button>& button,
                   eng::Ref<eng::Image>& border, eng::Ref<eng::Text>& state) {
        K::Label(K::Element(name + "Label", content, {-170, y}, {340, 90}), label, KitArt::kBodySize, KitArt::kInk);
        const eng::Vec2 size{260, 110};
        // Made before the button, so it is drawn behind it. Being 16 wider, 24 taller and 4 lower,
        // it shows 8 units at the sides and top and 16 at the bottom.
        GameObject* ring = K::Element(name + "Border", content, {170, y - 4}, {size.x + 16, size.y + 24});
        border = Plain(ring, popup->_enabledBorderColor);
        eng::Button* b = K::RaisedButton(content, name + "Button", popup->GetOnOffText(true), {170, y}, size,
                                         KitArt::kSteel, KitArt::kSteelDark, KitArt::kLight);
        button = b;
        state = b->gameObject().GetComponentInChildren<eng::Text>(true);
    };
    row("Sound", "声音", 190, popup->_soundButton, popup->_soundButtonBorder, popup->_soundStateText);
    row("Haptic", "振动", 40, popup->_hapticButton, popup->_hapticButtonBorder, popup->_hapticStateText);
    popup->_quitLevelButton = K::RaisedButton(content, "QuitLevelButton", "返回主页", {0, -150}, {520, 120},
                                              KitArt::kRed, eng::Color::Hex(0xA93237), KitArt::kLight);
    // Refused on the first levels, and seen to be.
    popup->_quitLevelDisabledColor = KitArt::kDisabledTint;
    K::ShowsDisabled(*popup->_quitLevelButton, popup->_quitLevelDisabledColor);
    popup->_closeButton = K::RaisedButton(content, "CloseButton", "继续", {0, -310}, {520, 120}, KitArt::kEnergy,
                                          KitArt::kEnergyDark, KitArt::kLight);
    return popup;
}

InputToggleView* BuildToggle(GameObject* bottom) {
    GameObject* root = K::Element("Toggle", bottom, {0, 10}, {760, 220});
    auto* group = Group(root);
    auto* view = root->AddComponent<InputToggleView>();
    view->_canvasGroup = group;
    GameObject* marker = K::Element("Focus", root, {-190, -86}, {300, 16});
    Plain(marker, KitArt::kGold);
    view->_focusRectTransform = marker->transformAs<eng::RectTransform>();
    view->_openButton = K::RaisedButton(root, "OpenButton", "无辜", {-190, 0}, {320, 150}, KitArt::kEnergy,
                                        KitArt::kEnergyDark, KitArt::kLight);
    view->_captureButton = K::RaisedButton(root, "CaptureButton", "罪犯", {190, 0}, {320, 150}, KitArt::kRed,
                                           eng::Color::Hex(0xA93237), KitArt::kLight);
    // Each button carries its mode's picture, which stays when its label
    // goes with the other mode, so the inactive button still says what it is.
    for (eng::Button* b : {view->_openButton.Get(), view->_captureButton.Get()}) {
        // The path and the Label name must match what KitTemplates::RaisedButton builds; a rename
        // there has to be followed here.
        GameObject* face = b->gameObject().FindChild("Body/Face");
        // Shrinking the label by 90 and shifting it by 45 moves its left edge in by 90 and leaves
        // the right edge in place, which frees the left side for the icon.
        face->FindChild("Label")->transformAs<eng::RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {45, 0}, {-90, 0});
        auto* icon = K::Picture(K::Element("Icon", face, {-95, 0}, {100, 100}), KitArt::Circle());
        icon->SetRaycastTarget(false);
        // The button's state tint now falls on the icon instead of the graphic that RaisedButton
        // chose.
        b->SetTargetGraphic(icon);
    }
    view->_openText = view->_openButton->gameObject().GetComponentInChildren<eng::Text>(true);
    view->_captureText = view->_captureButton->gameObject().GetComponentInChildren<eng::Text>(true);
    return view;
}

eng::Prefab FlashPrefab(const std::string& name, eng::Color color) {
    eng::Prefab p;
    p.name = name;
    p.create = &GameObject::Create<eng::RectTransform>;
    // The colour is captured by value, because the prefab is built from long after this call has
    // returned.
    p.build = [color](GameObject& root) {
        root.transformAs<eng::RectTransform>()->SetSizeDelta({150, 150});
        auto* group = root.AddComponent<eng::CanvasGroup>();
        Plain(&root, color.WithAlpha(0.6f));
        auto* fx = root.AddComponent<ScaleFadeSpawnEffect>();
        fx->_canvasGroup = group;
        fx->_effectDuration = 0.5f;
        // Grows the 150-unit flash to 210 while the effect runs.
        fx->_toScale = 1.4f;
    };
    return p;
}

eng::Prefab WrongPrefab() {
    eng::Prefab p;
    p.name = "WrongSpawn";
    p.create = &GameObject::Create<eng::RectTransform>;
    p.build = [](GameObject& root) {
        root.transformAs<eng::RectTransform>()->SetSizeDelta({90, 90});
        auto* img = K::Picture(&root, KitArt::Circle(), KitArt::kRed);
        img->SetRaycastTarget(false);
        auto* fx = root.AddComponent<WrongSpawnEffect>();
        fx->_image = img;
    };
    return p;
}

} // namespace

// Empty parts select the plain GameplayManager and LevelManager.
GameplayManager* GameplayContent::BuildMainMode(GameObject* group) { return BuildMode(group, {}); }

// Builds everything under group and returns its gameplay manager. Order matters: the scaler is set
// up before anything asks for insets, the views exist before the managers that point at them, and
// siblings in the canvas are drawn in the order they are made, so moving a block also changes what
// covers what.
GameplayManager* GameplayContent::BuildMode(GameObject* group, const ModeParts& parts) {
    PlayAddons::Register();
    // ---- camera and the level's world ----
    GameObject* camGo = GameObject::Create("GameplayCamera", group);
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<eng::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 10;
    cam->backgroundColor = KitArt::kBackground;
    camGo->transform().SetPosition({0, 0, -10});

    // The background rides with the camera, behind the level.
    GameObject* bgCanvas = GameObject::Create<eng::RectTransform>("BackgroundCanvas", camGo);
    bgCanvas->AddComponent<eng::Canvas>()->SetRenderMode(eng::RenderMode::WorldSpace);
    bgCanvas->transformAs<eng::RectTransform>()->SetSizeDelta({20000, 20000});
    // Local to the camera at z -10, so the background lies at world z 40, behind the level at 0,
    // and follows each pan.
    bgCanvas->transform().SetLocalPosition({0, 0, 50});
    auto* bgImage = K::Stretched("Background", bgCanvas)->AddComponent<eng::Image>();
    bgImage->SetRaycastTarget(false);
    auto* disc = K::Element("TintDisc", bgCanvas, {0, 0}, {6000, 6000})->AddComponent<eng::Image>();
    disc->SetSprite(KitArt::Circle());
    disc->SetRaycastTarget(false);
    // Starts at zero scale, so the tint stays unseen until something enlarges the disc.
    disc->transform().SetLocalScale({0, 0, 1});
    auto* background = bgCanvas->AddComponent<GameplayBackground>();
    background->_bgImage = bgImage;
    background->_effectImage = disc;
    background->_innocentDefBGColor = background->_innocentBGColor = eng::Color::Hex(0x2E4A5C);
    background->_criminalDefBGColor = background->_criminalBGColor = eng::Color::Hex(0x5A2E36);
    background->_defColor = KitArt::kBackground;

    GameObject* levelCanvas = GameObject::Create<eng::RectTransform>("LevelCanvas", group);
    levelCanvas->AddComponent<eng::Canvas>()->SetRenderMode(eng::RenderMode::WorldSpace);
    levelCanvas->AddComponent<eng::GraphicRaycaster>();
    // With no size of its own, the canvas places its children around the world origin.
    levelCanvas->transformAs<eng::RectTransform>()->SetSizeDelta({0, 0});
    levelCanvas->transform().SetPosition({0, 0, 0});
    GameObject* effects = GameObject::Create<eng::RectTransform>("Effects", levelCanvas);

    // ---- the display ----
    GameObject* canvas = GameObject::Create<eng::RectTransform>("Canvas", group);
    canvas->AddComponent<eng::Canvas>()->SetSortingOrder(10);
    auto* scaler = canvas->AddComponent<eng::CanvasScaler>();
    scaler->SetUiScaleMode(eng::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    // Width decides: the bars are laid out edge to edge, and a taller phone
    // only adds room between them.
    scaler->SetMatchWidthOrHeight(0.f);
    canvas->AddComponent<eng::GraphicRaycaster>();

    auto* views = group->AddComponent<GameplayViewManager>();
    views->Background = background;
    views->EffectParentTransform = &effects->transform();
    views->CorrectSpawnPrefab = FlashPrefab("CorrectSpawn", KitArt::kLight);
    views->HintSpawnPrefab = FlashPrefab("HintSpawn", KitArt::kHint);
    views->WrongSpawnPrefab = WrongPrefab();

    // SafeInset divides by the scaler's factor, so the reference resolution and the width match
    // above must already be set.
    RectTranslateYView* top = EdgeGroup(canvas, "Top", true, kTopHeight, SafeInset(*scaler, true));
    views->TopGroupView = top;
    GameObject* topGo = &top->gameObject();
    // The top bar, on the reference canvas's 1080 across: coins, the title and
    // the settings button on the first row; the criminal counter in the
    // top-left corner, where the first level's notice sends the eye, and the
    // progress bar on the second; the chance marks under them.
    auto* title = K::Label(K::Element("LevelText", topGo, {67, 110}, {520, 90}), "", KitArt::kTitleSize - 16, KitArt::kLight);
    title->SetRaycastTarget(false);
    views->LevelText = title;
    views->CoinView = K::BuildCurrencyView(topGo, "Coins", GameItemType::None, {30, 30});
    // The whole counter takes the tap that opens the shop.
    GameObject* coinGo = &views->CoinView->gameObject();
    // A clear image draws nothing but gives the button an area to hit.
    coinGo->AddComponent<eng::Image>()->SetColor(eng::Color::Clear());
    auto* coinButton = coinGo->AddComponent<eng::Button>();
    // A tint would have nothing to show on a clear image.
    coinButton->SetTransition(eng::Selectable::Transition::None);
    views->CoinView->_button = coinButton;
    views->SettingButton = K::RaisedButton(topGo, "SettingButton", "设置", {430, 110}, {170, 100}, KitArt::kSteel,
                                           KitArt::kSteelDark, KitArt::kLight);

    // Spans x -220 to 480. The criminal counter on the same row ends at -270, which leaves 50
    // units between them.
    GameObject* barGo = K::Element("LevelBar", topGo, {130, 0}, {700, 60});
    Plain(barGo, KitArt::kPanelLight);
    GameObject* fill = GameObject::Create<eng::RectTransform>("Fill", barGo);
    // Anchored to the bar's left edge with no width, so it fills from the left. The bar view's
    // limits of 0 and 700 have to agree with the 700-unit width above.
    fill->transformAs<eng::RectTransform>()->Set({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    Plain(fill, KitArt::kGold);
    auto* barText = K::Label(K::Element("Text", barGo, {0, 0}, {680, 56}), "", KitArt::kLabelSize, KitArt::kInk);
    barText->SetRaycastTarget(false);
    auto* bar = barGo->AddComponent<HorizontalSizeBarView>();
    bar->_barRectTransform = fill->transformAs<eng::RectTransform>();
    bar->_barText = barText;
    bar->_emptyBarX = 0;
    bar->_fullBarX = 700;
    views->LevelBarView = bar;

    GameObject* crimGo = K::Element("CriminalBar", topGo, {-385, 0}, {230, 80});
    Plain(crimGo, KitArt::kPanelLight);
    auto* crim = crimGo->AddComponent<CriminalBarView>();
    auto* crimIcon = K::Picture(K::Element("Icon", crimGo, {-70, 0}, {60, 60}), KitArt::Circle(), KitArt::kRed);
    crimIcon->SetRaycastTarget(false);
    crim->_icon = crimIcon;
    // A placeholder until the counter is given a number.
    auto* crimText = K::Label(K::Element("Count", crimGo, {30, 0}, {140, 70}), "?", KitArt::kCounterSize, KitArt::kLight);
    crimText->SetRaycastTarget(false);
    crim->_text = crimText;
    views->CriminalBarView = crim;

    GameObject* chancesGo = K::Element("Chances", topGo, {0, -110}, {330, 90});
    auto* chances = chancesGo->AddComponent<HorizontalImagesView>();
    chances->_canvasGroup = Group(chancesGo);
    // Three marks centred at -110, 0 and 110; at 80 wide they have 30 units between them and take
    // 300 of the row's 330.
    for (int i = 0; i < 3; ++i) {
        auto* mark = K::Picture(K::Element("Mark" + std::to_string(i), chancesGo, {-110.f + 110.f * i, 0}, {80, 80}),
                                eng::Sprite{"sprites/items/strike.png", {128, 128}, {}, 100}, eng::Color::Black());
        mark->SetRaycastTarget(false);
        chances->_images.push_back(mark);
    }
    views->ChancesView = chances;
    // Placed at the same point as the chance marks, so the two rows would overlap if both were
    // shown.
    HealthManager* health = ResultViewTemplates::BuildHealth(topGo, {0, -110}, canvas);
    views->HealthBarView = &health->gameObject();
    CountDownManager* countdown = ResultViewTemplates::BuildCountDown(topGo, {0, -180}, canvas);

    RectTranslateYView* bottom = EdgeGroup(canvas, "Bottom", false, kBottomHeight, SafeInset(*scaler, false));
    views->BotGroupView = bottom;
    views->ToggleView = BuildToggle(&bottom->gameObject());
    views->HintButton = ResultViewTemplates::BuildHintButton(&bottom->gameObject(), {440, 20});
    views->BoosterBuyExploder = K::BuildExploder(canvas, "BoosterBuyExploder", GameItemType::Hint);

    views->IntroBarView = BuildIntroBar(canvas, "IntroBar", KitArt::kSteelDark, "");
    views->HardIntroBarView = BuildIntroBar(canvas, "HardIntroBar", eng::Color::Hex(0xA93237), "高难度关卡");

    // The held card read large, over the display.
    views->FocusSlotView = PlayViewTemplates::BuildFocusSlotView(canvas, cam);
    // The level's end, over the display and under the loading view.
    views->WinResultView = ResultViewTemplates::BuildWinResultView(canvas);
    // The view manager points at the win view's own exploders; no second pair is made.
    views->ResultCoinExploder = views->WinResultView->_resultCoinExploder;
    views->ResultHammerExploder = views->WinResultView->_resultHammerExploder;
    // The canvas centre is 0, so this is 960 - 210 - 110 = 640: the chance row's height on a
    // 1920-high canvas without an inset.
    views->ReviveView = ResultViewTemplates::BuildReviveView(canvas, {0, 960 - kTopHeight / 2 - 110});
    // The marks fly from the display's own row and back to it, wherever the safe area puts the bar.
    views->ReviveView->_gameLifeRef = chancesGo->transformAs<eng::RectTransform>();
    views->FailResultView = ResultViewTemplates::BuildFailResultView(canvas);
    views->BoosterBuyPopup = ResultViewTemplates::BuildBoosterBuyPopup(canvas);
    views->EnergyUsePrompt = EnergyViewTemplates::BuildEnergyUsePrompt(canvas);
    // Health and countdown popups are drawn above the result views.
    health->RevivePopup->transform().SetAsLastSibling();
    // Last only among what exists so far: the tutorial blocker, the loading view, the settings
    // popup and the notice are added later and lie above it.
    countdown->RevivePopup->transform().SetAsLastSibling();
    GameObject* blocker = K::Stretched("TutorialBlocker", canvas);
    blocker->AddComponent<eng::Image>()->SetColor(KitArt::kDim);
    GameObject* mask = K::Stretched("Mask", blocker);
    // Clear, so that the dim below shows through while the mask still offers its button an area to
    // hit.
    mask->AddComponent<eng::Image>()->SetColor(eng::Color::Clear());
    auto* maskButton = mask->AddComponent<eng::Button>();
    // Refuses taps until something makes it interactable.
    maskButton->SetInteractable(false);
    auto* blockerText = K::Label(K::Element("Text", blocker, {0, 0}, {900, 300}), "", KitArt::kBodySize + 6, KitArt::kLight);
    blocker->SetActive(false);
    views->tutorialBlocker = blocker;
    views->tutorialBlockerText = blockerText;
    // Centred on the chance row's reference place of 640; at 400 by 130 it stands out 35 units at
    // the sides and 20 above and below the 330 by 90 row.
    GameObject* focus = K::Element("TutorialFocus", canvas, {0, 960 - kTopHeight / 2 - 110}, {400, 130});
    K::Sliced(focus, KitArt::Rounded(), KitArt::kGold.WithAlpha(0.35f))->SetRaycastTarget(false);
    focus->SetActive(false);
    views->tutorialFoucus = focus;
    PlayViewTemplates::BuildTutorialMarks(*views, canvas, &views->ToggleView->gameObject(), crimGo);

    GameObject* loading = K::Stretched("FullLoading", canvas);
    auto* loadingImage = loading->AddComponent<eng::Image>();
    loadingImage->SetColor(KitArt::kBackground);
    // Made after the bars and end views so that it covers them; the settings popup and the notice
    // come later still and stay above it.
    auto* loadingView = loading->AddComponent<FullLoadingView>();
    loadingView->canvasGroup = Group(loading);
    views->FullLoadingView = loadingView;

    views->SettingPopup = BuildSettingPopup(canvas);
    auto* notice = K::Label(K::Element("Notice", canvas, {0, 0}, {900, 160}), "", KitArt::kBodySize, KitArt::kLight);
    notice->SetRaycastTarget(false);
    notice->gameObject().SetActive(false);
    views->NoticeText = notice;

    // ---- managers ----
    auto* input = group->AddComponent<GameplayInputManager>();
    auto* camManager = group->AddComponent<GameplayCameraManager>();
    camManager->_camera = cam;
    // A mode's factory puts its own level manager on the group; without one the base class is
    // used. The gameplay manager below is chosen in the same way.
    LevelManager* levelManager = parts.levelManager ? parts.levelManager(*group) : group->AddComponent<LevelManager>();
    levelManager->SetLevelParentTransform(&levelCanvas->transform());
    // Hooked up before this function returns, so that bare slots of the first level get their look
    // too.
    levelManager->LevelCreatedCallback.Add(levelManager, [](Level* level) {
        // Card views draw themselves; the plain look is for bare slots.
        for (SlotMono* s : level->Slots())
            if (!dynamic_cast<SlotMonoCard*>(s)) PlainSlotLook::AddTo(*s);
    });
    // Makes one arranger on an object of its own. The parameters top and bottom are gaps and hide
    // the bar views of the same names outside the lambda.
    auto arranger = [&](const std::string& name, float top, float bottom) {
        auto* a = GameObject::Create(name, group)->AddComponent<LevelArranger>();
        a->_rectGapUIPx = RectGap(0, 0, top, bottom);
        a->_rectGapWorldPx = RectGap(30, 30, 30, 30);
        // On a screen narrower than the reference the widest view still
        // takes in the widest shipped grid, so a tall grid pans only up
        // and down; its cards' text stays readable, the screen being taller.
        const float across = (kWidestGridCards - 1) * CardTemplates::SlotDistance.x + CardTemplates::CardSize.x;
        // The factor 100 turns world units into the pixels that card sizes are given in. The limit
        // of 30 is tested before a step is added, so the last step can pass it by less than one
        // step; _orthoStep must be positive for the loop to end.
        while (a->GetWorldSize(a->_maxOrthoSize).x * 100 < across && a->_maxOrthoSize < 30)
            a->_maxOrthoSize += a->_orthoStep;
        return a;
    };
    GameplayManager* gameplay =
        parts.gameplayManager ? parts.gameplayManager(*group) : group->AddComponent<GameplayManager>();
    // No gaps at the top or bottom: the intro may use the full height, while the play arranger
    // keeps clear of both bars.
    gameplay->_introLevelArranger = arranger("IntroArranger", 0, 0);
    gameplay->_levelArranger = arranger("LevelArranger", kTopHeight, kBottomHeight);
    // The won level keeps its place round the screen's centre, where the win
    // view's title and panel sit, whatever the phone's height: the band runs
    // from under the title to 360 canvas units below the centre. The
    // arranger counts in units of a 1920-high screen.
    const float scale = scaler->ComputeScaleFactor();
    const float canvasHeight = scale > 0 ? static_cast<float>(eng::Screen::height()) / scale : 1920.f;
    // On a 1080 by 2400 screen the canvas is 2400 high and this is 0.8, so the gaps below are
    // (1200 - 470) * 0.8 = 584 and (1200 - 360) * 0.8 = 672. At 1920 high they are 490 and 600.
    const float toArranger = 1920.f / canvasHeight;
    gameplay->_resultArranger = arranger("ResultArranger", (canvasHeight / 2 - 470) * toArranger,
                                         (canvasHeight / 2 - 360) * toArranger);
    // Big grids zoom out as far as the camera may, so that they fit the band.
    gameplay->_resultArranger->_maxOrthoSize = 30;
    gameplay->_camManager = camManager;
    gameplay->_levelManager = levelManager;
    gameplay->_inputManager = input;
    auto* witnesses = group->AddComponent<WitnessManager>();
    // Bottom-left, above the bottom group.
    witnesses->_witness = ResultViewTemplates::BuildWitness(canvas, -960 + kBottomHeight + 170);
    // Drawn with the display, under the level's end and the loading view.
    witnesses->_witness->transform().SetSiblingIndex(bottom->transform().GetSiblingIndex() + 1);
    gameplay->_witnessManager = witnesses;
    gameplay->healthManager = health;
    gameplay->countDownManager = countdown;
    gameplay->ViewManager = views;
    auto* audio = group->AddComponent<AudioManager>();
    auto audioValues = eng::LoadTemplate<AudioManager::Values>("AudioManager");
    // An opening plays the flip and the call's sound in one frame when the
    // card has no transition of its own; a gate between them would drop the call's.
    audioValues._delayPerOneShot = 0;
    audio->ApplyValues(audioValues);
    gameplay->_audioManager = audio;
    return gameplay;
}

namespace {
// Drops the returned manager, since a registered builder returns nothing.
void BuildMainGroup(GameObject& group) { GameplayContent::BuildMainMode(&group); }
// Builds a mode from its two manager types. The lambdas return the base pointers that ModeParts
// expects and put the components on the group that BuildMode passes in.
template <class Gameplay, class Levels>
void BuildModeGroup(GameObject& group) {
    GameplayContent::BuildMode(&group, {[](GameObject& g) -> GameplayManager* { return g.AddComponent<Gameplay>(); },
                                        [](GameObject& g) -> LevelManager* { return g.AddComponent<Levels>(); }});
}
// The gameplay scene asks for each mode's content through these.
const GameplayModeGroups::Registration mainModeRegistration(GameplayMode::Main, &BuildMainGroup);
const GameplayModeGroups::Registration dailyModeRegistration(
    GameplayMode::DailyChallenge, &BuildModeGroup<GameplayDailyChallengeManager, LevelDailyChallengeManager>);
const GameplayModeGroups::Registration storyModeRegistration(GameplayMode::Story,
                                                             &BuildModeGroup<GameplayStoryManager, LevelStoryManager>);
} // namespace

// Adds only what is lacking, so managers that already exist keep their state. The shared managers
// come first, so that they are there when the mode is built.
void GameplayContent::BuildStandaloneScene(eng::Scene&) {
    // The search includes inactive objects, so a manager that is switched off is not doubled.
    if (!eng::FindObjectOfType<GameMainLevelManager>(true)) {
        auto* main = GameObject::Create("GameManager")->AddComponent<GameMainLevelManager>();
        // Values go in before Initialize, which would otherwise run on the defaults.
        main->ApplyValues(eng::LoadTemplate<GameMainLevelManager::Values>("GameMainLevelManager"));
        main->Initialize();
    }
    if (!KitLinks::InventoryManager()) {
        auto* inv = GameObject::Create("Inventory")->AddComponent<GameInventoryManager>();
        inv->ApplyValues(eng::LoadTemplate<GameInventoryManager::Values>(GameInventoryManager::TemplateName));
        inv->Initialize();
        // Published only once initialised, so code that goes through KitLinks does not meet a
        // half-ready inventory.
        KitLinks::SetInventoryManager(inv);
    }
    BuildMainMode(GameObject::Create("MainGameplay"));
}

void GameplayContent::RegisterStandaloneScene(const std::string& name) {
    // Only stores the builder under the name; nothing is created until the scene is built.
    eng::SceneManager::RegisterScene(name, [](eng::Scene& s) { BuildStandaloneScene(s); });
}
