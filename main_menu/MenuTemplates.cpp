#include "main_menu/MenuTemplates.h"

#include "core/L10NString.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "main_menu/DeleteProgressButton.h"
#include "main_menu/LanguagePopup.h"
#include "main_menu/MainMenuTab.h"
#include "main_menu/MenuArt.h"
#include "main_menu/MenuStandInPage.h"
#include "main_menu/NoAdsCurrencyView.h"
#include "main_menu/NotEnoughHammerPopup.h"
#include "main_menu/SettingPopup.h"
#include "ui_kit/CurrencyView.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"
#include "ui_kit/SafeArea.h"
#include "ui_kit/TipPopup.h"

using namespace eng;
namespace K = KitTemplates;

namespace MenuTemplates {

namespace {

// Looks the text up at the moment of building and returns a plain string, so a label made from it
// does not follow a later change of language by itself.
std::string T(const char* key, const char* fallback) { return L10NString(key, fallback).LocalizedValue(); }

// Scales red, green and blue and keeps the alpha: a channel of 0.5 becomes 0.36 at the default
// factor.
constexpr Color Darker(Color c, float by = 0.72f) { return {c.r * by, c.g * by, c.b * by, c.a}; }

CanvasGroup* Group(GameObject* go) { return go->GetOrAddComponent<CanvasGroup>(); }

// For decoration: with raycasts off it lets a tap through to whatever lies behind it. The language
// rows, which are buttons themselves, call K::Sliced directly instead.
Image* Plain(GameObject* go, Color c) {
    Image* img = K::Sliced(go, KitArt::Rounded(), c);
    img->SetRaycastTarget(false);
    return img;
}

Image* Icon(GameObject* parent, const std::string& name, const Sprite& sprite, Vec2 pos, float size) {
    return K::Picture(K::Element(name, parent, pos, {size, size}), sprite);
}

// A label anchored at its left edge, `pos` being that edge's middle.
Text* LeftLabel(GameObject* parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size,
                float fontSize, Color color, bool bold = true) {
    // An element is placed by its centre, so half the width is added: a left edge at -270 and a
    // width of 300 give a centre at -120.
    GameObject* go = K::Element(name, parent, {pos.x + size.x / 2, pos.y}, size);
    Text* t = K::Label(go, text, fontSize, color, bold, TextAnchor::MiddleLeft);
    // Text longer than the box runs on to the right instead of wrapping to a second line.
    t->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    return t;
}

// The popups' frame: a full-screen dim that takes the touches meant for the
// screen below, the content the show animation scales, and on it a paper
// panel with a soft shadow, its title and the round close button.
struct PopupFrame {
    GameObject* root = nullptr;
    GameObject* content = nullptr;
    GameObject* panel = nullptr;
    Button* close = nullptr;
};

// The popup comes back through `popup` because the return value is the frame. P needs the three
// fields set here: canvas group, animation type and content transform. The caller still has to set
// the close button and hide the popup.
template <class P>
PopupFrame Frame(GameObject* canvas, const std::string& name, Vec2 size, const std::string& title, P*& popup) {
    PopupFrame f;
    f.root = K::Stretched(name, canvas);
    popup = f.root->AddComponent<P>();
    popup->_canvasGroup = Group(f.root);
    popup->_showAnimType = AnimType::ScaleUp;
    // Made before the content, so it is drawn behind it.
    K::Stretched("Dim", f.root)->AddComponent<Image>()->SetColor(KitArt::kDim);
    f.content = K::Element("Content", f.root, {0, 0}, size + Vec2{80, 80});
    popup->_contentRectTransform = f.content->transformAs<RectTransform>();
    // The shadow is 35 larger than the panel on each side and dropped by 14, so it shows 49 below
    // the panel and 21 above.
    GameObject* shadow = K::Element("PanelShadow", f.content, {0, -14}, size + Vec2{70, 70});
    K::Sliced(shadow, KitArt::SoftShadow(), Color::White())->SetRaycastTarget(false);
    f.panel = K::Element("Panel", f.content, {0, 0}, size);
    K::Sliced(f.panel, KitArt::Rounded(), KitArt::kPaper);
    // The width leaves 120 free on each side. The close button reaches 100 in from the right edge,
    // so a title within its box stays clear of it.
    K::Label(K::Element("Title", f.panel, {0, size.y / 2 - 90}, {size.x - 240, 100}), title, KitArt::kTitleSize,
             KitArt::kInk);
    // The centre lies 48 in from the corner and the radius is 52, so the button overhangs the
    // panel by 4 at the top and right.
    GameObject* close = K::Element("CloseButton", f.panel, {size.x / 2 - 48, size.y / 2 - 48}, {104, 104});
    Image* closeImage = K::Picture(close, KitArt::Circle(), KitArt::kRed);
    // The circle is the button's hit area, so it has to take raycasts.
    closeImage->SetRaycastTarget(true);
    f.close = close->AddComponent<Button>();
    K::Label(K::Stretched("Label", close), "×", 70, Color::White());
    return f;
}

// A row of the settings on the paper's darker tone: its glyph and its name.
GameObject* SettingRow(GameObject* panel, const std::string& name, const Sprite& glyph, const std::string& label,
                       float y) {
    // The glyph and the name fill the left part, from -388 to 30 in a row that ends at 410; the
    // caller puts its control in the rest.
    GameObject* row = K::Element(name + "Row", panel, {0, y}, {820, 150});
    Plain(row, KitArt::kPaperSlot);
    Icon(row, "Icon", glyph, {-340, 0}, 96);
    LeftLabel(row, "Label", label, {-270, 0}, {300, 90}, KitArt::kBodySize + 2, KitArt::kInk);
    return row;
}

// Not a template value of anything: the confirmation is the kit's tip popup,
// made where the deletion asks for it.
GameObject* CreateConfirmPopup(std::string name, GameObject* parent) {
    return &K::BuildTipPopup(parent, name)->gameObject();
}

// What it confirms cannot be undone: its button is red.
void PaintConfirmPopup(GameObject& root) {
    const std::pair<const char*, Color> parts[] = {{"Content/Panel/ActionButton/Body/Lip", Darker(KitArt::kRed)},
                                                   {"Content/Panel/ActionButton/Body/Face", KitArt::kRed}};
    // The paths start at the popup's root. A part that is not found is skipped without a sign, so
    // renaming one in the kit would leave it in its usual colour.
    for (const auto& [path, color] : parts)
        if (GameObject* go = root.FindChild(path))
            if (Image* img = go->GetComponent<Image>()) img->SetColor(color);
}

} // namespace

GameObject* SafePanel(const std::string& name, GameObject* parent) {
    GameObject* go = K::Stretched(name, parent);
    // The canvas keeps the reference scale: the safe part is smaller, its content is not.
    go->AddComponent<SafeArea>()->AdjustCanvasScaler = false;
    return go;
}

Button* OutlinedButton(GameObject* parent, const std::string& name, const std::string& label, Vec2 pos, Vec2 size,
                       Color accent) {
    Button* button = K::RaisedButton(parent, name, label, pos, size, KitArt::kPaper, Darker(accent), accent);
    GameObject* body = button->gameObject().FindChild("Body");
    // Ten larger each way, it leaves a rim of 5 round the face. A new child goes last, over the
    // face, which is why it is moved down afterwards.
    GameObject* outline = K::Element("Outline", body, {0, 0}, size + Vec2{10, 10});
    Plain(outline, accent);
    outline->transform().SetSiblingIndex(1);  // over the lip, under the face
    // The face's shine would smear the outline's colour over paper.
    if (GameObject* shine = body->FindChild("Face/Shine")) shine->SetActive(false);
    return button;
}

// ---- the top bar ----

TopBar BuildTopBar(GameObject* safe) {
    Engine::BuildScope scope(Engine::Current());
    TopBar bar;
    bar.root = GameObject::Create<RectTransform>("TopBar", safe);
    // Anchored to both top corners with its pivot at the top: a width of 0 means the parent's full
    // width, and the bar hangs down by its height.
    bar.root->transformAs<RectTransform>()->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kTopBarHeight});
    // A soft band behind the counters, reaching up behind a notch.
    GameObject* band = GameObject::Create<RectTransform>("Band", bar.root);
    // Stretched over the bar with the pivot at the bottom, so the extra 400 all goes upwards: 560
    // high in total, level with the bar's lower edge.
    band->transformAs<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, 400});
    auto* bandImage = band->AddComponent<Image>();
    bandImage->SetColor(KitArt::kPanel.WithAlpha(0.55f));
    // Otherwise the band would take the touches across the whole strip it covers.
    bandImage->SetRaycastTarget(false);

    // The counters step by 320: 30, 350 and, for the no-ads counter below, 670.
    bar.coins = K::BuildCurrencyView(bar.root, "CoinCounter", GameItemType::Coin, {30, 30});
    bar.hammers = K::BuildCurrencyView(bar.root, "HammerCounter", GameItemType::Hammer, {350, 30});
    // The whole counter takes the tap that opens the shop.
    GameObject* coinGo = &bar.coins->gameObject();
    // The clear image draws nothing but gives the button a surface to be tapped on. With nothing
    // visible to tint, the button needs no transition.
    coinGo->AddComponent<Image>()->SetColor(Color::Clear());
    auto* coinButton = coinGo->AddComponent<Button>();
    coinButton->SetTransition(Selectable::Transition::None);
    bar.coins->_button = coinButton;
    // A plus on the coin counter says it leads to more.
    GameObject* plus = K::Element("Plus", coinGo, {124, 0}, {52, 52});
    K::Picture(plus, KitArt::Circle(), KitArt::kEnergy);
    K::Label(K::Stretched("Label", plus), "+", 46, Color::White());

    // The no-ads counter: the menu switches it off and keeps it so.
    GameObject* noAdsGo = K::TopLeft("NoAdsCounter", bar.root, {670, 30}, {230, 100});
    Plain(K::Element("Back", noAdsGo, {10, 0}, {210, 84}), Color::Hex(0x1B2233));
    auto* noAds = noAdsGo->AddComponent<NoAdsCurrencyView>();
    noAds->_canvasGroup = Group(noAdsGo);
    noAds->_iconImage = Icon(noAdsGo, "Icon", {"sprites/items/noads.png", {128, 128}, {}, 100}, {-80, 0}, 96);
    // This text and the next share one box: the view's Show switches one on and the other off. It
    // starts empty, so the two do not overlap before the first update.
    noAds->_durationText = K::Label(K::Element("Duration", noAdsGo, {40, 0}, {150, 84}), "", KitArt::kLabelSize,
                                    KitArt::kLight);
    noAds->_inactiveText = K::Label(K::Element("Inactive", noAdsGo, {40, 0}, {150, 84}), T("UI/menu.no_ads", "免广告"),
                                    KitArt::kLabelSize, KitArt::kLight);
    bar.noAds = noAds;

    Button* setting = K::RaisedButton(bar.root, "SettingButton", "", {0, 0}, {116, 116}, KitArt::kSteel,
                                      KitArt::kSteelDark, KitArt::kLight);
    // Built at the centre, then anchored to the top right corner. Half its width plus 30 leaves a
    // margin of 30 on the right; 80 down is the middle of the 160-high bar and of a counter 100
    // high that starts at 30.
    setting->rectTransform().Set({1, 1}, {1, 1}, {0.5f, 0.5f}, {-30 - 58, -30 - 50}, {116, 116});
    GameObject* face = setting->gameObject().FindChild("Body/Face");
    // A picture button: the shine's band would cross its picture.
    if (GameObject* shine = face->FindChild("Shine")) shine->SetActive(false);
    Icon(face, "Icon", MenuArt::Gear(), {0, 0}, 92);
    bar.settingButton = setting;
    return bar;
}

