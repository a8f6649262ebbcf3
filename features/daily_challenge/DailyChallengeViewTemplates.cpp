/*
 * Builds the challenge page and its two popups object by object and stores the parts in the fields
 * of the components that drive them. BuildPage puts a locked and an unlocked branch under one
 * manager; the unlocked one holds the month bar, the calendar grid and the play buttons, with
 * helpers for a cell, a milestone and an arrow. Both popups start from PopupFrame and add their
 * own content. Texts that depend on the date or a price are left empty here and filled later
 * through the stored references.
 */
#include "features/daily_challenge/DailyChallengeViewTemplates.h"

#include <vector>

#include "core/L10NString.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/FeatureViewKit.h"
#include "features/daily_challenge/DailyChallengeBar.h"
#include "features/daily_challenge/DailyChallengeCalendar.h"
#include "features/daily_challenge/DailyChallengeReminderPopup.h"
#include "features/daily_challenge/DailyChallengeUnlockedPopup.h"
#include "features/daily_challenge/MenuDailyChallengeManager.h"
#include "services/GameItemsBalloonView.h"
#include "ui_kit/ExplodeSpawnEffect.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"
#include "ui_kit/SafeArea.h"
#include "ui_kit/SpawnExplodeSpawner.h"

using namespace eng;
namespace KT = KitTemplates;
namespace FV = FeatureViewKit;

