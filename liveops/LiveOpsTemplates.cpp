/*
 * Builds the shop, slots, popups, banners and offer buttons in code and wires the references
 * between their components. Small helpers place and style single elements, part builders combine
 * them, and template builders combine the parts. All lists the templates by name and Register
 * hands them to the client as prefabs, whose build functions fill an object later. The Build
 * functions at the end create live objects directly, under an engine build scope. Two small
 * components at the top follow the screen's safe area and an inventory amount at run time.
 */
#include "liveops/LiveOpsTemplates.h"

#include "core/VaviInventoryItem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "liveops/BuyButton.h"
#include "liveops/InventoryService.h"
#include "liveops/LiveOpsSystem.h"
#include "liveops/OfferBanners.h"
#include "liveops/OfferButtons.h"
#include "liveops/OfferPopupViews.h"
#include "liveops/RemoteShop.h"
#include "liveops/ShopButtons.h"
#include "liveops/ShopWindow.h"
#include "liveops/SlotParts.h"
#include "liveops/SlotView.h"
#include "liveops/TimerView.h"
#include "liveops/WarpText.h"

using namespace eng;

// ---- the few parts kept up to date ----

void LiveOpsSafeArea::Apply() {
    // The last applied rectangle is remembered, so repeated calls with an unchanged safe area end
    // here without touching the layout.
    const Rect safe = Screen::safeArea();
    if (safe.x == applied_.x && safe.y == applied_.y && safe.width == applied_.width && safe.height == applied_.height)
        return;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Returns before applied_ is stored, so a call made while the screen has no size is tried
    // again later. It also keeps the divisions below from dividing by zero.
    if (safe.width <= 0 || safe.height <= 0 || w <= 0 || h <= 0) return;
    applied_ = safe;
    auto* rt = gameObject().transformAs<RectTransform>();
    if (!rt) return;
    // The anchors are fractions of the screen, with no offset or extra size. On a 1080 by 2400
    // screen a safe area from y 100 to 2300 gives anchors of about 0.042 and 0.958. The parent
    // must cover the whole screen for these fractions to match.
    rt->Set({safe.x / w, safe.y / h}, {(safe.x + safe.width) / w, (safe.y + safe.height) / h}, {0.5f, 0.5f}, {0, 0},
            {0, 0});
}

// Shows the amount before subscribing, so the text is filled even when there is no inventory or
// item to follow.
void InventoryAmountText::OnEnable() {
    Show();
    // Find returns null where Get would throw, so the text also works before the services exist.
    InventoryService* inventory = LiveOpsSystem::Find<InventoryService>();
    std::shared_ptr<VaviInventoryItem> item = inventory ? inventory->GetItem(_vaviId) : nullptr;
    // The handler captures `this`, so the connection is kept for OnDisable to cut. An item missing
    // at this moment is not followed until the component is enabled again.
    if (item) changed_ = item->OnAmountChanged.Add(this, [this] { Show(); });
}

// Changes made while disabled are not missed for good, because OnEnable reads the amount afresh.
void InventoryAmountText::OnDisable() { changed_.Disconnect(); }

void InventoryAmountText::Show() {
    InventoryService* inventory = LiveOpsSystem::Find<InventoryService>();
    // Looked up on each call, with no item kept between calls; a missing service and an unknown
    // item both read as "0".
    std::shared_ptr<VaviInventoryItem> item = inventory ? inventory->GetItem(_vaviId) : nullptr;
    if (Text* t = _text.Get()) t->SetText(item ? std::to_string(item->Amount()) : "0");
}

namespace {

// ---- the look: the game's palette and type sizes (shared/ART.md) ----
constexpr Color kBackground = Color::Hex(0x232A3A);
constexpr Color kPanel = Color::Hex(0x2F3850);
constexpr Color kPanelLight = Color::Hex(0x3B4663);
constexpr Color kPaper = Color::Hex(0xFFF6E5);
constexpr Color kPaperSlot = Color::Hex(0xF3E2C0);
constexpr Color kInk = Color::Hex(0x2B2B2B);
constexpr Color kInkSoft = Color::Hex(0x6B5E4E);
constexpr Color kLight = Color::Hex(0xF4F6FB);
constexpr Color kGold = Color::Hex(0xF5B82E);
constexpr Color kGoldDark = Color::Hex(0xC98A12);
constexpr Color kGreen = Color::Hex(0x55C27A);
constexpr Color kGreenDark = Color::Hex(0x3A9A5C);
constexpr Color kDim{0.05f, 0.06f, 0.1f, 0.72f};
constexpr Color kDisabledTint{0.86f, 0.86f, 0.86f, 1};
// Type sizes from largest to smallest. Builders add small steps where a text falls between two of
// them, as kSmall + 2 gives 28.
constexpr float kTitle = 68, kButton = 52, kBody = 42, kClue = 34, kLabel = 30, kSmall = 26;

// Rounded, Pill and SoftShadow fill the third field and are drawn through Sliced at many sizes.
// The other four leave it empty and are drawn through Picture, which keeps their proportions.
Sprite Rounded() { return {"sprites/ui_kit/rounded_32.png", {96, 96}, {34, 34, 34, 34}, 100}; }
Sprite Pill() { return {"sprites/ui_kit/pill.png", {128, 96}, {48, 48, 48, 48}, 100}; }
Sprite SoftShadow() { return {"sprites/ui_kit/soft_shadow.png", {128, 128}, {56, 56, 56, 56}, 100}; }
Sprite Sparkle() { return {"sprites/ui_kit/sparkle.png", {96, 96}, {}, 100}; }
Sprite Circle() { return {"builtin/circle", {128, 128}, {}, 100}; }
Sprite WatchAd() { return {"sprites/liveops/watch_ad.png", {128, 128}, {}, 100}; }
Sprite Coin() { return {"sprites/items/coin.png", {128, 128}, {}, 100}; }

// Anchors and pivot are all at the centre, so `pos` is the distance from the parent's centre to
// this element's centre, with y growing upwards. The coordinates in the builders below rely on
// this.
GameObject* Element(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    go->transformAs<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    return go;
}

GameObject* Stretched(const std::string& name, GameObject* parent) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    // Anchors at the parent's corners with zero extra size make the element follow its parent's
    // size.
    go->transformAs<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return go;
}