// ---- the tab bar ----

MainMenuTab* BuildTabBar(GameObject* safe, const std::vector<TabSpec>& tabs) {
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = GameObject::Create<RectTransform>("TabBar", safe);
    root->transformAs<RectTransform>()->Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kTabBarHeight});
    // The panel reaches down behind the home bar; its top corners round off.
    GameObject* panel = GameObject::Create<RectTransform>("Panel", root);
    // The mirror of the top bar's band: with the pivot at the top, the extra 400 all goes down
    // past the bar's lower edge.
    panel->transformAs<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 400});
    Plain(panel, KitArt::kPanel);
    GameObject* edge = GameObject::Create<RectTransform>("Edge", panel);
    // Shorter than the panel by 24 at each end, which keeps the line off the rounded corners.
    edge->transformAs<RectTransform>()->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-48, 4});
    Plain(edge, KitArt::kPanelLight);
    // Raised a little, the tab bar casts its shadow on the page above it.
    GameObject* shade = GameObject::Create<RectTransform>("Shadow", root);
    // Reaches from 30 below the bar's top edge to 40 above it, and 30 past each side.
    shade->transformAs<RectTransform>()->Set({0, 1}, {1, 1}, {0.5f, 0}, {0, -30}, {60, 70});
    K::Sliced(shade, KitArt::SoftShadow(), Color::White().WithAlpha(0.7f))->SetRaycastTarget(false);
    // Made after the panel but moved to the first place, so the panel covers its lower part.
    shade->transform().SetSiblingIndex(0);

    auto* tab = root->AddComponent<MainMenuTab>();
    int visible = 0;
    // Counted ahead of the loop, since the width of each item depends on the total.
    for (const TabSpec& entry : tabs) visible += entry.visible ? 1 : 0;
    // With four visible items each is 270 wide. The 1 stands in when none is visible, to avoid
    // dividing by zero.
    const float width = 1080.f / static_cast<float>(visible > 0 ? visible : 1);
    int slot = 0;
    for (const TabSpec& entry : tabs) {
        // The slot moves on for visible items alone, so a hidden one leaves no gap. Four visible
        // items have their centres at -405, -135, 135 and 405.
        const float x = entry.visible ? -540 + width * (static_cast<float>(slot++) + 0.5f) : 0;
        GameObject* itemGo = K::Element(entry.name, root, {x, 0}, {width, kTabBarHeight});
        // Makes the whole slot tappable and not just the icon.
        auto* hit = itemGo->AddComponent<Image>();
        hit->SetColor(Color::Clear());
        auto* button = itemGo->AddComponent<Button>();
        button->SetTransition(Selectable::Transition::None);
        auto* item = itemGo->AddComponent<MainMenuTabItem>();
        item->_contentType = entry.type;
        item->_button = button;

        // Twelve taller than the bar and raised by 14, it stands 20 above the bar's top edge and
        // ends 8 short of its bottom.
        GameObject* back = K::Element("ActiveBackground", itemGo, {0, 14}, {width - 16, kTabBarHeight + 12});
        Plain(back, KitArt::kPanelLight);
        CanvasGroup* backGroup = Group(back);
        backGroup->SetBlocksRaycasts(false);
        item->_activeBackgroundCanvasGroup = backGroup;

        // Makes an empty rectangle that records a pose for the icon. It has the same parent as the
        // icon, so their positions can be compared directly.
        auto reference = [&](const char* name, Vec2 pos, float size) {
            GameObject* go = K::Element(name, itemGo, pos, {size, size});
            return go->transformAs<RectTransform>();
        };
        item->_iconInactiveRef = reference("IconInactiveRef", {0, 0}, 124);
        item->_iconActiveRef = reference("IconActiveRef", {0, 34}, 150);
        // Starts in the inactive pose: centred, at 124. The active pose is 34 higher and 150 in
        // size.
        Image* icon = Icon(itemGo, "Icon", entry.icon, {0, 0}, 124);
        item->_iconRectTransform = &icon->rectTransform();
        Text* label = K::Label(K::Element("Name", itemGo, {0, -68}, {width, 56}), entry.label, KitArt::kLabelSize,
                               KitArt::kGold);
        label->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
        auto* labelShadow = label->gameObject().AddComponent<Shadow>();
        labelShadow->SetEffectDistance({0, -3});
        labelShadow->SetEffectColor({0, 0, 0, 0.45f});
        item->_nameText = label;
        // A child of the icon, so it follows when the icon moves or scales. It overhangs the
        // icon's corner by 6 each way.
        GameObject* dot = K::Element("Notif", &icon->gameObject(), {48, 48}, {40, 40});
        K::Picture(dot, KitArt::Circle(), KitArt::kRed);
        dot->SetActive(false);
        item->_notifGO = dot;
        itemGo->SetActive(entry.visible);
        // Hidden items are registered too, so the bar still has an item for their page.
        tab->_items.emplace_back(item);
    }
    return tab;
}

