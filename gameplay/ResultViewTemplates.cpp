/*
 * Builds the views for a level's end and its helps as object trees from the kit's templates. A
 * builder opens a build scope, creates a root under the given canvas or parent, adds the view's
 * component, makes the parts while storing pointers to them in that component's fields, and
 * returns it. Creation order is also drawing order, so the dim comes first and parts that must lie
 * on top come late. Popups are hidden at the end, once their parts are in place. Child names
 * matter wherever FindChild looks them up again.
 */
#include "gameplay/ResultViewTemplates.h"

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "gameplay/BoosterBuyPopup.h"
#include "gameplay/CountDownManager.h"
#include "gameplay/FailResultView.h"
#include "gameplay/GameplayHudViews.h"
#include "gameplay/HealthManager.h"
#include "gameplay/HintButton.h"
#include "gameplay/RevivePopupCountDown.h"
#include "gameplay/ReviveView.h"
#include "gameplay/WinResultView.h"
#include "gameplay/Witness.h"
#include "level/Portrait.h"
#include "liveops/LiveOpsTemplates.h"
#include "liveops/OfferBanners.h"
#include "services/GameItemView.h"
#include "ui_kit/BannerOfferActivator.h"
#include "ui_kit/ButtonShine.h"
#include "ui_kit/HorizontalSizeBarView.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"
#include "ui_kit/Rotator.h"
#include "ui_kit/SafeArea.h"
#include "ui_kit/ScaleTweener.h"
#include "ui_kit/Twitcher.h"

using namespace eng;
namespace KT = KitTemplates;