Image* Sliced(GameObject* go, const Sprite& sprite, Color color, bool raycast = false) {
    auto* img = go->AddComponent<Image>();
    img->SetSprite(sprite);
    img->SetType(Image::Type::Sliced);
    img->SetColor(color);
    // Off by default, so that decorative plates do not take touches meant for the button they
    // belong to.
    img->SetRaycastTarget(raycast);
    return img;
}

Image* Picture(GameObject* go, const Sprite& sprite, Color color = Color::White()) {
    auto* img = go->AddComponent<Image>();
    img->SetSprite(sprite);
    img->SetColor(color);
    img->SetPreserveAspect(true);
    // A picture used as a touch surface must switch this back on, as the close buttons do with the
    // returned image.
    img->SetRaycastTarget(false);
    return img;
}

Text* Label(GameObject* go, const std::string& text, float size, Color color, bool bold = true,
            TextAnchor align = TextAnchor::MiddleCenter) {
    auto* t = go->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetBold(bold);
    t->SetAlignment(align);
    // Texts lie over buttons and would otherwise catch their touches.
    t->SetRaycastTarget(false);
    return t;
}

// Light text over a coloured plate gets a soft dark shadow.
void Shade(Text* t) {
    auto* s = t->gameObject().AddComponent<Shadow>();
    s->SetEffectColor({0, 0, 0, 0.35f});
    s->SetEffectDistance({0, -3});
}

// A card: a soft shadow under a rounded plate.
Image* Card(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color color) {
    // Created before the card so that it lies beneath it. It is 28 larger and 6 lower, so it shows
    // 14 at each side, 20 below and 8 above.
    GameObject* shadow = Element(name + "Shadow", parent, {pos.x, pos.y - 6}, {size.x + 28, size.y + 28});
    Sliced(shadow, SoftShadow(), {0, 0, 0, 0.45f});
    GameObject* card = Element(name, parent, pos, size);
    // The plate's image is returned, not the shadow's, so callers can recolour or reference the
    // card itself.
    return Sliced(card, Rounded(), color);
}

// A raised button in the accent of what it spends: a darker lip under its face.
Button* Raised(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color face, Color lip, Image** faceOut) {
    GameObject* root = Element(name, parent, pos, size);
    // Lip and face take no touches, so this clear image is what gives the button its touch
    // surface.
    root->AddComponent<Image>()->SetColor(Color::Clear());
    auto* button = root->AddComponent<Button>();
    button->SetTransition(Selectable::Transition::GroupTint);
    button->SetColors({Color::White(), Color::White(), kDisabledTint, 0.12f});
    // Same size as the face but 8 lower and created first, so just a strip of 8 shows under the
    // face.
    Sliced(Element("Lip", root, {0, -8}, size), Rounded(), lip);
    Image* f = Sliced(Element("Face", root, {0, 0}, size), Rounded(), face);
    // Callers that need to hang content on the face, or recolour it, get it here; null is
    // accepted.
    if (faceOut) *faceOut = f;
    return button;
}

// A buy button: a video (or free) price with its icon; the hint above it.
BuyButton* BuildBuyButton(GameObject* parent, Vec2 pos, Vec2 size, float textSize) {
    // The price sits on the face, while the amount pill and the timer hang on the root. Hiding the
    // price container therefore leaves the other two untouched.
    Image* face = nullptr;
    Button* button = Raised(parent, "BuyButton", pos, size, kGreen, kGreenDark, &face);
    GameObject* root = &button->gameObject();
    auto* buy = root->AddComponent<BuyButton>();
    buy->_button = Ref<Button>(button);
    buy->_background = Ref<Image>(face);
    buy->_watchAdIcon = WatchAd();
    GameObject* price = Stretched("Price", &face->gameObject());
    buy->_priceLayout = Ref<GameObject>(price);
    // The icon takes 56% of the button's height up to 64: a height of 104 gives about 58, while
    // 150 would give 84 and is cut to 64.
    const float icon = std::min(size.y * 0.56f, 64.f);
    // Puts the icon's left edge 22 inside the button's left edge, whatever its size.
    Image* adIcon = Picture(Element("Icon", price, {-size.x / 2 + icon / 2 + 22, 0}, {icon, icon}), WatchAd());
    buy->_icon = Ref<Image>(adIcon);
    // The offset and width are derived from the icon, so the text starts 4 after the icon's right
    // edge and ends 14 before the button's. For a button 300 wide with a 60 icon, the icon spans
    // -128 to -68 and the text -64 to 136.
    Text* text = Label(Element("Text", price, {icon / 2 + 6, 0}, {size.x - icon - 40, size.y}), "", textSize, Color::White());
    Shade(text);
    buy->_priceText = Ref<Text>(text);
    // With a height of 44 and its centre 30 above the button's top edge, the pill floats 8 clear
    // of the button. It begins hidden, like the timer.
    GameObject* amount = Element("Amount", root, {0, size.y / 2 + 30}, {size.x, 44});
    Sliced(amount, Pill(), kPanel);
    buy->_amountText = Ref<Text>(Label(Stretched("Text", amount), "", kSmall, kLight));
    amount->SetActive(false);
    buy->_amountContainer = Ref<GameObject>(amount);
    // Covers the whole button, so the countdown appears where the price is; BuyButton reaches it
    // through _timerView.
    GameObject* timerGo = Element("Timer", root, {0, 0}, size);
    auto* timer = timerGo->AddComponent<TimerView>();
    timer->_timerText = Ref<Text>(Label(timerGo, "", kLabel, Color::White()));
    timerGo->SetActive(false);
    buy->_timerView = Ref<TimerView>(timer);
    return buy;
}

