/*
 * Builds the energy counter, the refill popup and the give-up prompt as object trees in code, and
 * stores the parts that change later in the fields of each view component. Those fields are how
 * the components reach their parts, so a part that is rebuilt or moved must be assigned again
 * here. Parts that share a place, such as the two titles or the refill and full groups, are all
 * created here and then switched by activity. Both popups are hidden as the last step before they
 * are returned.
 */
#include "features/energy/EnergyViewTemplates.h"

#include "core/L10NString.h"
#include "engine/core/Engine.h"
#include "features/FeatureViewKit.h"
#include "features/energy/EnergyCurrencyView.h"
#include "features/energy/EnergyUsePrompt.h"
#include "features/energy/RefillEnergyPopup.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"

using namespace eng;
namespace KT = KitTemplates;
namespace FV = FeatureViewKit;

namespace {

// Looks the text up at build time and hands the labels a plain string without its key, so nothing
// in these builders can translate a view again once it exists.
std::string L(const char* key, const char* zh) { return L10NString(key, zh).LocalizedValue(); }

Sprite Bolt() { return FV::Art("energy.png", {128, 128}); }

// A picture and a bold text side by side, centred as a pair at `pos`.
Text* IconAndText(GameObject* parent, const std::string& name, const Sprite& icon, float iconSize, Vec2 pos,
                  float width, const std::string& text, float size, Color color) {
    // Positions count from the parent's centre. With a width of 300 and an icon of 64, the icon is
    // centred at -118 and covers -150 to -86; the text is centred at 38 with a width of 224 and
    // covers -74 to 150, which leaves a gap of 12.
    GameObject* row = KT::Element(name, parent, pos, {width, iconSize});
    KT::Picture(KT::Element("Icon", row, {-width / 2 + iconSize / 2, 0}, {iconSize, iconSize}), icon);
    Text* label = KT::Label(KT::Element("Text", row, {iconSize / 2 + 6, 0}, {width - iconSize - 12, iconSize}), text,
                            size, color, true, TextAnchor::MiddleLeft);
    // The text box can be narrow: a width of 220 with an icon of 84 leaves 124. Overflow lets a
    // longer text run past the box on one line instead of wrapping.
    label->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    return label;
}

} // namespace