namespace DailyChallengeViewTemplates {

namespace {

std::string L(const char* key, const char* zh) { return L10NString(key, zh).LocalizedValue(); }

Sprite Art(const std::string& file, Vec2 size) { return {"sprites/daily_challenge/" + file, size, {}, 100}; }

// Cell faces: a playable day on a light panel, the selected one in gold, a
// locked one dim with its lock, a won one with its crown.
constexpr Color kCellOpen = Color::Hex(0x4A5679);
constexpr Color kCellLocked = Color::Hex(0x2A3247);
constexpr Color kCellWon = Color::Hex(0x3B4663);

// A week takes 7 * 124 + 6 * 10 = 928 of the calendar's 1000 in width, and six rows take 6 * 124 +
// 5 * 10 = 794 of its 980 in height. A larger cell or gap has to stay within both.
constexpr float kCell = 124, kGap = 10;

// Stacks four faces of the same size in one cell, one for each state, and leaves all of them
// inactive. The cell component gets a reference to each face, so changing state means switching
// faces and not recolouring one.
DailyChallengeCalItem* BuildCell(GameObject* grid, int index) {
    const int row = index / 7, col = index % 7;
    const float step = kCell + kGap;
    // Column 3 and the middle between rows 2 and 3 lie at the grid's centre. With a step of 134,
    // index 0 stands at (-402, 335) and index 41, in row 5 and column 6, at (402, -335).
    GameObject* go = KT::Element("Day" + std::to_string(index), grid,
                                 {(col - 3) * step, (2.5f - row) * step}, {kCell, kCell});
    auto* cell = go->AddComponent<DailyChallengeCalItem>();
    // Adds one face with its own day label. Each call appends to the cell's lists, so _dateTexts
    // ends with four labels, in the order Locked, Unlocked, Selected, Won, and _dateButtons with
    // the two of Unlocked and Selected. The day number has to be written to all four labels, as
    // any face may be the one on show.
    auto face = [&](const char* name, Color color, Color textColor, bool button) {
        GameObject* v = KT::Stretched(name, go);
        Image* img = KT::Sliced(v, KitArt::Rounded(), color);
        Text* t = KT::Label(KT::Element("Day", v, {0, 0}, {kCell, kCell}), "", KitArt::kCounterSize, textColor);
        // The label covers the whole face; out of the raycast, it leaves the face's image to be
        // hit.
        t->SetRaycastTarget(false);
        cell->_dateTexts.emplace_back(t);
        if (button) {
            // A button is reached through its image, so the image must be a raycast target. Locked
            // and Won have no button and stay out of the raycast.
            img->SetRaycastTarget(true);
            cell->_dateButtons.emplace_back(v->AddComponent<Button>());
        } else {
            img->SetRaycastTarget(false);
        }
        v->SetActive(false);
        return v;
    };
    GameObject* locked = face("Locked", kCellLocked, KitArt::kLight.WithAlpha(0.45f), false);
    // The lock reaches 34 + 20 = 54 from the centre of a cell whose edge is at 62, which puts it
    // in the lower right corner, 8 from both sides.
    Image* lock = KT::Picture(KT::Element("Lock", locked, {34, -34}, {40, 40}), Art("lock.png", {96, 96}));
    lock->SetRaycastTarget(false);
    cell->_dateLockedGO = locked;
    cell->_dateUnlockedGO = face("Unlocked", kCellOpen, KitArt::kLight, true);
    cell->_dateSelectedGO = face("Selected", KitArt::kGold, KitArt::kInk, true);
    GameObject* won = face("Won", kCellWon, KitArt::kGold, false);
    cell->_dateWonGO = won;
    // The crown carries the day; its number sits small beneath.
    Image* crown = KT::Picture(KT::Element("Crown", won, {0, 12}, {80, 80}), Art("crown.png", {128, 128}));
    crown->SetRaycastTarget(false);
    // The search depends on the name "Day" that the face lambda gives its label, so the two have
    // to change together.
    if (auto* dayRect = won->FindChild("Day")->transformAs<RectTransform>()) {
        // At 44 high and centred on -40 the label runs from -62, the cell's lower edge, up to -18,
        // just over the crown's foot at -28.
        dayRect->SetAnchoredPosition({0, -40});
        dayRect->SetSizeDelta({kCell, 44});
        won->FindChild("Day")->GetComponent<Text>()->SetFontSize(KitArt::kLabelSize);
    }
    return cell;
}

// Builds the node and chest at the end of one stretch of the bar, from `from` wins to `to` wins.
// The component gets the same start width and width per win that place the node here, so the fill
// meets the node only while both come from these arguments.
DailyChallengeBarMilestone* BuildMilestone(GameObject* bar, int index, int from, int to, float startWidth,
                                           float addWidth) {
    const float x = startWidth + addWidth * static_cast<float>(to - from);
    // x is measured from the bar's left end, while the position counts from its centre; the 420 is
    // half of the bar's 840 and has to follow it. The three nodes come out at 315 - 420 = -105,
    // 574 - 420 = 154 and 833 - 420 = 413.
    GameObject* go = KT::Element("Milestone" + std::to_string(index), bar, {x - 420, 0}, {112, 112});
    auto* m = go->AddComponent<DailyChallengeBarMilestone>();
    m->_startValue = from;
    m->_endValue = to;
    m->_startWidth = startWidth;
    m->_addWidth = addWidth;
    m->_nodeInactiveImage = FV::Art("node_off.png", {128, 128});
    m->_nodeActiveImage = FV::Art("node_on.png", {128, 128});
    Image* node = KT::Picture(KT::Element("Node", go, {0, 0}, {84, 84}), m->_nodeInactiveImage);
    // Only the node takes the click for the milestone; the count and the chest are kept out of the
    // raycast.
    node->SetRaycastTarget(true);
    m->_nodeImage = node;
    m->_nodeButton = node->gameObject().AddComponent<Button>();
    Text* count = KT::Label(KT::Element("Count", go, {0, 0}, {84, 60}), std::to_string(to), KitArt::kLabelSize,
                            KitArt::kLight);
    FV::Shadowed(count)->SetRaycastTarget(false);
    m->_nodeText = count;
    Image* chest = KT::Picture(KT::Element("Chest", go, {0, 80}, {100, 88}), KitArt::ChestClosed());
    chest->SetRaycastTarget(false);
    m->_chestImage = chest;
    return m;
}

// The last value makes the root with a RectTransform, which the build step needs at once to set
// the size. The crown is drawn on the root itself, next to the effect component, so both act on
// one object.
Prefab CrownToken() {
    return {"CrownToken",
            [](GameObject& root) {
                root.transformAs<RectTransform>()->SetSizeDelta({110, 110});
                KT::Picture(&root, Art("crown.png", {128, 128}))->SetRaycastTarget(false);
                root.AddComponent<ExplodeSpawnEffect>();
            },
            &GameObject::Create<RectTransform>};
}

// One arrow image serves both directions: `flip` mirrors it with an x scale of -1. The glyph sits
// 4 off the circle's centre, to the left or, when flipped, to the right. Scaling the glyph and not
// the button leaves the clickable circle as it is.
Button* ArrowButton(GameObject* parent, const std::string& name, Vec2 pos, bool flip) {
    GameObject* go = KT::Element(name, parent, pos, {120, 120});
    Image* face = KT::Picture(go, KitArt::Circle(), KitArt::kPanelLight);
    face->SetRaycastTarget(true);
    GameObject* glyph = KT::Element("Glyph", go, {flip ? 4.f : -4.f, 0}, {84, 84});
    KT::Picture(glyph, Art("arrow.png", {96, 96}))->SetRaycastTarget(false);
    if (flip) glyph->transform().SetLocalScale({-1, 1, 1});
    return go->AddComponent<Button>();
}

} // namespace

MenuDailyChallengeManager* BuildPage(GameObject* canvas, float topInset, float bottomInset, const std::string& name) {
    // The scope needs a name to last until the function returns; an unnamed temporary would end on
    // this very line, before anything is built.
    Engine::BuildScope scope(Engine::Current());
    GameObject* page = KT::Stretched(name, canvas);
    auto* manager = page->AddComponent<MenuDailyChallengeManager>();
    // The manager sits on the same object it holds as its menu, so switching the menu off switches
    // off the manager's object too.
    manager->_menuGO = page;
    GameObject* safe = KT::Stretched("Safe", page);
    safe->AddComponent<SafeArea>()->AdjustCanvasScaler = false;
    // The band between the menu's bars, content centred in it.
    GameObject* band = KT::Stretched("Band", safe);
    auto* bandRect = band->transformAs<RectTransform>();
    // The offsets count from the edges of the safe area, up and right being positive: a bottom
    // inset of 200 lifts the lower edge by 200, and a top inset of 150 needs -150 to bring the
    // upper edge down.
    bandRect->SetOffsetMin({0, bottomInset});
    bandRect->SetOffsetMax({0, -topInset});

    // ---- locked ----
    GameObject* locked = KT::Element("Locked", band, {0, 0}, {900, 600});
    GameObject* halo = KT::Element("Halo", locked, {0, 120}, {300, 300});
    KT::Picture(halo, KitArt::Circle(), KitArt::kPanelLight);
    KT::Picture(KT::Element("Icon", halo, {0, 0}, {170, 170}), Art("lock.png", {96, 96}));
    manager->_lockedText = KT::Label(KT::Element("Text", locked, {0, -140}, {860, 160}), "", KitArt::kBodySize,
                                     KitArt::kLight);
    // The unlocked branch fills the same band and is left active, so this one is turned off to
    // keep the two from overlapping.
    locked->SetActive(false);
    manager->_lockedContentGO = locked;

    // ---- unlocked ----
    GameObject* unlocked = KT::Element("Unlocked", band, {0, 0}, {1080, 1500});
    manager->_unlockedContentGO = unlocked;
    FV::Shadowed(KT::Label(KT::Element("Title", unlocked, {0, 715}, {900, 100}), L("UI/daily_challenges.title", "每日挑战"),
                           KitArt::kTitleSize, KitArt::kLight),
                 4);

    // The month bar: the crown on its left, the fill with three chests.
    GameObject* barGo = KT::Element("Bar", unlocked, {50, 530}, {840, 56});
    KT::Sliced(barGo, KitArt::Pill(), KitArt::kPanel)->SetRaycastTarget(false);
    GameObject* fill = GameObject::Create<RectTransform>("Fill", barGo);
    // Anchors and pivot all lie at the middle of the left edge, so a change of width alone makes
    // the fill grow to the right. It starts with no width and is as high as the bar.
    fill->transformAs<RectTransform>()->Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, 56});
    KT::Sliced(fill, KitArt::Pill(), KitArt::kGold)->SetRaycastTarget(false);
    auto* bar = barGo->AddComponent<DailyChallengeBar>();
    bar->_barRectTransform = fill->transformAs<RectTransform>();
    // The bar, centred on 50 and 840 wide, runs from -370 to 470. The halo reaches from -515 to
    // -365 and so laps over the bar's left tip by 5.
    GameObject* crownHalo = KT::Element("CrownHalo", unlocked, {-440, 530}, {150, 150});
    KT::Picture(crownHalo, KitArt::Circle(), KitArt::kPanelLight)->SetRaycastTarget(false);
    GameObject* crown = KT::Element("Crown", crownHalo, {0, 4}, {116, 116});
    KT::Picture(crown, Art("crown.png", {128, 128}))->SetRaycastTarget(false);
    bar->_crownRectTransform = crown->transformAs<RectTransform>();
    // Chests at 7, 14 and 21 wins: 37 a win after a stub as wide as the bar
    // is high, so that one win already shows a whole pill.
    const int ends[] = {7, 14, 21};
    for (int i = 0; i < 3; ++i) {
        // Each stretch starts where the one before it ended: 0 to 7, 7 to 14, 14 to 21.
        const int from = i == 0 ? 0 : ends[i - 1];
        // 56 + 37 * from is the fill's width at the start of the stretch: 56, 315 and 574. The
        // last two equal the end widths of the stretches before them, so the fill crosses a chest
        // without a jump; at 21 wins it is 833 wide, just inside the bar's 840.
        bar->_milestones.emplace_back(BuildMilestone(barGo, i, from, ends[i], 56 + 37.f * from, 37.f));
    }
    GameItemsBalloonView* balloon = GameItemsBalloonView::Build(unlocked, 3, "RewardBalloon");
    balloon->gameObject().transformAs<RectTransform>()->SetAnchoredPosition({0, 640});
    manager->_rewardBalloon = balloon;
    manager->_bar = bar;

    // The calendar: month and arrows, the weekday row, six weeks of cells.
    GameObject* calGo = KT::Element("Calendar", unlocked, {0, -50}, {1000, 980});
    KT::Sliced(calGo, KitArt::Rounded(), KitArt::kPanel)->SetRaycastTarget(false);
    auto* calendar = calGo->AddComponent<DailyChallengeCalendar>();
    calendar->_monthText = FV::Shadowed(
        KT::Label(KT::Element("Month", calGo, {0, 420}, {600, 90}), "", KitArt::kTitleSize - 8, KitArt::kLight));
    calendar->_prevButton = ArrowButton(calGo, "Prev", {-400, 420}, false);
    calendar->_nextButton = ArrowButton(calGo, "Next", {400, 420}, true);
    // The week starts on Sunday, so whatever fills the cells has to count the first day's column
    // from Sunday as well. The row uses the same step as the cells, which keeps each name above
    // its column.
    const char* weekdays[] = {"日", "一", "二", "三", "四", "五", "六"};
    for (int i = 0; i < 7; ++i)
        KT::Label(KT::Element(std::string("Weekday") + std::to_string(i), calGo, {(i - 3) * (kCell + kGap), 335},
                              {kCell, 60}),
                  weekdays[i], KitArt::kLabelSize, KitArt::kSteel.WithAlpha(1), false)
            ->SetRaycastTarget(false);
    GameObject* grid = KT::Element("Grid", calGo, {0, -80}, {7 * kCell + 6 * kGap, 6 * kCell + 5 * kGap});
    // The place in DateItems is the place in the grid, row by row from the top left. The number in
    // a name such as "Day0" is this index and not a day of the month.
    for (int i = 0; i < kCellCount; ++i) calendar->DateItems.emplace_back(BuildCell(grid, i));
    manager->_calendar = calendar;

    // The play buttons of the selected day and the month pass.
    GameObject* buttons = KT::Element("Buttons", unlocked, {0, -650}, {1000, 170});
    manager->_buttonParentTransform = buttons->transformAs<RectTransform>();
    // The three play buttons lie on the same spot and all start hidden, so no more than one should
    // be shown at a time.
    Button* play = KT::RaisedButton(buttons, "PlayButton", "", {0, 0}, {620, 150}, KitArt::kEnergy,
                                    KitArt::kEnergyDark, KitArt::kLight);
    Button* ads = KT::RaisedButton(buttons, "PlayAdsButton", "", {0, 0}, {620, 150}, KitArt::kEnergy,
                                   KitArt::kEnergyDark, KitArt::kLight);
    // "Body/Face" is the path of the face inside what KT::RaisedButton builds; a change of names
    // there has to be followed in each lookup here.
    KT::Picture(KT::Element("Video", ads->gameObject().FindChild("Body/Face"), {-250, 6}, {76, 76}),
                FV::Art("video.png", {128, 128}))
        ->SetRaycastTarget(false);
    Button* coin = KT::RaisedButton(buttons, "PlayCoinButton", "", {0, 0}, {620, 150}, KitArt::kGold,
                                    KitArt::kGoldDark, KitArt::kInk);
    GameObject* price = KT::Element("Price", coin->gameObject().FindChild("Body/Face"), {-230, 6}, {130, 70});
    KT::Picture(KT::Element("Coin", price, {-40, 0}, {56, 56}), KitArt::ItemIcon(GameItemType::Coin))
        ->SetRaycastTarget(false);
    manager->_playCoinCostText = KT::Label(KT::Element("Cost", price, {30, 0}, {90, 60}), "", KitArt::kLabelSize,
                                           KitArt::kInk);
    // Collects the labels in the order play, ads, coin, so that one text can be set on all of
    // them. A label that is not found is left out and not stored as null, so the list holds no
    // empty entries.
    for (Button* b : {play, ads, coin}) {
        b->gameObject().SetActive(false);
        if (GameObject* label = b->gameObject().FindChild("Body/Face/Label"))
            if (Text* t = label->GetComponent<Text>()) manager->_playButtonTexts.emplace_back(t);
    }
    // The price sits left of the label on the paid buttons: the label moves right.
    for (Button* b : {ads, coin})
        if (GameObject* label = b->gameObject().FindChild("Body/Face/Label"))
            label->transformAs<RectTransform>()->SetAnchoredPosition({60, 0});
    manager->_playButton = play;
    manager->_playAdsButton = ads;
    manager->_playCoinButton = coin;
    // The play buttons end at 310 and this one begins at 400 - 85 = 315, so the two stand side by
    // side with a gap of 5. Widening either one makes them overlap.
    Button* pass = KT::RaisedButton(buttons, "PassButton", L("UI/daily_challenges.pass", "月卡"), {400, 0},
                                    {170, 130}, KitArt::kHint, KitArt::kHint, KitArt::kLight);
    manager->_passPriceText =
        KT::Label(KT::Element("Price", &pass->gameObject(), {0, -90}, {170, 40}), "", KitArt::kLabelSize, KitArt::kLight);
    pass->gameObject().SetActive(false);
    manager->_buyPassButton = pass;

    // This layer is a child of the page and not of the safe area, so crowns in flight are not
    // bound to the band. It is also the parent of the spawned tokens, which keeps them out of the
    // calendar's own tree.
    GameObject* flies = KT::Stretched("Flies", page);
    auto* exploder = KT::Element("CrownExploder", flies, {0, 0}, {10, 10})->AddComponent<SpawnExplodeSpawner>();
    exploder->_spawnEffectPrefab = CrownToken();
    exploder->_parentTransform = &flies->transform();
    manager->_crownExploder = exploder;

    page->SetActive(false);
    return manager;
}