namespace {

CanvasGroup* Group(GameObject* go) { return go->GetOrAddComponent<CanvasGroup>(); }

// How the kit's banner switch sees an offer banner holder (which stands on a
// floor below the kit): by the placement it shows.
class OfferBannerSwitch : public Component, public IOfferBannerHolder {
public:
    Ref<BaseOfferBannerHolder> holder;
    const std::string& PlacementName() const override {
        // The interface returns a reference, so the fallback for a holder that is gone needs a
        // string that outlives the call; a temporary would dangle.
        static const std::string none;
        const BaseOfferBannerHolder* h = holder.Get();
        return h ? h->PlacementName() : none;
    }
};

// One offer banner holder per placement at `pos` in `root`, all off until
// the view's banner switch turns the one of the mode's placement on.
BannerOfferActivator* OfferBanners(GameObject* root, std::initializer_list<const char*> placements, Vec2 pos,
                                   Vec2 size, bool scrolling) {
    auto* activator = root->AddComponent<BannerOfferActivator>();
    for (const char* placement : placements) {
        BaseOfferBannerHolder* holder = LiveOpsTemplates::BuildBannerHolder(root, placement, pos, size, scrolling);
        auto* sw = holder->gameObject().AddComponent<OfferBannerSwitch>();
        sw->holder = Ref<BaseOfferBannerHolder>(holder);
        activator->_bannerHolders.emplace_back(sw);
    }
    return activator;
}

// Has to run before the panel is made: as the root's first child the dim lies behind whatever is
// added later.
void Dim(GameObject* root) { KT::Stretched("Dim", root)->AddComponent<Image>()->SetColor(KitArt::kDim); }

GameObject* PaperPanel(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    // The shadow is a sibling made before the panel, so it lies under it. It reaches 35 units past
    // the panel on each side and sits 14 lower: an 860 by 520 panel gets a 930 by 590 shadow.
    // Moving the returned panel alone would leave the shadow behind.
    GameObject* shadow = KT::Element(name + "Shadow", parent, {pos.x, pos.y - 14}, {size.x + 70, size.y + 70});
    KT::Sliced(shadow, KitArt::SoftShadow(), Color::White())->SetRaycastTarget(false);
    GameObject* panel = KT::Element(name, parent, pos, size);
    KT::Sliced(panel, KitArt::Rounded(), KitArt::kPaper);
    return panel;
}

Sprite ItemSprite(GameItemType type) {
    // A type other than Hammer and PiggyBankCoin gets the coin picture, so a new item type needs
    // its own case here.
    const char* file = type == GameItemType::Hammer ? "hammer" : type == GameItemType::PiggyBankCoin ? "piggy_coin"
                                                                                                     : "coin";
    return {std::string("sprites/items/") + file + ".png", {128, 128}, {}, 100};
}

// The reward view of one item type on a slot of the paper's darker tone: our
// own icon over the amount. The whole slot is the view, so a type the reward
// lacks leaves no empty slot behind.
GameItemView* RewardItem(GameObject* row, GameItemType type, const std::string& name) {
    GameObject* root = KT::Element(name, row, {0, 0}, {200, 230});
    KT::Sliced(KT::Stretched("Slot", root), KitArt::Rounded(), KitArt::kPaperSlot)->SetRaycastTarget(false);
    Image* icon = KT::Picture(KT::Element("Icon", root, {0, 28}, {130, 130}), ItemSprite(type));
    Text* amount = KT::Label(KT::Element("Amount", root, {0, -72}, {200, 64}), "", KitArt::kBodySize + 4, KitArt::kInk);
    amount->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    auto* view = root->AddComponent<GameItemView>();
    view->SetParts(icon, amount);
    view->SetItemType(type);
    view->_isUpdateIcon = false;
    return view;
}

// A small video mark: a white play triangle on a dark disc.
void VideoMark(GameObject* parent, Vec2 pos) {
    GameObject* disc = KT::Element("VideoIcon", parent, pos, {74, 74});
    KT::Picture(disc, KitArt::Circle(), Color::Hex(0x2B2B2B));
    KT::Label(KT::Stretched("Play", disc), "▶", 38, Color::White());
}

// Confetti: turning rays behind the panel and sparkles that twinkle.
GameObject* Confetti(GameObject* parent) {
    GameObject* confetti = KT::Element("Confetti", parent, {0, 420}, {10, 10});
    GameObject* rays = KT::Element("Rays", confetti, {0, 0}, {10, 10});
    rays->AddComponent<Rotator>()->SetRotateVec({0, 0, 12});
    for (int q = 0; q < 4; ++q) {
        auto* quarter = GameObject::Create<RectTransform>("Quarter" + std::to_string(q + 1), rays);
        // The pivot is the picture's lower left corner, pinned to the centre. Turning the four
        // copies by 0, 90, 180 and 270 degrees about that corner joins them into one disc of rays
        // 1240 units wide.
        quarter->transformAs<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {620, 620});
        quarter->transform().SetLocalEulerAngles({0, 0, 90.f * q});
        KT::Picture(quarter, KitArt::GlowRaysQuarter(), {1, 0.84f, 0.42f, 0.9f});
    }
    const Vec2 places[] = {{-400, 140}, {410, 90}, {-250, 330}, {280, 300}, {-60, 420}, {120, -40}};
    const Color tints[] = {Color::Hex(0xFFE28A), Color::Hex(0x9FE6FF), Color::Hex(0xFFB3C7),
                           Color::Hex(0xB8F5A0), Color::Hex(0xFFFFFF), Color::Hex(0xFFD36B)};
    // `places` and `tints` have six entries each, which the loop's limit must match. Sizes cycle
    // through 70, 80 and 90, and the delays rise from 0.4 to 1.65 s, so the sparkles do not
    // twinkle together.
    for (int i = 0; i < 6; ++i) {
        GameObject* s = KT::Element("Sparkle" + std::to_string(i + 1), confetti, places[i], {70.f + 10 * (i % 3), 70.f + 10 * (i % 3)});
        KT::Picture(s, KitArt::Sparkle(), tints[i]);
        auto* twinkle = s->AddComponent<Twitcher>();
        twinkle->_twitchScale = {1.4f, 1.4f, 1};
        twinkle->_twitchCount = 1;
        twinkle->_twitchDelay = 0.4f + 0.25f * i;
    }
    return confetti;
}

} // namespace

