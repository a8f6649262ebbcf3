/*
 * Builds both streak popups and the ladder's pieces in code and stores the created parts in the
 * public links that the popup classes work through. Each popup builder opens a build scope, puts
 * the popup on a stretched object, has PopupPanel make the frame, fills the panel and hides the
 * popup last. Nodes and lines are not made here: their build functions travel inside the prefabs,
 * which the popup base instantiates when it first builds its ladder. Some object names are
 * load-bearing, as the shields are looked up by name.
 */
#include "features/streak/StreakViewTemplates.h"

#include "core/L10NString.h"
#include "engine/core/Engine.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "features/FeatureViewKit.h"
#include "features/streak/PerfectStreakOfferPopup.h"
#include "features/streak/PerfectStreakProgressPopup.h"
#include "features/streak/PerfectStreakWidgets.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"

using namespace eng;
namespace KT = KitTemplates;
namespace FV = FeatureViewKit;

namespace {

// Resolves the text at the time of the call, so the labels receive a finished string.
std::string L(const char* key, const char* zh) { return L10NString(key, zh).LocalizedValue(); }

constexpr float kNode = 96;
// Shared by the nodes, the lines and the ladder columns of both popups, so that their left edges
// line up.
constexpr float kLadderWidth = 560;

Sprite Shield() { return {"sprites/items/shield.png", {128, 128}, {}, 100}; }

void BuildNode(GameObject& root) {
    root.transformAs<RectTransform>()->SetSizeDelta({kLadderWidth, kNode});
    auto* layout = root.AddComponent<LayoutElement>();
    layout->SetPreferredWidth(kLadderWidth);
    layout->SetPreferredHeight(kNode);
    // The circle's centre lies 70 in from the left edge, -560 / 2 + 70 = -210. BuildLine puts its
    // rail at the same 70, so the two must change together for the circles to stay on the rail.
    const float x = -kLadderWidth / 2 + 70;
    GameObject* circle = KT::Element("Circle", &root, {x, 0}, {kNode, kNode});
    Image* image = KT::Picture(circle, FV::Art("node_off.png", {128, 128}));
    Text* count = FV::Shadowed(KT::Label(KT::Stretched("Count", circle), "", KitArt::kBodySize, KitArt::kLight), 2);
    // The reward: its items on a balloon beside the node.
    GameObject* balloon = KT::Element("Balloon", &root, {x + 250, 0}, {340, 92});
    KT::Sliced(balloon, FV::Art("balloon.png", {144, 104}, 36), Color::White())->SetRaycastTarget(false);
    // Added before the loop, which stores its views in it.
    auto* node = root.AddComponent<PerfectStreakNode>();
    // Two views per node, centred at -60 and 90 on the balloon. SetRewards fills only existing
    // views, so a milestone's third reward item would not appear.
    for (int i = 0; i < 2; ++i) {
        GameObject* item = KT::Element("Item" + std::to_string(i + 1), balloon, {-60.f + 150 * i, 0}, {150, 80});
        Image* icon = KT::Picture(KT::Element("Icon", item, {-40, 0}, {64, 64}), KitArt::ItemIcon(GameItemType::Coin));
        Text* amount = KT::Label(KT::Element("Amount", item, {30, 0}, {90, 70}), "", KitArt::kLabelSize,
                                 KitArt::kInk, true, TextAnchor::MiddleLeft);
        amount->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
        auto* view = item->AddComponent<GameItemView>();
        view->SetParts(icon, amount);
        node->_rewardViews.emplace_back(view);
    }
    node->_image = image;
    node->_activeSprite = FV::Art("node_on.png", {128, 128});
    node->_inactiveSprite = FV::Art("node_off.png", {128, 128});
    node->_countText = count;
    node->_rewardBalloon = balloon;
}

void BuildLine(GameObject& root) {
    root.transformAs<RectTransform>()->SetSizeDelta({kLadderWidth, 40});
    auto* layout = root.AddComponent<LayoutElement>();
    layout->SetPreferredWidth(kLadderWidth);
    // Only a starting height; SetupLine replaces both it and the size with the height for the
    // line's wins.
    layout->SetPreferredHeight(40);
    // A rail from node to node, filled from below as the streak climbs.
    GameObject* rail = GameObject::Create<RectTransform>("Rail", &root);
    rail->transformAs<RectTransform>()->Set({0, 0}, {0, 1}, {0.5f, 0.5f}, {70, 0}, {22, 16});
    KT::Sliced(rail, KitArt::Pill(), KitArt::kPanelLight)->SetRaycastTarget(false);
    GameObject* fill = KT::Stretched("Fill", rail);
    KT::Sliced(fill, KitArt::Pill(), KitArt::kGold)->SetRaycastTarget(false);
    auto* slider = rail->AddComponent<Slider>();
    // The slider is a display only; without a transition its disabled state does not tint the
    // rail.
    slider->SetInteractable(false);
    slider->SetTransition(Selectable::Transition::None);
    slider->SetDirection(Slider::Direction::BottomToTop);
    slider->SetFillRect(fill->transformAs<RectTransform>());
    auto* line = root.AddComponent<PerfectStreakLine>();
    line->_slider = slider;
}

// The ladder, node 0 at the bottom.
GameObject* Ladder(GameObject* parent, Vec2 pos, Vec2 size) {
    GameObject* ladder = KT::Element("Ladder", parent, pos, size);
    auto* column = ladder->AddComponent<VerticalLayoutGroup>();
    column->SetChildAlignment(TextAnchor::LowerCenter);
    // The popup base adds node 0 first, and a vertical group puts its first child on top, so the
    // order has to be reversed.
    column->SetReverseArrangement(true);
    column->SetChildForceExpandWidth(false);
    // Spare height must not be shared out among the children, or a line's length would no longer
    // match its wins.
    column->SetChildForceExpandHeight(false);
    // Neighbours overlap by 8. With 5 wins between them, two node centres lie 48 + 200 + 48 - 16 =
    // 280 apart.
    column->SetSpacing(-8);
    return ladder;
}

// The dim, the content and its paper panel of `popup`, made on its object.
GameObject* PopupPanel(::Popup* popup, Vec2 size) {
    GameObject* root = &popup->gameObject();
    popup->_canvasGroup = FV::Group(root);
    popup->_showAnimType = AnimType::ScaleUp;
    FV::Dim(root);
    // Leaves a margin of 10 on each side of the panel: 920 by 1700 gives a content of 940 by 1720.
    GameObject* content = KT::Element("Content", root, {0, 0}, {size.x + 20, size.y + 20});
    popup->_contentRectTransform = content->transformAs<RectTransform>();
    return FV::PaperPanel(content, {0, 0}, size);
}

Text* Timer(GameObject* parent, Vec2 pos) {
    GameObject* row = KT::Element("TimerRow", parent, pos, {520, 80});
    KT::Sliced(row, KitArt::Pill(), KitArt::kPanel)->SetRaycastTarget(false);
    KT::Picture(KT::Element("Clock", row, {-200, 0}, {60, 60}), FV::Art("clock.png", {96, 96}));
    // Starts empty; the popup writes the time into it at every show and tick.
    return KT::Label(KT::Element("Timer", row, {30, 0}, {380, 70}), "", KitArt::kBodySize, KitArt::kLight);
}

// A shield with its count under it.
Text* ShieldView(GameObject* parent, const std::string& name, Vec2 pos, float size) {
    GameObject* view = KT::Element(name, parent, pos, {size, size});
    KT::Picture(view, Shield());
    // Everything scales with `size`: at 120 the count sits 38.4 to the right of and below the
    // centre, in text of size 36.
    Text* count = FV::Shadowed(KT::Label(KT::Element("Count", view, {size * 0.32f, -size * 0.32f}, {size, size / 2}),
                                         "x0", size * 0.3f, KitArt::kLight),
                               3);
    // Lets a longer count run past its box instead of wrapping.
    count->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    return count;
}

} // namespace