namespace {

// What a builder still needs once the frame stands: the panel to hang content on, and the close
// button, which each builder stores in its own popup's _closeButton.
struct PopupParts {
    GameObject* panel = nullptr;
    Button* close = nullptr;
};

// Sets up what both popups share: a root over the whole canvas, the dim, the paper panel and the
// close button. P is deduced from `popup`, so the caller passes an empty pointer of the wanted
// type and gets the new component back in it. P has to offer _canvasGroup and
// _contentRectTransform.
template <class P>
PopupParts PopupFrame(GameObject* canvas, const std::string& name, Vec2 size, P*& popup) {
    GameObject* root = KT::Stretched(name, canvas);
    popup = root->AddComponent<P>();
    popup->_canvasGroup = FV::Group(root);
    // Comes before the panel so that the dim lies behind it.
    FV::Dim(root);
    PopupParts parts;
    parts.panel = FV::PaperPanel(root, {0, 0}, size);
    popup->_contentRectTransform = parts.panel->template transformAs<RectTransform>();
    // Positions count from the panel's centre, so this is 50 in from the top right corner: (400,
    // 450) on a panel of 900 by 1000.
    parts.close = FV::CloseButton(parts.panel, {size.x / 2 - 50, size.y / 2 - 50});
    return parts;
}

// Today's page of a tear-off calendar: the month on a red band, the day large.
void CalendarLeaf(GameObject* parent, Vec2 pos, Ref<Text>& month, Ref<Text>& day) {
    GameObject* leaf = KT::Element("Leaf", parent, pos, {300, 300});
    KT::Sliced(leaf, KitArt::Rounded(), KitArt::kLight);
    // The band covers 60 to 150, flush with the top of the 300 high leaf; the day's label ends at
    // 50, which keeps the large number clear of it.
    GameObject* band = KT::Element("Band", leaf, {0, 105}, {300, 90});
    KT::Sliced(band, KitArt::Rounded(), KitArt::kRed);
    month = KT::Label(KT::Element("Month", band, {0, 0}, {280, 80}), "", KitArt::kBodySize, KitArt::kLight);
    day = KT::Label(KT::Element("Day", leaf, {0, -40}, {280, 180}), "", 140, KitArt::kInk);
}

} // namespace