// ---- pages ----

MenuStandInPage* BuildStandInPage(GameObject* canvas, const std::string& name, MainMenuContentType type,
                                  const Sprite& icon, const std::string& title) {
    Engine::BuildScope scope(Engine::Current());
    GameObject* page = K::Stretched(name, canvas);
    GameObject* safe = SafePanel("Safe", page);
    GameObject* body = K::Element("Body", safe, {0, 40}, {900, 760});
    GameObject* halo = K::Element("Halo", body, {0, 150}, {380, 380});
    K::Picture(halo, KitArt::Circle(), KitArt::kPanelLight);
    Icon(halo, "Icon", icon, {0, 6}, 250);
    K::Label(K::Element("Title", body, {0, -120}, {860, 100}), title, KitArt::kTitleSize, KitArt::kLight);
    K::Label(K::Element("Text", body, {0, -220}, {860, 70}), T("UI/menu.coming_soon", "敬请期待"), KitArt::kBodySize,
             KitArt::kSteel.WithAlpha(1), false);
    auto* stand = page->AddComponent<MenuStandInPage>();
    stand->_contentType = type;
    // The page is its own menu object: switching it on or off is also what IsContentActive reads.
    // The lists of extra and disabled objects stay empty.
    stand->_menuGO = page;
    page->SetActive(false);
    return stand;
}