ShopSlotBadgeView* BuildSlotBadge(GameObject* parent, Vec2 pos) {
    GameObject* go = Element("Badge", parent, pos, {150, 58});
    auto* badge = go->AddComponent<ShopSlotBadgeView>();
    // White leaves the sprite's own colours unchanged, here and on the other plates meant to show
    // an image as it is.
    badge->_background = Ref<Image>(Sliced(go, Rounded(), Color::White()));
    Text* t = Label(Stretched("Text", go), "", kSmall + 2, Color::White());
    Shade(t);
    badge->_text = Ref<Text>(t);
    go->SetActive(false);
    return badge;
}

OfferBadgeView* BuildOfferBadge(GameObject* parent, Vec2 pos, Vec2 size) {
    GameObject* go = Element("OfferBadge", parent, pos, size);
    auto* badge = go->AddComponent<OfferBadgeView>();
    badge->_background = Ref<Image>(Sliced(go, {"sprites/liveops/badge_red.png", {96, 64}, {28, 28, 28, 28}, 100}, Color::White()));
    // Positions are shares of the badge's size, so one builder serves every layout. At 220 by 100
    // the title is 50 high around y 18 and the subtitle 40 high around y -24.
    Text* title = Label(Element("Title", go, {0, size.y * 0.18f}, {size.x - 16, size.y * 0.5f}), "", kLabel, Color::White());
    Text* sub = Label(Element("SubTitle", go, {0, -size.y * 0.24f}, {size.x - 16, size.y * 0.4f}), "", kSmall, Color::White(), false);
    Shade(title);
    badge->_title = Ref<Text>(title);
    badge->_subTitle = Ref<Text>(sub);
    go->SetActive(false);
    return badge;
}

// A row that holds the reward views, centred.
GameObject* BuildRewardRow(GameObject* parent, Vec2 pos, Vec2 size) {
    GameObject* row = Element("Rewards", parent, pos, size);
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(10);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    // The row neither sizes nor stretches its children, so reward views keep the 100 by 124 that
    // BuildRewardView gives them. With a spacing of 10, four views fill a row of 430 exactly.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    return row;
}

// Gives a SlotView a timer to refer to in layouts that have no visible place for one. It stays
// inactive until something switches it on.
TimerView* BuildHiddenTimer(GameObject* parent) {
    GameObject* go = Element("Timer", parent, {0, 0}, {200, 40});
    auto* timer = go->AddComponent<TimerView>();
    timer->_timerText = Ref<Text>(Label(go, "", kSmall, kInkSoft));
    go->SetActive(false);
    return timer;
}

// Slot builders call this first, so the shadow and background end up beneath whatever they add
// afterwards. The returned view still lacks its icon, texts and buy button.
SlotView* SlotBase(GameObject& root, Vec2 size) {
    root.transformAs<RectTransform>()->SetSizeDelta(size);
    auto* view = root.AddComponent<SlotView>();
    GameObject* shadow = Element("Shadow", &root, {0, -6}, {size.x + 28, size.y + 28});
    Sliced(shadow, SoftShadow(), {0, 0, 0, 0.45f});
    view->_background = Ref<Image>(Sliced(Element("Background", &root, {0, 0}, size), Rounded(), kPaper));
    // A prefab, not an instance: nothing is built for rewards until a view is made from it.
    view->_defaultItemView = LiveOpsTemplates::RewardViewTemplate();
    view->_timerView = Ref<TimerView>(BuildHiddenTimer(&root));
    return view;
}

// ---- slots ----

void BuildDefaultSlot(GameObject& root) {
    // Three of these slots with the section's spacing of 24 take 3 * 316 + 2 * 24 = 996, which
    // fits the 1000 of a wide slot.
    const Vec2 size{316, 480};
    SlotView* view = SlotBase(root, size);
    view->_innerBackground = Ref<Image>(Sliced(Element("Inner", &root, {0, 80}, {280, 250}), Rounded(), kPaperSlot));
    // The circle is a placeholder sprite that gives the image something to hold before a
    // configured icon arrives.
    view->_icon = Ref<Image>(Picture(Element("Icon", &root, {0, 100}, {176, 176}), Circle(), Color::White()));
    view->_count = Ref<Text>(Label(Element("Count", &root, {0, -18}, {280, 60}), "", 46, kInk));
    view->_slotName = Ref<Text>(Label(Element("Name", &root, {0, -82}, {296, 50}), "", kClue, kInkSoft));
    view->_buyButton = Ref<BuyButton>(BuildBuyButton(&root, {0, -176}, {284, 104}, kClue + 2));
    // Its top edge lies at 224 + 29 = 253 while the slot ends at 240, so the badge sticks out 13
    // above the card. Being added last keeps it over the other parts.
    view->_shopSlotBadgeView = Ref<ShopSlotBadgeView>(BuildSlotBadge(&root, {-72, 224}));
}