DailyChallengeUnlockedPopup* BuildUnlockedPopup(GameObject* canvas, const std::string& name) {
    Engine::BuildScope scope(Engine::Current());
    DailyChallengeUnlockedPopup* popup = nullptr;
    PopupParts f = PopupFrame(canvas, name, {900, 1000}, popup);
    popup->_closeButton = f.close;
    KT::Label(KT::Element("Title", f.panel, {0, 400}, {780, 100}), L("UI/daily_challenges.unlocked_title", "每日挑战已开启"),
              KitArt::kTitleSize, KitArt::kInk);
    GameObject* halo = KT::Element("Halo", f.panel, {0, 120}, {340, 340});
    KT::Picture(halo, KitArt::Circle(), KitArt::kPaperSlot);
    KT::Picture(KT::Element("Crown", halo, {0, 8}, {240, 240}), Art("crown.png", {128, 128}));
    KT::Label(KT::Element("Desc", f.panel, {0, -170}, {780, 160}),
              L("UI/daily_challenges.unlocked_desc", "每天一个新案件，赢下一个月的皇冠，开启宝箱！"), KitArt::kBodySize,
              KitArt::kInk, false);
    popup->_button = KT::RaisedButton(f.panel, "PlayButton", L("UI/general.play", "开始"), {0, -380}, {520, 150},
                                      KitArt::kEnergy, KitArt::kEnergyDark, KitArt::kLight);
    popup->ImmediateHide();
    return popup;
}