// ---- popups ----

SettingPopup* BuildSettingPopup(GameObject* canvas) {
    Engine::BuildScope scope(Engine::Current());
    SettingPopup* popup = nullptr;
    PopupFrame f = Frame(canvas, "SettingPopup", {900, 1220}, T("UI/setting.title", "设置"), popup);
    popup->_closeButton = f.close;
    // A switch shows its state in its word and in the rounded border round it.
    popup->_enabledBorderColor = KitArt::kEnergy;
    popup->_disabledBorderColor = Color::Hex(0xB9B2A6);
    // The fields come in by reference, so the same steps fill those of the sound row and those of
    // the haptic row.
    auto toggle = [&](const std::string& name, const Sprite& glyph, const std::string& label, float y,
                      Ref<Button>& button, Ref<Image>& border, Ref<Text>& state) {
        GameObject* row = SettingRow(f.panel, name, glyph, label, y);
        const Vec2 size{230, 100};
        // Made before the button, so it lies under it. It shows 9 at each side, 6 above and 18
        // below, which leaves room for the button's lip.
        GameObject* ring = K::Element(name + "Border", row, {250, -2}, size + Vec2{18, 24});
        border = Plain(ring, popup->_enabledBorderColor);
        // Built in the on state, so that the word agrees with the border's colour.
        Button* b = K::RaisedButton(row, name + "Button", popup->GetOnOffText(true), {250, 4}, size, KitArt::kSteel,
                                    KitArt::kSteelDark, KitArt::kLight);
        button = b;
        state = b->gameObject().FindChild("Body/Face/Label")->GetComponent<Text>();
    };
    toggle("Sound", MenuArt::Sound(), T("UI/setting.sound", "声音"), 355, popup->_soundButton,
           popup->_soundButtonBorder, popup->_soundStateText);
    toggle("Haptic", MenuArt::Vibrate(), T("UI/setting.haptic", "振动"), 185, popup->_hapticButton,
           popup->_hapticButtonBorder, popup->_hapticStateText);

    // The rows sit at 355, 185 and 15: steps of 170 for rows 150 high, a gap of 20.
    GameObject* languageRow = SettingRow(f.panel, "Language", MenuArt::Language(), T("UI/setting.language", "语言"), 15);
    // No label of its own: the flag, the code and the chevron are laid on its face instead. The
    // flag ends at -70 and the code starts at -56.
    Button* language = OutlinedButton(languageRow, "LanguageButton", "", {200, 4}, {340, 100}, KitArt::kSteel);
    GameObject* face = language->gameObject().FindChild("Body/Face");
    popup->_languageImage = K::Picture(K::Element("Flag", face, {-112, 0}, {84, 56}), MenuArt::FlagZh());
    popup->_languageCode = LeftLabel(face, "Code", "", {-56, 0}, {190, 80}, KitArt::kBodySize, KitArt::kInk);
    Icon(face, "Chevron", MenuArt::Chevron(), {136, 0}, 52);
    popup->_languageButton = language;

    // This button and the next are 390 wide at -205 and 205, with 20 between them: together 800,
    // the width of the delete button below.
    popup->_restorePurchaseButton = K::RaisedButton(f.panel, "RestorePurchaseButton",
                                                    T("UI/setting.restore_purchase", "恢复购买"), {-205, -170},
                                                    {390, 120}, KitArt::kSteel, KitArt::kSteelDark, KitArt::kLight);
    popup->_privacyButton = K::RaisedButton(f.panel, "PrivacyButton", T("UI/setting.privacy", "隐私政策"), {205, -170},
                                            {390, 120}, KitArt::kSteel, KitArt::kSteelDark, KitArt::kLight);
    Button* remove = OutlinedButton(f.panel, "DeleteProgressButton", T("UI/setting.delete_progress", "删除进度"),
                                    {0, -335}, {800, 120}, KitArt::kRed);
    // Regular: the bold of its dense first character runs its strokes together.
    remove->gameObject().FindChild("Body/Face/Label")->GetComponent<Text>()->SetBold(false);
    auto* deleteProgress = remove->gameObject().AddComponent<DeleteProgressButton>();
    deleteProgress->_settingPopup = popup;
    deleteProgress->_button = remove;
    // A name and two functions rather than an object, so nothing of the confirmation is built
    // along with the settings.
    deleteProgress->_tipPopupPrefab = {"DeleteProgressConfirm", &PaintConfirmPopup, &CreateConfirmPopup};
    popup->_deleteProgressButton = deleteProgress;

    Text* version = K::Label(K::Element("VersionText", f.panel, {0, -500}, {780, 100}), "", KitArt::kLabelSize,
                             KitArt::kInkSoft, false);
    // Lets a text of several lines run past the box instead of being cut off.
    version->SetVerticalOverflow(Text::VerticalWrap::Overflow);
    popup->_versionText = version;
    popup->ImmediateHide();
    return popup;
}