namespace StreakViewTemplates {

// The root is created with a RectTransform because BuildNode sizes it through one in its first
// statement.
Prefab NodePrefab() { return {"Node", [](GameObject& root) { BuildNode(root); }, &GameObject::Create<RectTransform>}; }
Prefab LinePrefab() { return {"Line", [](GameObject& root) { BuildLine(root); }, &GameObject::Create<RectTransform>}; }

PerfectStreakOfferPopup* BuildPerfectStreakOfferPopup(GameObject* canvas, const std::string& name) {
    Engine::BuildScope scope(Engine::Current());
    auto* popup = KT::Stretched(name, canvas)->AddComponent<PerfectStreakOfferPopup>();
    GameObject* panel = PopupPanel(popup, {920, 1700});
    KT::Label(KT::Element("Title", panel, {0, 760}, {760, 100}), L("UI/streak.title", "完美连胜"),
              KitArt::kTitleSize, KitArt::kInk);
    KT::Label(KT::Element("Subtitle", panel, {0, 670}, {820, 70}),
              L("UI/streak.offer_desc", "连续过关不出错，登上奖励阶梯！"), KitArt::kBodySize, KitArt::kInkSoft, false);
    popup->_closeButton = FV::CloseButton(panel, {415, 805});
    GameObject* ladder = Ladder(panel, {0, 30}, {kLadderWidth, 1180});
    // BuildLadder returns early without this link, and the ladder would stay empty.
    popup->_nodesParent = ladder->transformAs<RectTransform>();
    popup->_nodePrefab = NodePrefab();
    popup->_linePrefab = LinePrefab();
    popup->_timerText = Timer(panel, {0, -620});
    popup->_joinButton = KT::RaisedButton(panel, "JoinButton", L("UI/streak.join", "参加"), {0, -745}, {520, 130},
                                          KitArt::kGold, KitArt::kGoldDark, KitArt::kInk);
    popup->ImmediateHide();
    return popup;
}

PerfectStreakProgressPopup* BuildPerfectStreakProgressPopup(GameObject* canvas, const std::string& name) {
    Engine::BuildScope scope(Engine::Current());
    auto* popup = KT::Stretched(name, canvas)->AddComponent<PerfectStreakProgressPopup>();
    GameObject* panel = PopupPanel(popup, {920, 1700});
    KT::Label(KT::Element("Title", panel, {0, 760}, {760, 100}), L("UI/streak.title", "完美连胜"),
              KitArt::kTitleSize, KitArt::kInk);
    popup->_closeButton = FV::CloseButton(panel, {415, 805});

    // Holds what the intro has to hide, as StartIntro switches this one object off: shield row,
    // ladder, timer and hint. The title stays visible on the panel, and the close button, also on
    // the panel, is scaled away separately.
    GameObject* content = KT::Stretched("Content", panel);
    popup->_contentGO = content;
    GameObject* shieldRow = KT::Element("ShieldRow", content, {0, 640}, {520, 110});
    KT::Sliced(shieldRow, KitArt::Pill(), KitArt::kPaperSlot)->SetRaycastTarget(false);
    KT::Label(KT::Element("Label", shieldRow, {60, 0}, {340, 90}), L("UI/streak.shields", "护盾"), KitArt::kBodySize,
              KitArt::kInk, true, TextAnchor::MiddleLeft);
    popup->_shieldTexts.emplace_back(ShieldView(content, "Shield", {-160, 640}, 120));
    // ShieldView returns the count text, not the shield, so the shield is found again by the name
    // given just above.
    popup->_contentShieldView = content->FindChild("Shield")->transformAs<RectTransform>();
    GameObject* ladder = Ladder(content, {0, 20}, {kLadderWidth, 1120});
    popup->_nodesParent = ladder->transformAs<RectTransform>();
    popup->_nodePrefab = NodePrefab();
    popup->_linePrefab = LinePrefab();
    popup->_timerText = Timer(content, {0, -620});
    KT::Label(KT::Element("Hint", content, {0, -730}, {820, 70}),
              L("UI/streak.progress_desc", "出错时护盾会替你保住连胜"), KitArt::kLabelSize + 4, KitArt::kInkSoft,
              false);

    // The intro: the shield large, what it does, then the button.
    GameObject* intro = KT::Stretched("Intro", panel);
    // The group lets AnimateFinishIntro fade the whole intro at once, the shield and button
    // included.
    popup->_introGroup = FV::Group(intro);
    // An invisible mark with no picture: StartIntro copies its place and its scale to the shield,
    // which then measures 120 * 2.6 = 312 across. It shares the shield's parent, so the local
    // position is the one copied.
    GameObject* ref = KT::Element("ShieldRef", intro, {0, 330}, {120, 120});
    ref->transform().SetLocalScale({2.6f, 2.6f, 1});
    popup->_introShieldRef = ref->transformAs<RectTransform>();
    // Goes into the same list as the content's count, so ShowShields updates both together.
    popup->_shieldTexts.emplace_back(ShieldView(intro, "Shield", {0, 330}, 120));
    popup->_introShieldView = intro->FindChild("Shield")->transformAs<RectTransform>();
    const char* texts[][2] = {{"UI/streak.intro_1", "参加活动就送你 2 个护盾"},
                              {"UI/streak.intro_2", "出错时会消耗 1 个护盾，连胜不中断"},
                              {"UI/streak.intro_3", "护盾用完后出错，连胜将重新开始"}};
    // The order here is the order of fading in, and the rows lie at -30, -140 and -250. The count
    // of 3 has to match the table above.
    for (int i = 0; i < 3; ++i) {
        GameObject* t = KT::Element("Text" + std::to_string(i + 1), intro, {0, -30.f - 110 * i}, {820, 100});
        KT::Label(t, L(texts[i][0], texts[i][1]), KitArt::kBodySize, KitArt::kInk, false);
        // A group for each text, so that StartIntro can fade them one after another.
        popup->_introTexts.emplace_back(FV::Group(t));
    }
    Button* introButton = KT::RaisedButton(intro, "IntroButton", L("UI/streak.intro_ok", "知道了"), {0, -500},
                                           {480, 130}, KitArt::kGold, KitArt::kGoldDark, KitArt::kInk);
    // The button stands on screen not interactable until the last text has faded in.
    KT::ShowsDisabled(*introButton);
    popup->_introButton = introButton;
    // Inactive from the start, so IsIntroPlaying reads false before the first show.
    intro->SetActive(false);
    popup->ImmediateHide();
    return popup;
}

} // namespace StreakViewTemplates