DailyChallengeReminderPopup* BuildReminderPopup(GameObject* canvas, const std::string& name) {
    Engine::BuildScope scope(Engine::Current());
    DailyChallengeReminderPopup* popup = nullptr;
    PopupParts f = PopupFrame(canvas, name, {900, 1120}, popup);
    popup->_closeButton = f.close;
    KT::Label(KT::Element("Title", f.panel, {0, 460}, {780, 100}), L("UI/daily_challenges.remind_title", "今日挑战"),
              KitArt::kTitleSize, KitArt::kInk);
    CalendarLeaf(f.panel, {0, 170}, popup->_monthText, popup->_dayText);
    GameObject* left = KT::Element("TimeLeft", f.panel, {0, -100}, {600, 80});
    KT::Picture(KT::Element("Clock", left, {-130, 0}, {64, 64}), FV::Art("clock.png", {96, 96}));
    popup->_timeLeftText = KT::Label(KT::Element("Text", left, {50, 0}, {280, 70}), "", KitArt::kBodySize, KitArt::kInk);
    KT::Label(KT::Element("Desc", f.panel, {0, -210}, {780, 100}),
              L("UI/daily_challenges.remind_desc", "今天的案件还没破，快来挑战吧！"), KitArt::kBodySize, KitArt::kInkSoft,
              false);
    // The three buttons share label, place and size, because they are one button to the player and
    // differ in price alone. None is switched off here: ReadDay sets the state of all three before
    // the popup is shown.
    const std::string play = L("UI/general.play", "开始");
    popup->_button = KT::RaisedButton(f.panel, "PlayButton", play, {0, -420}, {520, 150}, KitArt::kEnergy,
                                      KitArt::kEnergyDark, KitArt::kLight);
    Button* ad = KT::RaisedButton(f.panel, "PlayAdsButton", play, {0, -420}, {520, 150}, KitArt::kEnergy,
                                  KitArt::kEnergyDark, KitArt::kLight);
    KT::Picture(KT::Element("Video", ad->gameObject().FindChild("Body/Face"), {-180, 6}, {76, 76}),
                FV::Art("video.png", {128, 128}))
        ->SetRaycastTarget(false);
    popup->_buttonAd = ad;
    Button* coin = KT::RaisedButton(f.panel, "PlayCoinButton", play, {0, -420}, {520, 150}, KitArt::kGold,
                                    KitArt::kGoldDark, KitArt::kInk);
    GameObject* price = KT::Element("Price", coin->gameObject().FindChild("Body/Face"), {-170, 6}, {130, 70});
    KT::Picture(KT::Element("Coin", price, {-40, 0}, {56, 56}), KitArt::ItemIcon(GameItemType::Coin));
    // Stays empty until ReadDay meets a price in coins; for the other prices the whole button is
    // hidden, and the text with it.
    popup->_buttonCointText = KT::Label(KT::Element("Cost", price, {30, 0}, {90, 60}), "", KitArt::kLabelSize, KitArt::kInk);
    popup->_buttonCoin = coin;
    // Makes room for the picture on the left of the label. The shift is 50 against 60 on the page,
    // where the buttons are 620 wide and not 520.
    for (Button* b : {ad, coin})
        if (GameObject* label = b->gameObject().FindChild("Body/Face/Label"))
            label->transformAs<RectTransform>()->SetAnchoredPosition({50, 0});
    popup->ImmediateHide();
    return popup;
}

} // namespace DailyChallengeViewTemplates