namespace EnergyViewTemplates {

EnergyCurrencyView* BuildEnergyCurrencyView(GameObject* parent, Vec2 pos, const std::string& name) {
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = KT::TopLeft(name, parent, pos, {300, 100});
    // An invisible image over the whole 300 x 100 area is what receives the press. The rim and
    // back opt out of raycasts, so they do not compete with it.
    auto* hit = root->AddComponent<Image>();
    hit->SetColor(Color::Clear());
    auto* button = root->AddComponent<Button>();
    button->SetTransition(Selectable::Transition::None);
    // The rim is 268 x 92 and the back inside it 260 x 84, so 4 units of rim show on each side as
    // a border.
    GameObject* rim = KT::Element("Rim", root, {20, 0}, {268, 92});
    KT::Sliced(rim, KitArt::Pill(), Color::Hex(0x4A5680))->SetRaycastTarget(false);
    GameObject* back = KT::Element("Back", rim, {0, 0}, {260, 84});
    KT::Sliced(back, KitArt::Pill(), Color::Hex(0x1B2233))->SetRaycastTarget(false);

    // The icon is larger than the bar on purpose of layout: 116 wide around -96, it reaches -154,
    // 4 units beyond the root's left edge at -150. Quantity and infinity are its children, so they
    // move and scale with it.
    GameObject* icon = KT::Element("Icon", root, {-96, 2}, {116, 116});
    KT::Picture(icon, Bolt());
    Text* qty = FV::Shadowed(KT::Label(KT::Element("Qty", icon, {2, -4}, {116, 90}), "0", KitArt::kCounterSize,
                                       KitArt::kLight));
    qty->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    GameObject* infinity = KT::Element("Infinity", icon, {0, -2}, {84, 84});
    Image* infinityImage = KT::Picture(infinity, FV::Art("infinity.png", {128, 128}));
    // The infinity mark covers nearly the same spot as the quantity, so it starts inactive and a
    // new counter shows the number.
    infinity->SetActive(false);

    Text* duration = KT::Label(KT::Element("Duration", root, {46, 0}, {190, 84}), "", KitArt::kLabelSize + 6,
                               KitArt::kLight);
    duration->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    Text* full = KT::Label(KT::Element("Full", root, {46, 0}, {190, 84}), L("UI/general.full_mark", "已满"),
                           KitArt::kLabelSize + 6, KitArt::kEnergy);
    // The full mark and the duration use the same rectangle, so they must not be visible together.
    // The duration starts active but empty.
    full->gameObject().SetActive(false);

    auto* view = root->AddComponent<EnergyCurrencyView>();
    view->_canvasGroup = FV::Group(root);
    view->_iconRectTransform = icon->transformAs<RectTransform>();
    view->_infinityIcon = infinityImage;
    view->_qtyText = qty;
    view->_durationText = duration;
    view->_fullText = full;
    view->_button = button;
    view->_isAutoManage = true;
    return view;
}

RefillEnergyPopup* BuildRefillEnergyPopup(GameObject* canvas, int lifeIcons, const std::string& name) {
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = KT::Stretched(name, canvas);
    auto* popup = root->AddComponent<RefillEnergyPopup>();
    popup->_canvasGroup = FV::Group(root);
    popup->_showAnimType = AnimType::ScaleUp;
    // The dim belongs to the root and not to the content, so moving or scaling the content
    // rectangle leaves the dim in place.
    FV::Dim(root);
    GameObject* content = KT::Element("Content", root, {0, 0}, {920, 1000});
    popup->_contentRectTransform = content->transformAs<RectTransform>();
    GameObject* panel = FV::PaperPanel(content, {0, 0}, {900, 980});

    // Both titles sit at the same place and both are active after the build. SetTitleActive leaves
    // one of them on at each UpdateView, which runs before every show.
    popup->_refillTitleText =
        KT::Element("RefillTitle", panel, {0, 400}, {700, 100});
    KT::Label(popup->_refillTitleText.Get(), L("UI/energy.refill_title", "补充体力"), KitArt::kTitleSize, KitArt::kInk);
    popup->_depletedTitleText = KT::Element("DepletedTitle", panel, {0, 400}, {700, 100});
    KT::Label(popup->_depletedTitleText.Get(), L("UI/tip.no_energy_title", "体力不足"), KitArt::kTitleSize,
              KitArt::kRed);
    // The panel's half size is 450 x 490, so the button's centre lies 45 units in from the right
    // and top edges.
    popup->_closeButton = FV::CloseButton(panel, {405, 445});

    // The row of lives on a dark tray, each in its socket.
    GameObject* lives = KT::Element("Lives", panel, {0, 230}, {800, 190});
    KT::Sliced(lives, KitArt::Rounded(), KitArt::kPanel)->SetRaycastTarget(false);
    const int count = std::max(lifeIcons, 0);
    // Icons stand at most 150 apart and closer when the row is long. Five give 740 / 5 = 148, four
    // would give 185 and are held to 150. The zero case avoids a division by zero.
    const float step = count > 0 ? std::min(150.f, 740.f / static_cast<float>(count)) : 0;
    for (int i = 0; i < count; ++i) {
        // Centres the row on the tray: with five icons and a step of 148 the positions are -296,
        // -148, 0, 148 and 296.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * step;
        GameObject* slot = KT::Element("Life" + std::to_string(i + 1), lives, {x, 0}, {134, 134});
        KT::Picture(slot, KitArt::Circle(), KitArt::kBackground);
        GameObject* image = KT::Element("Life", slot, {0, 0}, {118, 118});
        Image* life = KT::Picture(image, Bolt());
        GameObject* cooldown = KT::Element("Cooldown", slot, {42, -42}, {56, 56});
        KT::Picture(cooldown, FV::Art("clock.png", {96, 96}));
        // Hidden by scale and left active, because LifeIcon also drives this mark through its
        // scale.
        cooldown->transform().SetLocalScale({0, 0, 0});
        auto* icon = slot->AddComponent<LifeIcon>();
        icon->_lifeImage = life;
        icon->_cooldownGO = cooldown;
        // The popup lights icons by their index here, so they must be added from left to right.
        // Object names count from 1, so index 0 is "Life1".
        popup->_lifeIcons.emplace_back(icon);
    }

    // Everything that makes sense only below the maximum goes into this group, so that one switch
    // hides it. The titles, the lives and the close button stay outside and remain visible when
    // energy is full.
    GameObject* refill = KT::Stretched("RefillGroup", panel);
    popup->_refillGroupGO = refill;
    KT::Label(KT::Element("NextLabel", refill, {0, 70}, {700, 60}), L("UI/energy.next_refill", "下次恢复"),
              KitArt::kBodySize, KitArt::kInkSoft, false);
    popup->_refillDurationText = IconAndText(refill, "Duration", FV::Art("clock.png", {96, 96}), 64, {0, 6}, 300,
                                             "", KitArt::kBodySize + 4, KitArt::kInk);

    // The button's own caption is empty because two icon and text pairs go on its face instead.
    // The face is found by the path "Body/Face", so a change to the children of a raised button
    // must keep that path or change it here too.
    Button* coin = KT::RaisedButton(refill, "CoinButton", "", {0, -150}, {660, 140}, KitArt::kGold,
                                    KitArt::kGoldDark, KitArt::kInk);
    KT::ShowsDisabled(*coin);
    GameObject* coinFace = coin->gameObject().FindChild("Body/Face");
    popup->_coinQtyText = IconAndText(coinFace, "Qty", Bolt(), 84, {-150, 0}, 220, "+1", KitArt::kButtonSize,
                                      KitArt::kInk);
    // The price on a darker chip, so the gold coin stands out of the gold face.
    GameObject* chip = KT::Element("PriceChip", coinFace, {140, 0}, {250, 100});
    KT::Sliced(chip, KitArt::Pill(), {0.35f, 0.2f, 0, 0.18f})->SetRaycastTarget(false);
    // The price stays empty until UpdateView writes it, since the pay option arrives only with
    // SetupView. The pair covers 40 to 260 and so lies within the chip, which covers 15 to 265.
    popup->_coinPriceText = IconAndText(coinFace, "Price", KitArt::ItemIcon(GameItemType::Coin), 76, {150, 0}, 220,
                                        "", KitArt::kButtonSize, KitArt::kInk);
    popup->_actionCoinButton = coin;

    Button* ad = KT::RaisedButton(refill, "AdButton", "", {0, -330}, {660, 140}, KitArt::kEnergy,
                                  KitArt::kEnergyDark, KitArt::kLight);
    KT::ShowsDisabled(*ad);
    // The returned label is not kept: its caption is fixed, unlike the coin button's texts, which
    // the popup rewrites.
    IconAndText(ad->gameObject().FindChild("Body/Face"), "Label", FV::Art("video.png", {128, 128}), 84, {0, 0}, 360,
                L("UI/energy.refill_all", "补满体力"), KitArt::kButtonSize, KitArt::kLight);
    popup->_actionAdButton = ad;

    GameObject* fullGroup = KT::Stretched("FullGroup", panel);
    popup->_fullGroupGO = fullGroup;
    KT::Label(KT::Element("Text", fullGroup, {0, -60}, {760, 100}), L("UI/energy.full", "体力已满"),
              KitArt::kTitleSize - 4, KitArt::kEnergyDark);
    KT::Label(KT::Element("Hint", fullGroup, {0, -170}, {760, 80}),
              L("UI/energy.full_hint", "快去闯关吧！"), KitArt::kBodySize, KitArt::kInkSoft, false);
    fullGroup->SetActive(false);

    // Must come after the button fields are set, because hiding also disables the three buttons
    // through those fields. The next show enables them again.
    popup->ImmediateHide();
    return popup;
}

// Follows the refill popup's order: fields first, hiding last. The cost is written out in the
// texts and no reference to them is kept, so another amount per loss means changing "-1" and the
// description here.
EnergyUsePrompt* BuildEnergyUsePrompt(GameObject* canvas, const std::string& name) {
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = KT::Stretched(name, canvas);
    auto* prompt = root->AddComponent<EnergyUsePrompt>();
    prompt->_canvasGroup = FV::Group(root);
    FV::Dim(root);
    GameObject* content = KT::Element("Content", root, {0, 0}, {860, 820});
    prompt->_contentRectTransform = content->transformAs<RectTransform>();
    GameObject* panel = FV::PaperPanel(content, {0, 0}, {840, 800});
    KT::Label(KT::Element("Title", panel, {0, 300}, {760, 100}), L("UI/energy.give_up_title", "放弃本关？"),
              KitArt::kTitleSize, KitArt::kInk);
    // What it costs: one energy.
    GameObject* cost = KT::Element("Cost", panel, {0, 150}, {170, 170});
    KT::Picture(cost, KitArt::Circle(), KitArt::kPanel);
    KT::Picture(KT::Element("Icon", cost, {0, 0}, {130, 130}), Bolt());
    FV::Shadowed(KT::Label(KT::Element("Amount", cost, {58, -56}, {110, 70}), "-1", KitArt::kButtonSize,
                           KitArt::kRed));
    KT::Label(KT::Element("Text", panel, {0, 0}, {740, 90}), L("UI/energy.give_up_desc", "放弃会消耗 1 点体力"),
              KitArt::kBodySize, KitArt::kInkSoft, false);
    prompt->_actionButton = KT::RaisedButton(panel, "ActionButton", L("UI/energy.give_up", "放弃"), {0, -150},
                                             {520, 140}, KitArt::kRed, Color::Hex(0xA93237), KitArt::kLight);
    prompt->_closeButton = KT::RaisedButton(panel, "CloseButton", L("UI/energy.keep_playing", "继续"), {0, -310},
                                            {520, 130}, KitArt::kEnergy, KitArt::kEnergyDark, KitArt::kLight);
    prompt->ImmediateHide();
    return prompt;
}

} // namespace EnergyViewTemplates