void BuildWideSlot(GameObject& root) {
    // Laid out left to right: the picture plate ends at x -270, the left-aligned texts start at
    // -255, and the buy button ends at 475, 25 inside the card's edge.
    const Vec2 size{1000, 250};
    SlotView* view = SlotBase(root, size);
    view->_innerBackground = Ref<Image>(Sliced(Element("Inner", &root, {-375, 0}, {210, 210}), Rounded(), kPaperSlot));
    view->_icon = Ref<Image>(Picture(Element("Icon", &root, {-375, 0}, {160, 160}), Circle(), Color::White()));
    view->_slotName = Ref<Text>(Label(Element("Name", &root, {-25, 58}, {460, 60}), "", kBody + 2, kInk, true, TextAnchor::MiddleLeft));
    view->_slotDescription =
        Ref<Text>(Label(Element("Description", &root, {-25, -2}, {460, 50}), "", kLabel, kInkSoft, false, TextAnchor::MiddleLeft));
    view->_count = Ref<Text>(Label(Element("Count", &root, {-25, -62}, {460, 50}), "", kClue, kGoldDark, true, TextAnchor::MiddleLeft));
    view->_buyButton = Ref<BuyButton>(BuildBuyButton(&root, {325, -14}, {300, 110}, kBody - 2));
    view->_shopSlotBadgeView = Ref<ShopSlotBadgeView>(BuildSlotBadge(&root, {-420, 112}));
}

void BuildOfferSlot(GameObject& root) {
    // Serves two template names, so a change here alters both. It sets no _count and no
    // _shopSlotBadgeView: the reward row and the offer badge take their places.
    const Vec2 size{1000, 320};
    SlotView* view = SlotBase(root, size);
    view->_innerBackground = Ref<Image>(Sliced(Element("Inner", &root, {-375, -8}, {210, 210}), Rounded(), kPaperSlot));
    view->_icon = Ref<Image>(Picture(Element("Icon", &root, {-375, -8}, {170, 170}), Circle(), Color::White()));
    view->_slotName = Ref<Text>(Label(Element("Name", &root, {-60, 112}, {400, 60}), "", kBody + 2, kInk, true, TextAnchor::MiddleLeft));
    view->_slotDescription =
        Ref<Text>(Label(Element("Description", &root, {-25, 58}, {460, 44}), "", kLabel, kInkSoft, false, TextAnchor::MiddleLeft));
    view->_contentLayout = Ref<GameObject>(BuildRewardRow(&root, {-55, -62}, {430, 130}));
    view->_buyButton = Ref<BuyButton>(BuildBuyButton(&root, {325, -62}, {300, 110}, kBody - 2));
    // The badge's lower edge is at y 50 and the buy button's amount pill ends at 45, so both can
    // be visible together. Moving either one needs this sum redone.
    view->_offerBadgeView = Ref<OfferBadgeView>(BuildOfferBadge(&root, {355, 98}, {210, 96}));
}

// ---- reward view, headers, sections ----

void BuildRewardView(GameObject& root) {
    // Reward rows do not control child sizes, so this is the size the views really have; the rows
    // are 130 high to hold it.
    root.transformAs<RectTransform>()->SetSizeDelta({100, 124});
    auto* view = root.AddComponent<RewardView>();
    view->_background = Ref<Image>(Sliced(Stretched("Background", &root), Rounded(), kPaperSlot));
    view->_icon = Ref<Image>(Picture(Element("Icon", &root, {0, 16}, {68, 68}), Circle()));
    view->_text = Ref<Text>(Label(Element("Text", &root, {0, -40}, {98, 40}), "", kSmall + 2, kInk));
}

void BuildSectionHeader(GameObject& root) {
    root.transformAs<RectTransform>()->SetSizeDelta({1000, 96});
    auto* le = root.AddComponent<LayoutElement>();
    // The shop's column controls its children's heights, so the preferred height is what keeps the
    // header at 96 there; the size above would not be enough alone.
    le->SetPreferredHeight(96);
    auto* header = root.AddComponent<ShopSectionHeader>();
    Image* plate = Sliced(Element("Plate", &root, {0, -4}, {560, 76}), Pill(), kPanelLight);
    // The view takes a list of background images; this design has one plate.
    header->_headerBackgrounds.emplace_back(plate);
    Text* title = Label(Element("Title", &root, {0, -4}, {540, 76}), "", kBody + 2, kLight);
    Shade(title);
    header->_headerTitle = Ref<Text>(title);
}

void BuildSection(GameObject& root) {
    // No size is set, because the shop's column gives the section its width and height.
    root.AddComponent<ShopSection>();
    auto* layout = root.AddComponent<ShopSectionLayout>();
    layout->SetPadding({12, 12, 12, 24});
    layout->spacing = 24;
}

// ---- offer popups ----