LanguagePopup* BuildLanguagePopup(GameObject* canvas) {
    Engine::BuildScope scope(Engine::Current());
    LanguagePopup* popup = nullptr;
    PopupFrame f = Frame(canvas, "LanguagePopup", {840, 620}, T("UI/language.title", "选择语言"), popup);
    popup->_closeButton = f.close;
    // `name` becomes the row's object name, while `code` is the text the player sees. That text is
    // written in its own language and not looked up, so it reads the same whatever language is
    // set.
    struct Entry {
        SystemLanguage language;
        const char* name;
        const char* code;
        Sprite flag;
    };
    const Entry entries[] = {{SystemLanguage::Chinese, "Chinese", "中文", MenuArt::FlagZh()},
                             {SystemLanguage::English, "English", "English", MenuArt::FlagEn()}};
    // Rows are 160 high and 200 apart, at 40 and -160. A third would be centred at -360, below the
    // panel's edge at -310, so adding a language means a taller panel too.
    float y = 40;
    for (const Entry& e : entries) {
        GameObject* row = K::Element(e.name, f.panel, {0, y}, {740, 160});
        K::Sliced(row, KitArt::Rounded(), KitArt::kPaperSlot);
        auto* button = row->AddComponent<Button>();
        button->SetTransition(Selectable::Transition::None);
        auto* item = row->AddComponent<LanguageItem>();
        item->_language = e.language;
        item->_button = button;
        item->_flagImage = K::Picture(K::Element("Flag", row, {-250, 0}, {150, 100}), e.flag);
        item->_languageCode = LeftLabel(row, "Code", e.code, {-140, 0}, {360, 90}, KitArt::kBodySize + 2, KitArt::kInk);
        GameObject* mark = K::Element("Selected", row, {280, 0}, {84, 84});
        K::Picture(mark, MenuArt::Check());
        // Starts off; the item holds the mark so that it can be switched on for the chosen
        // language.
        mark->SetActive(false);
        item->_selectedImage = mark;
        popup->_languageItems.emplace_back(item);
        y -= 200;
    }
    popup->ImmediateHide();
    return popup;
}

NotEnoughHammerPopup* BuildRequestPlayPopup(GameObject* canvas) {
    Engine::BuildScope scope(Engine::Current());
    NotEnoughHammerPopup* popup = nullptr;
    // The title is empty, and so is the button's label further down, whose text part is handed to
    // the popup to be filled in.
    PopupFrame f = Frame(canvas, "RequestPlayPopup", {820, 560}, "", popup);
    popup->_closeButton = f.close;
    K::Picture(K::Element("Icon", f.panel, {0, 80}, {180, 180}), KitArt::ItemIcon(GameItemType::Hammer));
    Button* play = K::RaisedButton(f.panel, "PlayButton", "", {0, -160}, {460, 140}, KitArt::kEnergy,
                                   KitArt::kEnergyDark, KitArt::kLight);
    popup->_button = play;
    popup->_buttonText = play->gameObject().FindChild("Body/Face/Label")->GetComponent<Text>();
    popup->ImmediateHide();
    return popup;
}

} // namespace MenuTemplates