namespace ResultViewTemplates {

WinResultView* BuildWinResultView(GameObject* canvas, const std::string& name) {
    // Held to the end of the function, so the whole tree and its fields are set up inside one
    // build scope, as in the other builders here.
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = KT::Stretched(name, canvas);
    auto* view = root->AddComponent<WinResultView>();
    view->_canvasGroup = Group(root);
    Dim(root);

    GameObject* content = KT::Stretched("Content", root);
    // The safe area keeps the content clear of screen cut-outs; the dim stays outside it, directly
    // under the root, so it still covers the full screen.
    content->AddComponent<SafeArea>();
    view->_confettiGOs.emplace_back(Confetti(content));
    GameObject* title = KT::Element("Title", content, {0, 560}, {900, 140});
    Text* titleText = KT::Label(title, "恭喜过关", 96, KitArt::kGold);
    titleText->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    auto* shadow = title->AddComponent<Shadow>();
    shadow->SetEffectDistance({0, -6});
    shadow->SetEffectColor({0, 0, 0, 0.45f});

    // The box is what the view gets to move or scale. PaperPanel puts both the shadow and the
    // panel under it, so the two stay together.
    GameObject* box = KT::Element("RewardBox", content, {0, 120}, {880, 560});
    view->_rewardBoxRectTransform = box->transformAs<RectTransform>();
    GameObject* panel = PaperPanel(box, "Panel", {0, 0}, {860, 520});
    KT::Label(KT::Element("Header", panel, {0, 190}, {760, 90}), "本关奖励", KitArt::kTitleSize - 6, KitArt::kInk);
    GameObject* divider = KT::Element("Divider", panel, {0, 130}, {700, 6});
    KT::Sliced(divider, KitArt::Rounded(), KitArt::kPaperSlot)->SetRaycastTarget(false);
    GameObject* items = KT::Element("Items", panel, {0, -50}, {800, 240});
    auto* row = items->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(50);
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    // Without forced expansion the row packs its views around the middle: three take 3 * 200 + 2 *
    // 50 = 700 of the 800 units, and with one left out the other two close up to 450.
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    for (auto [type, itemName] : {std::pair{GameItemType::Coin, "Coin"}, std::pair{GameItemType::Hammer, "Hammer"},
                                  std::pair{GameItemType::PiggyBankCoin, "PiggyBankCoin"}})
        view->_itemViews.emplace_back(RewardItem(items, type, itemName));

    GameObject* buttons = KT::Element("Buttons", content, {0, -400}, {900, 400});
    Button* dbl = KT::RaisedButton(buttons, "DoubleButton", "双倍领取", {0, 90}, {560, 150}, KitArt::kEnergy,
                                   KitArt::kEnergyDark, Color::White());
    // The path spells the inner structure of the kit's raised button and must change with it, here
    // and in the other lookups below. The label moves 36 units right to leave room for the video
    // mark at -190.
    GameObject* dblLabel = dbl->gameObject().FindChild("Body/Face/Label");
    dblLabel->transformAs<RectTransform>()->SetAnchoredPosition({36, 0});
    VideoMark(dbl->gameObject().FindChild("Body/Face"), {-190, 0});
    view->_doubleButton = dbl;
    view->_continueButton = KT::RaisedButton(buttons, "ContinueButton", "继续", {0, -100}, {460, 140}, KitArt::kGold,
                                             KitArt::kGoldDark, KitArt::kInk);

    GameObject* counters = KT::Stretched("Counters", root);
    counters->AddComponent<SafeArea>();
    view->_coinView = KT::BuildCurrencyView(counters, "CoinCounter", GameItemType::Coin, {40, 36});
    view->_hammerView = KT::BuildCurrencyView(counters, "HammerCounter", GameItemType::Hammer, {370, 36});
    GameObject* side = KT::Stretched("Side", root);
    side->AddComponent<SafeArea>();
    PiggyBankButton* piggy = PiggyBankButton::Build(side, "PiggyBankButton");
    view->PiggyBankButton = piggy;
    view->_piggyBankSpawnReceiver = PiggyBankSpawnReceiver::AddTo(*piggy);

    // Made last, so the flying coins and hammers pass over the panel, the counters and the
    // buttons.
    GameObject* flies = KT::Stretched("Flies", root);
    view->_resultCoinExploder = KT::BuildExploder(flies, "CoinExploder", GameItemType::Coin);
    view->_resultHammerExploder = KT::BuildExploder(flies, "HammerExploder", GameItemType::Hammer);
    // Hiding waits until the fields are set, so the view's own hide code finds its parts in place.
    view->ImmediateHide();
    return view;
}

FailResultView* BuildFailResultView(GameObject* canvas, const std::string& name) {
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = KT::Stretched(name, canvas);
    auto* view = root->AddComponent<FailResultView>();
    view->_canvasGroup = Group(root);
    Dim(root);
    GameObject* panel = PaperPanel(root, "Panel", {0, 0}, {860, 640});
    KT::Label(KT::Element("Title", panel, {0, 220}, {760, 100}), "挑战失败", KitArt::kTitleSize, KitArt::kInk);
    view->_retryButton = KT::RaisedButton(panel, "RetryButton", "重试", {0, -20}, {440, 136}, KitArt::kGold,
                                          KitArt::kGoldDark, KitArt::kInk);
    view->_homeButton = KT::RaisedButton(panel, "HomeButton", "主页", {0, -200}, {440, 136}, KitArt::kSteelDark,
                                         Color::Hex(0x34506F), Color::White());
    view->ImmediateHide();
    return view;
}

// `gameLifePos` is the life row's place in play, measured under this view's root. The row starts
// there and has a second reference in the popup to fly to; the view is given both references, the
// row, its canvas group and its pulse.
ReviveView* BuildReviveView(GameObject* canvas, Vec2 gameLifePos, const std::string& name) {
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = KT::Stretched(name, canvas);
    auto* view = root->AddComponent<ReviveView>();
    view->_canvasGroup = Group(root);
    view->_showAnimType = AnimType::ScaleUp;
    Dim(root);
    GameObject* content = KT::Element("Content", root, {0, 0}, {900, 1100});
    view->_contentRectTransform = content->transformAs<RectTransform>();
    GameObject* panel = PaperPanel(content, "Panel", {0, 0}, {860, 1040});
    KT::Label(KT::Element("Title", panel, {0, 420}, {760, 110}), "机会用完了", KitArt::kTitleSize, KitArt::kInk);
    KT::Label(KT::Element("Desc", panel, {0, 320}, {760, 80}), "再给你一次机会，继续破案吧！", KitArt::kBodySize,
              KitArt::kInkSoft, false);

    view->_actionCoinButton = KT::RaisedButton(panel, "CoinButton", "", {0, -60}, {600, 170}, KitArt::kGold,
                                               KitArt::kGoldDark, KitArt::kInk);
    GameObject* coinFace = view->_actionCoinButton->gameObject().FindChild("Body/Face");
    // The button carries two lines of its own, the chances above and the coin cost below, so the
    // kit's single label is switched off instead of overlapping them.
    coinFace->FindChild("Label")->SetActive(false);
    view->_buttonCoinLifeText =
        KT::Label(KT::Element("Chances", coinFace, {0, 30}, {560, 70}), "", KitArt::kButtonSize, KitArt::kInk);
    KT::Picture(KT::Element("CoinIcon", coinFace, {-60, -38}, {56, 56}), ItemSprite(GameItemType::Coin));
    view->_buttonCoinCostText =
        KT::Label(KT::Element("Cost", coinFace, {30, -38}, {160, 60}), "", KitArt::kBodySize, KitArt::kInk);

    view->_actionAdButton = KT::RaisedButton(panel, "AdButton", "", {0, -270}, {600, 150}, KitArt::kEnergy,
                                             KitArt::kEnergyDark, Color::White());
    GameObject* adFace = view->_actionAdButton->gameObject().FindChild("Body/Face");
    adFace->FindChild("Label")->SetActive(false);
    VideoMark(adFace, {-200, 0});
    view->_buttonAdLifeText =
        KT::Label(KT::Element("Chances", adFace, {40, 0}, {440, 70}), "", KitArt::kButtonSize, Color::White());

    GameObject* cancel = KT::Element("CancelButton", panel, {0, -430}, {300, 90});
    // The button is plain text, so a fully transparent image gives it a 300 by 90 area that
    // raycasts can hit.
    auto* hit = cancel->AddComponent<Image>();
    hit->SetColor(Color::Clear());
    view->_cancelButton = cancel->AddComponent<Button>();
    KT::Label(KT::Stretched("Label", cancel), "放弃", KitArt::kBodySize, KitArt::kInkSoft);

    // The life row lives beside the content, so it flies between the two
    // references unscaled by the popup's growth.
    GameObject* gameRef = KT::Element("GameLifeRef", root, gameLifePos, {330, 90});
    view->_gameLifeRef = gameRef->transformAs<RectTransform>();
    GameObject* popupRef = KT::Element("PopupLifeRef", root, {0, 170}, {330, 90});
    popupRef->transform().SetLocalScale({1.5f, 1.5f, 1});
    view->_popupLifeRef = popupRef->transformAs<RectTransform>();
    GameObject* life = KT::Element("Life", root, gameLifePos, {330, 90});
    // A canvas group of its own lets the row fade apart from the content; the images view below
    // shares the same group.
    view->_lifeCanvasGroup = Group(life);
    KT::Sliced(KT::Element("Back", life, {0, 0}, {360, 110}), KitArt::Pill(), KitArt::kPanel)->SetRaycastTarget(false);
    auto* row = life->AddComponent<HorizontalImagesView>();
    row->_canvasGroup = view->_lifeCanvasGroup;
    // Three marks at x = -110, 0 and 110. Each cross is a child of its disc, so it moves and
    // disappears with the disc's object. `_images` holds the discs from left to right.
    for (int i = 0; i < 3; ++i) {
        Image* mark = KT::Picture(KT::Element("Mark" + std::to_string(i), life, {-110.f + 110.f * i, 0}, {76, 76}),
                                  KitArt::Circle(), Color::Black());
        KT::Label(KT::Stretched("Cross", &mark->gameObject()), "✕", 44, KitArt::kRed);
        row->_images.emplace_back(mark);
    }
    view->_chancesView = row;
    auto* pulse = life->AddComponent<ScaleTweener>();
    pulse->_tweenOnStart = false;
    pulse->_toScale = {1.06f, 1.06f, 1};
    view->_lifeScaleTweener = pulse;
    // The mode's revive banner below the panel.
    view->SetBannerOfferActivator(OfferBanners(root, {"level_fail", "dc_fail", "story_fail"}, {0, -730}, {860, 290}, true));
    view->ImmediateHide();
    return view;
}

namespace {

// A small popup with a title, a line and its buttons; hidden.
GameObject* SmallPopup(GameObject* canvas, const std::string& name, const std::string& title,
                       const std::string& line) {
    // The caller looks up "Panel" by name to add its buttons. The box of the line ends at y = 160,
    // so buttons belong below that.
    GameObject* root = KT::Stretched(name, canvas);
    Dim(root);
    GameObject* panel = PaperPanel(root, "Panel", {0, 0}, {860, 820});
    KT::Label(KT::Element("Title", panel, {0, 300}, {760, 100}), title, KitArt::kTitleSize, KitArt::kInk);
    KT::Label(KT::Element("Desc", panel, {0, 200}, {760, 80}), line, KitArt::kBodySize, KitArt::kInkSoft, false);
    return root;
}

Button* CloseButton(GameObject* panel) {
    GameObject* close = KT::Element("CloseButton", panel, {0, -320}, {300, 90});
    close->AddComponent<Image>()->SetColor(Color::Clear());
    KT::Label(KT::Stretched("Label", close), "放弃", KitArt::kBodySize, KitArt::kInkSoft);
    return close->AddComponent<Button>();
}

} // namespace

// The bar hangs under `parent`, while the popup goes under `canvas` so that its dim can cover the
// whole screen. The manager sits on the bar's object and keeps pointers to both.
HealthManager* BuildHealth(GameObject* parent, Vec2 pos, GameObject* canvas) {
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = KT::Element("HealthBar", parent, pos, {600, 56});
    KT::Sliced(KT::Stretched("Back", root), KitArt::Pill(), KitArt::kPanelLight)->SetRaycastTarget(false);
    GameObject* fillArea = KT::Stretched("FillArea", root);
    GameObject* fill = KT::Stretched("Fill", fillArea);
    KT::Sliced(fill, KitArt::Pill(), KitArt::kEnergy)->SetRaycastTarget(false);
    auto* bar = root->AddComponent<Slider>();
    // The slider serves as a gauge, so it must not react to a player's drag.
    bar->SetInteractable(false);
    bar->SetFillRect(fill->transformAs<RectTransform>());
    Text* value = KT::Label(KT::Element("Value", root, {0, 0}, {300, 56}), "", KitArt::kLabelSize, KitArt::kLight);
    auto* health = root->AddComponent<HealthManager>();
    health->hpBar = bar;
    health->value = value;
    health->hpBarBgs = {KitArt::Pill(), KitArt::Pill(), KitArt::Pill()};

    GameObject* popup = SmallPopup(canvas, "HealthRevivePopup", "体力耗尽", "看一段视频，恢复满血继续破案！");
    GameObject* panel = popup->FindChild("Panel");
    Button* video = KT::RaisedButton(panel, "VideoButton", "满血复活", {0, -60}, {600, 160}, KitArt::kEnergy,
                                     KitArt::kEnergyDark, Color::White());
    VideoMark(video->gameObject().FindChild("Body/Face"), {-210, 0});
    // The popup has no component of its own; its two buttons call the health manager's methods
    // directly.
    video->onClick += Delegate<void()>::Method(health, &HealthManager::ShowAdReward);
    CloseButton(panel)->onClick += Delegate<void()>::Method(health, &HealthManager::Close);
    health->RevivePopup = popup;
    // The root comes back from SmallPopup still active, so it is switched off here once the wiring
    // is done.
    popup->SetActive(false);
    return health;
}

CountDownManager* BuildCountDown(GameObject* parent, Vec2 pos, GameObject* canvas) {
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = KT::Element("CountDown", parent, pos, {600, 44});
    KT::Sliced(KT::Stretched("Back", root), KitArt::Pill(), KitArt::kPanelLight)->SetRaycastTarget(false);
    GameObject* fill = GameObject::Create<RectTransform>("Fill", root);
    // Anchored and pivoted on the left edge and stretched in height, so a change of width moves
    // the right end alone. The width of 600 matches the root's width and `_fullBarX`; the three
    // have to change together.
    fill->transformAs<RectTransform>()->Set({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {600, 0});
    KT::Sliced(fill, KitArt::Pill(), KitArt::kGold)->SetRaycastTarget(false);
    Text* label = KT::Label(KT::Element("Time", root, {0, 0}, {300, 44}), "", KitArt::kLabelSize, KitArt::kInk);
    auto* bar = root->AddComponent<HorizontalSizeBarView>();
    bar->_barRectTransform = fill->transformAs<RectTransform>();
    bar->_barText = label;
    bar->_emptyBarX = 0;
    bar->_fullBarX = 600;
    auto* countdown = root->AddComponent<CountDownManager>();
    countdown->progressBar = bar;

    GameObject* popupGo = SmallPopup(canvas, "RevivePopupCountDown", "时间到了", "再多一点时间，就能抓到罪犯！");
    GameObject* panel = popupGo->FindChild("Panel");
    auto* popup = popupGo->AddComponent<RevivePopupCountDown>();
    popup->coinButton = KT::RaisedButton(panel, "CoinButton", "", {0, -20}, {600, 150}, KitArt::kGold,
                                         KitArt::kGoldDark, KitArt::kInk);
    popup->coinText = popup->coinButton->gameObject().FindChild("Body/Face/Label")->GetComponent<Text>();
    KT::ShowsDisabled(*popup->coinButton);  // refused once its uses are spent
    popup->rvButton = KT::RaisedButton(panel, "RvButton", "+60秒", {0, -190}, {600, 140}, KitArt::kEnergy,
                                       KitArt::kEnergyDark, Color::White());
    VideoMark(popup->rvButton->gameObject().FindChild("Body/Face"), {-210, 0});
    popup->closeButton = CloseButton(panel);
    // Moved 10 down from CloseButton's place. This popup's video button ends at -190 - 70 = -260
    // and the close area now starts at -330 + 45 = -285, which leaves 25 units between the two tap
    // areas.
    popup->closeButton->rectTransform().SetAnchoredPosition({0, -330});
    countdown->RevivePopup = popup;
    popupGo->SetActive(false);
    return countdown;
}

// The locked, idle and active faces lie on one spot, and SetButtonState picks the first one shown.
// The stock, price and shine parts hang under the idle face, so they vanish with it; the banner
// hangs under the active holder.
HintButton* BuildHintButton(GameObject* parent, Vec2 pos) {
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = KT::Element("HintButton", parent, pos, {170, 170});
    auto* hint = root->AddComponent<HintButton>();
    // Makes one round face under the root. The disc is the tap target, so its raycast is switched
    // on explicitly, and the button's own transition is off so that presses do not tint the disc.
    auto face = [&](const std::string& name, Color color) {
        GameObject* go = KT::Element(name, root, {0, 0}, {160, 160});
        KT::Picture(go, KitArt::Circle(), color)->SetRaycastTarget(true);
        KT::Picture(KT::Element("Icon", go, {0, 8}, {96, 96}), KitArt::ItemIcon(GameItemType::Hint));
        auto* b = go->AddComponent<Button>();
        b->SetTransition(Selectable::Transition::None);
        return b;
    };
    hint->_lockedButton = face("Locked", KitArt::kPanelLight);
    hint->_lockLevelText = KT::Label(KT::Element("Level", &hint->_lockedButton->gameObject(), {0, -62}, {160, 44}), "",
                                     KitArt::kLabelSize, KitArt::kLight);
    hint->_idleButton = face("Idle", KitArt::kHint);
    GameObject* idle = &hint->_idleButton->gameObject();
    GameObject* stock = KT::Element("Stock", idle, {52, 52}, {64, 64});
    KT::Picture(stock, KitArt::Circle(), KitArt::kRed);
    hint->_paymentCurrencyGO = stock;
    hint->_currencyText = KT::Label(KT::Stretched("Count", stock), "0", KitArt::kLabelSize, Color::White());
    // An empty holder at the same place as the coin price. That price is its sibling, not its
    // child, so switching this one off does not hide the coin.
    GameObject* price = KT::Element("Price", idle, {0, -70}, {150, 50});
    hint->_paymentCoinGO = price;
    hint->coinObject = KT::Element("CoinPrice", idle, {0, -70}, {150, 50});
    KT::Sliced(hint->coinObject.Get(), KitArt::Pill(), KitArt::kPanel)->SetRaycastTarget(false);
    KT::Picture(KT::Element("Coin", hint->coinObject.Get(), {-40, 0}, {40, 40}), KitArt::ItemIcon(GameItemType::Coin));
    KT::Label(KT::Element("Amount", hint->coinObject.Get(), {20, 0}, {80, 44}), "50", KitArt::kLabelSize, KitArt::kLight);
    hint->adObject = KT::Element("AdPrice", idle, {-30, -70}, {56, 56});
    VideoMark(hint->adObject.Get(), {0, 0});
    hint->x2TextObject = KT::Element("X3", idle, {30, -70}, {70, 50});
    KT::Label(hint->x2TextObject.Get(), "x3", KitArt::kLabelSize, KitArt::kLight);
    GameObject* shine = GameObject::Create<RectTransform>("Shine", idle);
    // The pivot is on the shine's right edge and the anchor on the idle face's left edge, so it
    // starts just outside the face, from x = -60 to 0.
    shine->transformAs<RectTransform>()->Set({0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {60, 200});
    KT::Picture(shine, KitArt::Shine())->SetPreserveAspect(false);
    hint->_highlightShiner = shine->AddComponent<ButtonShine>();
    hint->_highlightShiner->_tweenOnStart = false;
    hint->_highlightShiner->_moveSpeed = 500;
    hint->_highlightShiner->_loopDelay = 0.8f;
    hint->_highlightTwitcher = idle->AddComponent<Twitcher>();
    hint->_highlightTwitcher->_tweenOnStart = false;
    hint->_activeGO = KT::Element("Active", root, {0, 0}, {170, 170});
    // The banner grows out from under the armed button: its word keeps to
    // the part left of the button, and shows as the banner reaches it.
    GameObject* banner = GameObject::Create<RectTransform>("Banner", hint->_activeGO.Get());
    // Pivot and anchor sit at the right, 40 units inside the holder's edge, and the width starts
    // at 0. Growing the width pushes the left end out and keeps the right end under the button.
    banner->transformAs<RectTransform>()->Set({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {0, 90});
    KT::Sliced(banner, KitArt::Pill(), KitArt::kHint)->SetRaycastTarget(false);
    // The mask clips the label to the banner's current width, so at width 0 nothing of the word
    // shows. Its shape is the sliced image on the same object, which stays visible.
    banner->AddComponent<Mask>()->SetShowMaskGraphic(true);
    // Measured from the centre of the 170-wide holder, the banner ends at 85 - 40 = 45 and the
    // 160-wide face starts at -80, 125 apart. The further 16 puts the word's right end at -96.
    constexpr float kUnderButton = 40 + 85 + 16;  // the banner's right end to the button's left edge, and a gap
    GameObject* label = GameObject::Create<RectTransform>("Label", banner);
    label->transformAs<RectTransform>()->Set({1, 0}, {1, 1}, {1, 0.5f}, {-kUnderButton, 0},
                                             {hint->_activeBannerFullWidth - kUnderButton - 24, 0});
    KT::Label(label, "点一张牌", KitArt::kLabelSize, Color::White())->SetRaycastTarget(false);
    hint->_activeBannerRectTransform = banner->transformAs<RectTransform>();
    // The helper builds under the root, so the face is moved into the holder afterwards. Coming
    // after the banner it covers the banner's right end, and `false` keeps its local place and
    // scale.
    auto* active = face("ActiveButton", KitArt::kGold);
    active->gameObject().transform().SetParent(&hint->_activeGO->transform(), false);
    hint->_activeButton = active;
    // Comes last, when the faces and their parts exist for the state change to switch.
    hint->SetButtonState(BoosterButtonState::Locked, false);
    return hint;
}

BoosterBuyPopup* BuildBoosterBuyPopup(GameObject* canvas) {
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = KT::Stretched("BoosterBuyPopup", canvas);
    auto* popup = root->AddComponent<BoosterBuyPopup>();
    popup->_canvasGroup = Group(root);
    Dim(root);
    // The panel and its shadow stand in the content, which the popup can animate; the offer
    // banners go on the root and stay out of that movement.
    GameObject* content = KT::Element("Content", root, {0, 0}, {860, 760});
    popup->_contentRectTransform = content->transformAs<RectTransform>();
    GameObject* panel = PaperPanel(content, "Panel", {0, 0}, {840, 740});
    KT::Label(KT::Element("Title", panel, {0, 270}, {760, 100}), "购买提示", KitArt::kTitleSize, KitArt::kInk);
    KT::Picture(KT::Element("Icon", panel, {-60, 90}, {160, 160}), KitArt::ItemIcon(GameItemType::Hint));
    popup->_buyQtyText = KT::Label(KT::Element("Qty", panel, {80, 90}, {160, 90}), "", KitArt::kTitleSize, KitArt::kInk);
    popup->_buyCoinButton = KT::RaisedButton(panel, "BuyCoinButton", "", {0, -110}, {520, 140}, KitArt::kGold,
                                             KitArt::kGoldDark, KitArt::kInk);
    popup->_buyCoinCostText = popup->_buyCoinButton->gameObject().FindChild("Body/Face/Label")->GetComponent<Text>();
    // Same place and size as the coin button, so the popup must show one of the two at a time.
    popup->_buyAdButton = KT::RaisedButton(panel, "BuyAdButton", "免费领取", {0, -110}, {520, 140}, KitArt::kEnergy,
                                           KitArt::kEnergyDark, Color::White());
    VideoMark(popup->_buyAdButton->gameObject().FindChild("Body/Face"), {-180, 0});
    popup->_closeButton = CloseButton(panel);
    // The mode's hint banner below the panel, chosen at every level start.
    popup->SetBannerOfferActivator(
        OfferBanners(root, {"level_buy_hint", "dc_buy_hint", "story_buy_hint"}, {0, -560}, {860, 290}, false));
    popup->ImmediateHide();
    return popup;
}

Witness* BuildWitness(GameObject* parent, float y) {
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = GameObject::Create<RectTransform>("Witness", parent);
    // Centred 150 units left of the parent's left edge and 150 wide, the witness covers x = -225
    // to -75 and so starts wholly outside the parent.
    root->transformAs<RectTransform>()->Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {-150, y}, {150, 210});
    auto* w = root->AddComponent<Witness>();
    w->_rectTransform = root->transformAs<RectTransform>();
    KT::Sliced(KT::Stretched("Frame", root), KitArt::Rounded(), KitArt::kPaper);
    GameObject* portraitGo = KT::Element("Portrait", root, {0, 12}, {130, 170});
    auto* portrait = portraitGo->AddComponent<Portrait>();
    // The background is made before the body so that the body draws over it. The portrait gets
    // both parts as one list after their types and images are set.
    std::vector<PortraitPart*> parts;
    for (auto [partName, type] : {std::pair{"Background", PortraitPartType::Background},
                                  std::pair{"FullBody", PortraitPartType::FullBody}}) {
        GameObject* layer = KT::Stretched(partName, portraitGo);
        auto* part = layer->AddComponent<PortraitPart>();
        part->SetPartType(type);
        auto* img = layer->AddComponent<Image>();
        img->SetRaycastTarget(false);
        img->SetColor(Color::Clear());
        part->SetImage(img);
        parts.push_back(part);
    }
    portrait->SetParts(parts);
    w->_portrait = portrait;
    // The root carries an invisible image of its own, so a tap anywhere on the 150 by 210 card can
    // reach the button.
    auto* hit = root->AddComponent<Image>();
    hit->SetColor(Color::Clear());
    w->_button = root->AddComponent<Button>();

    // The coin and video groups overlap at the card's foot, so one of them is meant to show at a
    // time. Each has an inner object of its own, which can be moved or hidden without touching the
    // group.
    GameObject* coinGroup = KT::Element("CoinGroup", root, {0, -92}, {140, 50});
    w->_coinGroup = coinGroup;
    GameObject* coinBar = KT::Stretched("CoinBar", coinGroup);
    KT::Sliced(coinBar, KitArt::Pill(), KitArt::kPanel)->SetRaycastTarget(false);
    KT::Picture(KT::Element("Coin", coinBar, {-42, 0}, {40, 40}), ItemSprite(GameItemType::Coin));
    w->_coinCostText = KT::Label(KT::Element("Cost", coinBar, {18, 0}, {90, 44}), "", KitArt::kLabelSize, KitArt::kLight);
    w->_coinBar = coinBar;
    GameObject* adGroup = KT::Element("AdGroup", root, {0, -92}, {70, 70});
    w->_adGroup = adGroup;
    GameObject* adIcon = KT::Stretched("AdIcon", adGroup);
    VideoMark(adIcon, {0, 0});
    w->_adIcon = adIcon;

    GameObject* balloon = GameObject::Create<RectTransform>("Balloon", root);
    // The balloon's left edge is pinned 20 units past the card's right edge, with its centre 40
    // above the middle. With the pivot on that edge, scaling opens it to the right, away from the
    // card.
    balloon->transformAs<RectTransform>()->Set({1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {20, 40}, {560, 190});
    KT::Sliced(balloon, KitArt::Rounded(), Color::White())->SetRaycastTarget(false);
    w->_balloonRectTransform = balloon->transformAs<RectTransform>();
    w->_balloonText = KT::Label(KT::Element("Text", balloon, {0, 0}, {520, 160}), "", KitArt::kBodySize - 6, KitArt::kInk,
                                false);
    GameObject* stamp = KT::Element("Cleared", balloon, {200, 50}, {120, 120});
    KT::Picture(stamp, KitArt::Circle(), KitArt::kEnergy.WithAlpha(0.85f));
    KT::Label(KT::Stretched("Mark", stamp), "✓", 70, Color::White());
    w->_balloonClearedRectTransform = stamp->transformAs<RectTransform>();
    // The balloon starts closed by scale. The stamp is its child but has a zero scale of its own,
    // so the balloon can open with its text before the stamp is shown.
    w->_balloonRectTransform->SetLocalScale({0, 0, 0});
    stamp->transform().SetLocalScale({0, 0, 0});
    return w;
}

} // namespace ResultViewTemplates