eng::Prefab PopupTemplate(const std::string& name, const std::string& ribbon) {
    // Not made through Make, because a plain function pointer could not carry the ribbon text that
    // differs from popup to popup.
    eng::Prefab p;
    p.name = name;
    p.create = &GameObject::Create<RectTransform>;
    // The ribbon is captured by copy: the prefab outlives this call, and the parameter is just a
    // reference to the caller's string.
    p.build = [ribbon](GameObject& root) {
        // The root covers its whole parent, while the visible panel is a fixed-size child in the
        // centre.
        root.transformAs<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto* popup = root.AddComponent<TLOPopup>();
        popup->_appearAnimation = Ref<UIAnimation>(root.AddComponent<PopupAppearZoomIn>());
        const Vec2 size{900, 1220};
        GameObject* panelGo = Element("Panel", &root, {0, 0}, size);
        Card(panelGo, "Card", {0, 0}, size, kPaper);
        // The panel carries an ordinary SlotView, so a popup's name, icon, rewards and buy button
        // are reached through the same members as a shop slot's.
        auto* slot = panelGo->AddComponent<SlotView>();
        popup->_slotView = Ref<SlotView>(slot);
        slot->_defaultItemView = LiveOpsTemplates::RewardViewTemplate();
        slot->_timerView = Ref<TimerView>(BuildHiddenTimer(panelGo));
        // Centred at 490 with a height of 240, the header reaches y 610, exactly the top edge of
        // the 1220-high panel.
        Image* header = Sliced(Element("Header", panelGo, {0, 490}, {900, 240}), {"sprites/liveops/header_gold.png", {128, 96}, {36, 36, 36, 36}, 100}, Color::White());
        popup->_headerImage = Ref<Image>(header);
        Text* title = Label(Element("Title", panelGo, {0, 520}, {760, 90}), "", kTitle, Color::White());
        Shade(title);
        slot->_slotName = Ref<Text>(title);
        GameObject* ribbonGo = Element("Ribbon", panelGo, {0, 436}, {520, 70});
        // Unlike the title and description, this text is fixed when the popup is built. WarpText
        // needs the reference to it below to bend it.
        Text* ribbonText = Label(ribbonGo, ribbon, kClue, Color::White());
        Shade(ribbonText);
        auto* warp = ribbonGo->AddComponent<WarpText>();
        warp->_text = Ref<Text>(ribbonText);
        warp->CurveScale = 0.3f;
        Text* limitText = Label(Element("Limit", panelGo, {0, 330}, {300, 56}), "", kLabel + 4, kInkSoft);
        popup->_limitText = Ref<Text>(limitText);
        // Created before the icon, so the turning sparkle stays behind it; both share the centre
        // at y 150.
        GameObject* shine = Element("Shine", panelGo, {0, 150}, {360, 360});
        Picture(shine, Sparkle(), kGold.WithAlpha(0.55f));
        shine->AddComponent<UIRotationPingPong>();
        slot->_icon = Ref<Image>(Picture(Element("Icon", panelGo, {0, 150}, {250, 250}), Circle()));
        slot->_offerBadgeView = Ref<OfferBadgeView>(BuildOfferBadge(panelGo, {290, 260}, {220, 100}));
        auto* description = Label(Element("Description", panelGo, {0, -40}, {780, 110}), "", kBody, kInkSoft, false);
        slot->_slotDescription = Ref<Text>(description);
        slot->_contentLayout = Ref<GameObject>(BuildRewardRow(panelGo, {0, -190}, {800, 130}));
        slot->_buyButton = Ref<BuyButton>(BuildBuyButton(panelGo, {0, -420}, {580, 150}, kButton));
        GameObject* close = Element("CloseButton", panelGo, {370, 530}, {104, 104});
        // Picture switches touches off and the label takes none either, so without this call the
        // close button could not be pressed.
        Picture(close, Circle(), kPanel.WithAlpha(0.85f))->SetRaycastTarget(true);
        Label(Stretched("Label", close), "✕", 48, Color::White());
        popup->_closeButton = Ref<Button>(close->AddComponent<Button>());
    };
    return p;
}

// ---- banners and buttons ----

void BuildBanner(GameObject& root) {
    const Vec2 size{860, 290};
    root.transformAs<RectTransform>()->SetSizeDelta(size);
    // Banner and slot view sit on the same root, and the banner reaches the slot through
    // _slotView.
    auto* banner = root.AddComponent<OfferBanner>();
    auto* view = root.AddComponent<SlotView>();
    banner->_slotView = Ref<SlotView>(view);
    Card(&root, "Background", {0, 0}, size, kPaper);
    // Card names its plate "Background" and the shadow "BackgroundShadow", so this lookup depends
    // on the name passed one line above. Changing one without the other would leave a null child
    // to dereference.
    view->_background = Ref<Image>(root.FindChild("Background")->GetComponent<Image>());
    view->_defaultItemView = LiveOpsTemplates::RewardViewTemplate();
    view->_timerView = Ref<TimerView>(BuildHiddenTimer(&root));
    view->_innerBackground = Ref<Image>(Sliced(Element("Inner", &root, {-322, 0}, {180, 180}), Rounded(), kPaperSlot));
    view->_icon = Ref<Image>(Picture(Element("Icon", &root, {-322, 0}, {148, 148}), Circle()));
    view->_slotName = Ref<Text>(Label(Element("Name", &root, {-60, 96}, {340, 56}), "", kBody, kInk, true, TextAnchor::MiddleLeft));
    // At 420 wide the row holds three reward views, which take 320; a fourth would need 430.
    view->_contentLayout = Ref<GameObject>(BuildRewardRow(&root, {-20, -40}, {420, 130}));
    view->_buyButton = Ref<BuyButton>(BuildBuyButton(&root, {290, -50}, {230, 104}, kLabel + 6));
    view->_offerBadgeView = Ref<OfferBadgeView>(BuildOfferBadge(&root, {300, 86}, {190, 90}));
}

void BuildOfferButton(GameObject& root) {
    root.transformAs<RectTransform>()->SetSizeDelta({180, 210});
    // A clear touch surface over the full 180 by 210, since the pictures and texts on the button
    // take no touches.
    root.AddComponent<Image>()->SetColor(Color::Clear());
    auto* button = root.AddComponent<OfferButton>();
    button->_button = Ref<Button>(root.AddComponent<Button>());
    button->_background = Ref<Image>(Picture(Element("Background", &root, {0, 22}, {150, 150}), Circle(), kPaper));
    button->_icon = Ref<Image>(Picture(Element("Icon", &root, {0, 26}, {112, 112}), Circle()));
    Text* name = Label(Element("Name", &root, {0, -58}, {200, 40}), "", kSmall + 2, kLight);
    Shade(name);
    button->_offerName = Ref<Text>(name);
    // The pill's lower edge is at -115, 10 below the button's own edge. The holder spaces its
    // containers 230 apart for a height of 210, so the pill stays within that gap of 20.
    GameObject* timerGo = Element("Timer", &root, {0, -94}, {170, 42});
    button->_timerBackground = Ref<Image>(Sliced(timerGo, Pill(), kPanel));
    auto* timer = timerGo->AddComponent<TimerView>();
    timer->_timerText = Ref<Text>(Label(Element("Text", timerGo, {0, 0}, {160, 40}), "", kSmall, kGold));
    // The pill and the countdown share one object, so both are hidden and shown together.
    timerGo->SetActive(false);
    button->_timerView = Ref<TimerView>(timer);
}

// For builders that need nothing but the root. The prefab creates an object with a RectTransform,
// which the builders use without a null check.
eng::Prefab Make(const std::string& name, void (*build)(GameObject&)) {
    eng::Prefab p;
    p.name = name;
    p.create = &GameObject::Create<RectTransform>;
    p.build = build;
    return p;
}

GameObject* BuildCanvasObject(const char* name, int order) {
    // Created without a parent, so each canvas is a root object. The sorting order decides what
    // covers what: popups at 450 lie over the shop at 400.
    GameObject* go = GameObject::Create<RectTransform>(name);
    go->AddComponent<Canvas>()->SetSortingOrder(order);
    go->AddComponent<CanvasScaler>();
    go->AddComponent<GraphicRaycaster>();
    return go;
}

// The coin pill: the coin, the amount the player holds ("Amount").
GameObject* BuildCoinPill(GameObject* parent, const std::string& name, Vec2 pos) {
    GameObject* coins = Element(name, parent, pos, {210, 90});
    Sliced(coins, Pill(), kPanel);
    Picture(Element("Icon", coins, {-70, 0}, {76, 76}), Coin());
    auto* amount = coins->AddComponent<InventoryAmountText>();
    // Selects the inventory item whose amount is shown; InventoryAmountText looks it up by this id
    // each time it refreshes.
    amount->_vaviId = "701";
    amount->_text = Ref<Text>(Label(Element("Amount", coins, {26, 0}, {130, 80}), "0", kBody, kLight));
    return coins;
}

// The scrolling sections and the loading view over `root`, which carries the window.
ShopWindow* BuildShopBody(GameObject* root, GameObject* area, float top, float bottom) {
    // The window component goes on `root` but the scroll area goes under `area`, so the caller can
    // keep the content inside a smaller region than the background.
    auto* window = root->AddComponent<ShopWindow>();
    GameObject* scrollGo = GameObject::Create<RectTransform>("Scroll", area);
    // Frees `top` units at the upper edge and leaves the lower edge in place: with 200, the area
    // is 200 shorter and its centre moves down by 100.
    scrollGo->transformAs<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -top / 2}, {0, -top});
    scrollGo->AddComponent<Image>()->SetColor(Color::Clear());
    auto* scroll = scrollGo->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    GameObject* viewport = Stretched("Viewport", scrollGo);
    // The mask needs a graphic to define its shape; the white image serves for that and is itself
    // kept from being drawn.
    viewport->AddComponent<Image>()->SetColor(Color::White());
    viewport->AddComponent<Mask>()->SetShowMaskGraphic(false);
    scroll->SetViewport(viewport->transformAs<RectTransform>());
    GameObject* content = GameObject::Create<RectTransform>("Content", viewport);
    // Anchored and pivoted at the top edge, so the content grows downwards as sections are added
    // and the first one stays at the top.
    content->transformAs<RectTransform>()->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({20, 20, 10, static_cast<int>(bottom)});
    column->SetSpacing(16);
    column->SetChildControlWidth(true);
    // Heights come from each child's preferred size, and the fitter below then sizes the content
    // to their sum. Turning either off would leave the scroll range wrong.
    column->SetChildControlHeight(true);
    column->SetChildForceExpandWidth(true);
    column->SetChildForceExpandHeight(false);
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    window->_contentCanvasGroup = Ref<CanvasGroup>(content->AddComponent<CanvasGroup>());
    scroll->SetContent(content->transformAs<RectTransform>());
    window->_scroll = Ref<ScrollRect>(scroll);
    window->_content = Ref<GameObject>(content);

    // Placed beside the scroll area instead of inside it, so the notice is neither masked nor
    // moved by scrolling.
    GameObject* loading = Element("Loading", area, {0, 0}, {800, 100});
    Label(loading, "加载中…", kBody, kLight);
    window->_contentLoadingContainer = Ref<GameObject>(loading);
    // Stored as prefabs, from which the window can make as many headers and sections as its
    // configuration needs.
    window->_shopSectionHeader = LiveOpsTemplates::SectionHeaderTemplate();
    window->_shopSectionPrefab = LiveOpsTemplates::SectionTemplate();
    return window;
}

ShopWindow* BuildShopWindow(GameObject* canvas) {
    GameObject* root = Stretched("ShopWindow", canvas);
    root->AddComponent<Image>()->SetColor(kBackground);  // takes the touches behind it
    // The coloured root fills the whole screen, edges included, while everything to read or press
    // goes into this inset child.
    GameObject* safe = Stretched("Safe", root);
    safe->AddComponent<LiveOpsSafeArea>();
    // The 200 left free at the top must equal the height of the header built below, or the
    // sections would run under it or leave a gap.
    ShopWindow* window = BuildShopBody(root, safe, 200, 60);

    GameObject* header = GameObject::Create<RectTransform>("Header", safe);
    header->transformAs<RectTransform>()->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200});
    // The configured plate brings its colour.
    Image* plate = Sliced(Element("Plate", header, {0, -10}, {620, 130}), Rounded(), Color::White());
    // Replaces the centred placement Element gave: the plate ends up 560 by 130, hanging 30 below
    // the header's top edge.
    plate->gameObject().transformAs<RectTransform>()->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -30}, {560, 130});
    window->_headerBackground = Ref<Image>(plate);
    Text* title = Label(Stretched("Title", &plate->gameObject()), "", kTitle, kInk);
    window->_header = Ref<Text>(title);
    GameObject* coins = BuildCoinPill(header, "Coins", {0, 0});
    // Moves the pill from the centre to the header's top left corner, so it keeps its margin of 28
    // on any screen width.
    coins->transformAs<RectTransform>()->Set({0, 1}, {0, 1}, {0, 1}, {28, -40}, {210, 90});
    GameObject* close = GameObject::Create<RectTransform>("CloseButton", header);
    close->transformAs<RectTransform>()->Set({1, 1}, {1, 1}, {1, 1}, {-28, -36}, {116, 116});
    Picture(close, Circle(), kPanelLight)->SetRaycastTarget(true);
    Label(Stretched("Label", close), "✕", 56, kLight);
    close->AddComponent<Button>();
    close->AddComponent<CloseShopButton>();
    // The window begins hidden; its canvas stays active.
    root->SetActive(false);
    return window;
}

} // namespace

namespace LiveOpsTemplates {

// These three return a fresh description on each call and create no objects, so builders can call
// them freely while filling a view.
eng::Prefab RewardViewTemplate() { return Make("RewardView", &BuildRewardView); }
eng::Prefab SectionHeaderTemplate() { return Make("ShopSectionHeader", &BuildSectionHeader); }
eng::Prefab SectionTemplate() { return Make("ShopSection", &BuildSection); }

// The names are the keys the client registers the templates under, so renaming one breaks
// configurations that refer to it. Several names share a builder, and the popups differ in nothing
// but their ribbon.
std::vector<eng::Prefab> All() {
    return {
        Make("ShopSlot_Default", &BuildDefaultSlot),
        Make("ShopSlot_Wide", &BuildWideSlot),
        Make("ShopSlot_Offer", &BuildOfferSlot),
        Make("ShopSlot_PassOffer", &BuildOfferSlot),
        PopupTemplate("Popup_DailyOffer", "今日特惠"),
        PopupTemplate("Popup_StarterOffer", "限时特惠"),
        PopupTemplate("Popup_HintOffer", "破案利器"),
        PopupTemplate("Popup_NoAdsOffer", "清净一整天"),
        PopupTemplate("Popup_PassOffer", "本月畅玩"),
        Make("OfferBanner_Default", &BuildBanner),
        Make("OfferBanner_Hint", &BuildBanner),
        Make("OfferButton_Default", &BuildOfferButton),
    };
}

void Register(sdk::liveops::Client& client) {
    for (eng::Prefab& p : All()) {
        // Copied before the call because the prefab is moved in the same argument list, where
        // reading p.name could come after the move.
        std::string name = p.name;
        client.RegisterTemplate(std::move(name), std::move(p));
    }
}

OfferPopupContainer* BuildOfferPopupHost() {
    // Declared first so that the scope covers every object created in this function; the other
    // public builders of live objects do the same.
    Engine::BuildScope scope(Engine::Current());
    GameObject* popupCanvas = BuildCanvasObject("OfferPopupCanvas", 450);
    GameObject* containerGo = Stretched("OfferPopupContainer", popupCanvas);
    auto* container = containerGo->AddComponent<OfferPopupContainer>();
    // The dimmer is the container's first child, so popups added to the container later lie above
    // it.
    GameObject* dim = Stretched("Dim", containerGo);
    auto* dimImage = dim->AddComponent<Image>();
    dimImage->SetColor(kDim);
    container->background = Ref<Image>(dimImage);
    dim->SetActive(false);
    return container;
}

SceneHosts BuildSceneHosts() {
    Engine::BuildScope scope(Engine::Current());
    SceneHosts hosts;
    GameObject* shopCanvas = BuildCanvasObject("ShopCanvas", 400);
    ShopWindow* window = BuildShopWindow(shopCanvas);
    // The shop component sits on the canvas object, which stays active; on the window's root it
    // would be inactive together with the hidden window.
    hosts.shop = shopCanvas->AddComponent<RemoteShop>();
    hosts.shop->SetShopWindow(window);
    hosts.popupContainer = BuildOfferPopupHost();
    return hosts;
}

ShopWindow* BuildShopWindowOn(GameObject* root, float bottomInset) {
    Engine::BuildScope scope(Engine::Current());
    // Here the given root is both window and scroll area, and no header is built: the top inset is
    // 0 and the window's header references stay unset. An inset of 140 gives a bottom padding of
    // 200.
    ShopWindow* window = BuildShopBody(root, root, 0, 60 + bottomInset);
    // Hides the caller's own object, which has to be activated to show the shop.
    root->SetActive(false);
    return window;
}

GameObject* BuildCoinCount(GameObject* parent, const std::string& name, Vec2 pos) {
    Engine::BuildScope scope(Engine::Current());
    return BuildCoinPill(parent, name, pos);
}

OfferButtonHolder* BuildOfferButtonHolder(GameObject* parent, const std::string& placement, Vec2 pos, int containers) {
    Engine::BuildScope scope(Engine::Current());
    // Each container gets 230 of height: 210 for the button and 20 of gap.
    GameObject* root = Element("OfferButtons_" + placement, parent, pos, {190, 230.f * static_cast<float>(containers)});
    auto* holder = root->AddComponent<OfferButtonHolder>();
    holder->_placementName = placement;
    for (int i = 0; i < containers; ++i) {
        // Spreads the containers evenly around the centre, first one on top. Three of them land at
        // y 230, 0 and -230, and a single one at 0.
        GameObject* c = Element("Container" + std::to_string(i), root,
                                {0, 115.f * static_cast<float>(containers - 1) - 230.f * static_cast<float>(i)}, {180, 210});
        holder->_buttonContainers.emplace_back(c->AddComponent<OfferButtonContainer>());
    }
    return holder;
}

BaseOfferBannerHolder* BuildBannerHolder(GameObject* parent, const std::string& placement, Vec2 pos, Vec2 size,
                                         bool scrolling) {
    Engine::BuildScope scope(Engine::Current());
    // A scrolling holder is 60 taller to make room for the page dots below the banners, so `size`
    // means the banner area alone in both cases.
    GameObject* root = Element("Banner_" + placement, parent, pos, {size.x, size.y + (scrolling ? 60 : 0)});
    GameObject* shown = Stretched("Banners", root);
    if (!scrolling) {
        auto* holder = root->AddComponent<SingleOfferBannerHolder>();
        holder->_placementName = placement;
        holder->_parent = Ref<GameObject>(shown);
        // With a single banner there is no scrolling content, so the shown object is also the
        // place the banner goes into.
        holder->_content = Ref<GameObject>(shown);
        root->SetActive(false);
        return holder;
    }
    auto* holder = root->AddComponent<ScrollOfferBannerHolder>();
    holder->_placementName = placement;
    holder->_parent = Ref<GameObject>(shown);
    // Raised by 30, half of the added 60, so the banners fill the upper part and the free strip
    // lies wholly at the bottom.
    GameObject* scrollGo = Element("Scroll", shown, {0, 30}, size);
    scrollGo->AddComponent<Image>()->SetColor(Color::Clear());
    auto* scroll = scrollGo->AddComponent<ScrollRect>();
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    GameObject* viewport = Stretched("Viewport", scrollGo);
    viewport->AddComponent<Image>()->SetColor(Color::White());
    viewport->AddComponent<Mask>()->SetShowMaskGraphic(false);
    scroll->SetViewport(viewport->transformAs<RectTransform>());
    GameObject* content = GameObject::Create<RectTransform>("Content", viewport);
    // Anchored along the left edge and pivoted there, so the content grows to the right while its
    // height follows the viewport.
    content->transformAs<RectTransform>()->Set({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    auto* row = content->AddComponent<HorizontalLayoutGroup>();
    // Banners keep the size their own template sets; the fitter takes the content's width from
    // their total.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetChildAlignment(TextAnchor::MiddleLeft);
    content->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content->transformAs<RectTransform>());
    holder->_scroll = Ref<ScrollRect>(scroll);
    holder->_layoutGroup = Ref<GameObject>(content);
    auto* snap = scrollGo->AddComponent<BannerScrollSnap>();
    snap->_scroll = Ref<ScrollRect>(scroll);
    holder->_scrollSnap = Ref<BannerScrollSnap>(snap);
    // For banners 290 high the scroll area ends at y -115 and the dots span -121 to -161, inside
    // the holder's lower edge at -175.
    GameObject* marks = Element("Pagination", shown, {0, -size.y / 2 + 4}, {300, 40});
    auto* pagination = marks->AddComponent<ScrollOfferBannerPagination>();
    auto* group = marks->AddComponent<ToggleGroup>();
    // One dot is made for each possible page, 40 apart starting at x -80, so the third one stands
    // in the centre.
    for (int i = 0; i < ScrollOfferBannerHolder::MaxPages; ++i) {
        GameObject* t = Element("Page" + std::to_string(i), marks, {-80.f + 40.f * static_cast<float>(i), 0}, {30, 30});
        Picture(t, Circle(), kPanelLight);
        GameObject* on = Element("On", t, {0, 0}, {30, 30});
        Image* dot = Picture(on, Circle(), kGold);
        auto* toggle = t->AddComponent<Toggle>();
        // The gold dot is the toggle's graphic and covers the plain one while its page is on; the
        // shared group keeps one toggle on at a time.
        toggle->SetGraphic(dot);
        toggle->SetGroup(group);
        pagination->_toggles.emplace_back(toggle);
    }
    holder->_pagination = Ref<ScrollOfferBannerPagination>(pagination);
    // Starts hidden like the single-banner holder, so an empty frame is not shown before there is
    // a banner to put in it.
    root->SetActive(false);
    return holder;
}

} // namespace LiveOpsTemplates
