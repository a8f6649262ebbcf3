/*
 * Builds trees of UI objects in code and returns the component that a caller drives, its part
 * pointers already filled in. Small builders place a child rectangle or put one graphic on it, and
 * the larger ones stack these from back to front, so the order of creation decides what covers
 * what. The popup and counter builders add their main component to the root first and set its
 * fields as the parts appear, inside one build scope. The chest is tied together by event names:
 * ChestController lists them on its states, and ChestLook turns them into tweens and picture
 * swaps.
 */
#include "ui_kit/KitTemplates.h"

#include <optional>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "services/GameItemView.h"
#include "ui_kit/ButtonShine.h"
#include "ui_kit/CurrencyView.h"
#include "ui_kit/Floater.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/PurchaseSuccessPopup.h"
#include "ui_kit/RewardPopup.h"
#include "ui_kit/Rotator.h"
#include "ui_kit/SafeArea.h"
#include "ui_kit/ScaleTweener.h"
#include "ui_kit/SpawnExplodeSpawner.h"
#include "ui_kit/TipPopup.h"
#include "ui_kit/Twitcher.h"

using namespace eng;

namespace {

// The chest's look for the animator's events: a wiggle now and then while it
// waits, a shake when it is opened, then the lid pops up. Only the kit's own
// chest picture has an open one; another screen's picture (a piggy bank) just
// pops. The picture shown before opening comes back with the next "Idle".
class ChestLook : public Component, public AnimationEventHandler {
public:
    Ref<Image> image;

    // The names must match the events in ChestController; an unknown name does nothing.
    void OnAnimationEvent(const std::string& name) override {
        Image* img = image.Get();
        // The exchange empties closed_ as it hands the picture back, so later "Idle" events leave
        // the image alone until the chest is opened again.
        if (name == "Idle" && img && closed_) img->SetSprite(std::exchange(closed_, std::nullopt));
        // Strength only on z, so the picture rocks in its own plane.
        if (name == "Wiggle") tween::ShakeRotation(&transform(), 0.45f, {0, 0, 6}, 8, 0, true);
        // Lasts 0.7 s, the time at which ChestController raises "Open", so the shake ends as the
        // lid pops.
        if (name == "Shake") tween::ShakeRotation(&transform(), 0.7f, {0, 0, 9}, 14, 30, false);
        if (name == "Open") {
            // The test also protects closed_: on a second "Open" the picture is no longer the
            // closed one, so the saved sprite is not overwritten by the open one.
            if (img && img->sprite() && img->sprite()->path == KitArt::ChestClosed().path) {
                closed_ = img->sprite();
                img->SetSprite(KitArt::ChestOpen());
            }
            tween::PunchScale(&transform(), {0.18f, 0.18f, 0}, 0.35f, 6, 0.6f);
        }
    }

private:
    // Holds a sprite only between an "Open" that swapped the picture and the next "Idle".
    std::optional<Sprite> closed_;
};

// Grows and fades in whenever its object is switched on (the opening glow).
class PopIn : public UiBehaviour {
public:
    // May be empty; then only the scale is animated.
    Ref<CanvasGroup> group;

protected:
    void OnEnable() override {
        // Reset on each enable, because the last run left the scale at 1 and there would be
        // nothing to grow from. OutBack swings a little past 1 before it settles.
        transform().SetLocalScale({0.6f, 0.6f, 1});
        tween::Scale(&transform(), 1.f, 0.45f).SetEase(Ease::OutBack);
        if (CanvasGroup* g = group.Get()) {
            g->SetAlpha(0);
            tween::Fade(g, 1, 0.3f).SetEase(Ease::Linear);
        }
    }
};

// Filled from the "TipPopup" template before any object is made, then copied onto the popup by
// BuildTipPopup.
struct TipPopupValues {
    AnimType _showAnimType = AnimType::ScaleUp;
    std::vector<TipTemplateData> _templatesData;
    void Read(JsonReader& r) {
        r.Read("_showAnimType", _showAnimType);
        r.Read("_templatesData", _templatesData);
    }
};

// Asking again for the same object gives the same group, not a second one.
CanvasGroup* Group(GameObject* go) { return go->GetOrAddComponent<CanvasGroup>(); }

// Full-screen dimming that also takes the touches meant for the screen below.
void Dim(GameObject* root) {
    // The image keeps its raycasts, unlike the decorative ones here. Callers add the dim before
    // the content, or it would cover the content and take its touches.
    auto* dim = KitTemplates::Stretched("Dim", root)->AddComponent<Image>();
    dim->SetColor(KitArt::kDim);
}

// A paper panel with a soft shadow under it.
GameObject* PaperPanel(GameObject* parent, Vec2 pos, Vec2 size) {
    // The shadow is a sibling made before the panel, so it lies underneath. It is 70 larger, 35 on
    // each side, and 14 lower: an 880 x 800 panel at (0, -20) gets a 950 x 870 shadow at (0, -34).
    GameObject* shadow = KitTemplates::Element("PanelShadow", parent, {pos.x, pos.y - 14}, {size.x + 70, size.y + 70});
    KitTemplates::Sliced(shadow, KitArt::SoftShadow(), Color::White())->SetRaycastTarget(false);
    GameObject* panel = KitTemplates::Element("Panel", parent, pos, size);
    KitTemplates::Sliced(panel, KitArt::Rounded(), KitArt::kPaper);
    return panel;
}

GameObject* Counters(GameObject* root) {
    // A layer of its own, so that SafeArea acts on the counters and not on the dim, which has to
    // reach the screen's edges.
    GameObject* counters = KitTemplates::Stretched("Counters", root);
    counters->AddComponent<SafeArea>();
    return counters;
}

// An item view on a slot of the paper's darker tone: the icon over the amount.
GameItemView* ItemSlotOnto(GameObject& root) {
    // Needed when the root comes from a prefab, as in the purchase popup; through ItemSlot it
    // already has this size.
    root.transformAs<RectTransform>()->SetSizeDelta({190, 220});
    KitTemplates::Sliced(KitTemplates::Stretched("Slot", &root), KitArt::Rounded(), KitArt::kPaperSlot)
        ->SetRaycastTarget(false);
    GameObject* iconGo = KitTemplates::Element("Icon", &root, {0, 26}, {124, 124});
    Image* icon = KitTemplates::Picture(iconGo, KitArt::ItemIcon(GameItemType::Coin));
    GameObject* amountGo = KitTemplates::Element("Amount", &root, {0, -68}, {190, 64});
    Text* amount = KitTemplates::Label(amountGo, "", KitArt::kBodySize + 2, KitArt::kInk);
    // A long amount runs past the 190 units of its box instead of wrapping to a second line.
    amount->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    auto* view = root.AddComponent<GameItemView>();
    view->SetParts(icon, amount);
    return view;
}

// The position does not matter, since the row's layout group places the slot.
GameItemView* ItemSlot(GameObject* parent, const std::string& name) {
    return ItemSlotOnto(*KitTemplates::Element(name, parent, {0, 0}, {190, 220}));
}

} // namespace

namespace KitTemplates {

// Anchors and pivot all sit at the middle, so `pos` runs from centre to centre with y up, and
// `size` does not depend on the parent. A title at y 310 in an 800 high panel has its centre 90
// below the top edge.
GameObject* Element(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    go->transformAs<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    return go;
}

// With the anchors on opposite corners and a zero size delta, the rectangle follows the parent's
// size when that changes.
GameObject* Stretched(const std::string& name, GameObject* parent) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    go->transformAs<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return go;
}

GameObject* TopLeft(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    // The pivot is the centre, so half the size is added and y is negated. For pos (40, 36) and
    // size (300, 100) the centre lies at (190, -86) from the corner, which puts the left edge 40
    // in and the top edge 36 down.
    go->transformAs<RectTransform>()->Set({0, 1}, {0, 1}, {0.5f, 0.5f}, {pos.x + size.x / 2, -pos.y - size.y / 2},
                                          size);
    return go;
}

Image* Picture(GameObject* go, const Sprite& sprite, Color color) {
    auto* img = go->AddComponent<Image>();
    img->SetSprite(sprite);
    img->SetColor(color);
    img->SetPreserveAspect(true);
    // Pictures let touches through; a caller that makes one a button must turn this on again, as
    // the chest and the close button do.
    img->SetRaycastTarget(false);
    return img;
}

// Raycasts stay on here, unlike in Picture, so decorative uses switch them off themselves.
Image* Sliced(GameObject* go, const Sprite& sprite, Color color) {
    auto* img = go->AddComponent<Image>();
    img->SetSprite(sprite);
    img->SetType(Image::Type::Sliced);
    img->SetColor(color);
    return img;
}

Text* Label(GameObject* go, const std::string& text, float size, Color color, bool bold, TextAnchor align) {
    auto* t = go->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetBold(bold);
    t->SetAlignment(align);
    // A touch on the text must reach the button underneath.
    t->SetRaycastTarget(false);
    return t;
}

Button* RaisedButton(GameObject* parent, const std::string& name, const std::string& label, Vec2 pos, Vec2 size,
                     Color face, Color lip, Color text) {
    GameObject* root = Element(name, parent, pos, size);
    // The button's own image takes the touches over the whole of it.
    auto* hit = root->AddComponent<Image>();
    // Invisible, yet still a target for touches.
    hit->SetColor(Color::Clear());
    auto* button = root->AddComponent<Button>();
    button->SetTransition(Selectable::Transition::None);
    // All the visible parts hang from Body, so it can be scaled without changing the touch area on
    // the root.
    GameObject* body = Stretched("Body", root);
    // Same size as the face but 8 lower, so a strip 8 high shows below it.
    GameObject* lipGo = Element("Lip", body, {0, -8}, size);
    Sliced(lipGo, KitArt::Rounded(), lip)->SetRaycastTarget(false);
    GameObject* faceGo = Element("Face", body, {0, 0}, size);
    Sliced(faceGo, KitArt::Rounded(), face)->SetRaycastTarget(false);
    // Clips the shine to the face's rounded shape; the face is the mask's own graphic and has to
    // stay visible.
    faceGo->AddComponent<Mask>()->SetShowMaskGraphic(true);
    // The band is slanted in its picture: a turned picture under a button
    // that is still growing from scale 0 would draw badly.
    GameObject* shine = GameObject::Create<RectTransform>("Shine", faceGo);
    // Anchored to the face's left edge by its own right edge, so it starts wholly outside the
    // face, where the mask hides it. On a 136 high button it measures 136 x 204.
    shine->transformAs<RectTransform>()->Set({0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {size.y, size.y * 1.5f});
    // Picture keeps the aspect; here the band has to fill its whole rectangle.
    Picture(shine, KitArt::Shine())->SetPreserveAspect(false);
    auto* sweep = shine->AddComponent<ButtonShine>();
    sweep->_moveSpeed = 900;
    sweep->_loopDelay = 1.6f;
    // Made after the shine, so the text stays above the sweep. BuildTipPopup finds this object by
    // the path "Body/Face/Label", so renaming any of the three breaks that lookup.
    GameObject* labelGo = Stretched("Label", faceGo);
    Label(labelGo, label, KitArt::kButtonSize, text);
    return button;
}

void ShowsDisabled(Button& button, Color disabled) {
    button.SetTransition(Selectable::Transition::GroupTint);
    // White leaves the parts as they are painted, so only the disabled state changes the look.
    button.SetColors({Color::White(), Color::White(), disabled, KitArt::kDisabledSaturation});
}

CurrencyView* BuildCurrencyView(GameObject* parent, const std::string& name, GameItemType type, Vec2 pos) {
    // Open until the return, so it spans the time in which the view exists with its fields still
    // unset.
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = TopLeft(name, parent, pos, {300, 100});
    // The rim is 8 larger than the back both ways, which leaves a border 4 wide all round. It is
    // shifted 20 to the right to make room for the icon, which overlaps its left end.
    GameObject* rim = Element("Rim", root, {20, 0}, {268, 92});
    Sliced(rim, KitArt::Pill(), Color::Hex(0x4A5680))->SetRaycastTarget(false);
    GameObject* back = Element("Back", rim, {0, 0}, {260, 84});
    Sliced(back, KitArt::Pill(), Color::Hex(0x1B2233))->SetRaycastTarget(false);
    GameObject* icon = Element("Icon", root, {-96, 2}, {116, 116});
    Picture(icon, KitArt::ItemIcon(type));
    GameObject* amount = Element("Amount", root, {46, 0}, {190, 84});
    Text* text = Label(amount, "0", KitArt::kCounterSize, KitArt::kLight, true, TextAnchor::MiddleCenter);
    text->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    auto* view = root->AddComponent<CurrencyView>();
    view->_canvasGroup = Group(root);
    view->_iconRectTransform = icon->transformAs<RectTransform>();
    view->_currencyText = text;
    return view;
}

Prefab TokenPrefab(GameItemType type) {
    return {type == GameItemType::Hammer ? "HammerToken" : "CoinToken",
            [type](GameObject& root) {
                root.transformAs<RectTransform>()->SetSizeDelta({88, 88});
                Picture(&root, KitArt::ItemIcon(type));
                auto* shadow = root.AddComponent<Shadow>();
                shadow->SetEffectDistance({0, -6});
                shadow->SetEffectColor({0, 0, 0, 0.3f});
                root.AddComponent<ExplodeSpawnEffect>();
            },
            &GameObject::Create<RectTransform>};
}

SpawnExplodeSpawner* BuildExploder(GameObject* parent, const std::string& name, GameItemType type) {
    // Only a place for the component; the tokens go under `parent`, beside this object.
    GameObject* go = Element(name, parent, {0, 0}, {10, 10});
    auto* spawner = go->AddComponent<SpawnExplodeSpawner>();
    spawner->_spawnEffectPrefab = TokenPrefab(type);
    spawner->_parentTransform = &parent->transform();
    return spawner;
}

AnimatorController ChestController() {
    AnimatorController c;
    c.parameters = {{"IsOpen", false, false}};
    // Loops every 2.4 s. The wiggle starts at 1.6 s and takes 0.45 s, so it is over by 2.05 s,
    // before the loop starts again.
    AnimatorStateDef idle{"Idle", 2.4f, true, {{0, "Idle"}, {1.6f, "Wiggle"}}, "", {}};
    idle.transitions = {{"Opening", {{"IsOpen", true}}, false}};
    // Plays once and then moves on to "Opened". It has no transition of its own, so clearing
    // "IsOpen" during the opening takes effect only from "Opened".
    AnimatorStateDef opening{"Opening", 0.9f, false, {{0, "Shake"}, {0.7f, "Open"}}, "Opened", {}};
    AnimatorStateDef opened{"Opened", 1, true, {}, "", {}};
    // Back in "Idle", the event at 0 makes ChestLook restore the closed picture, so a popup can be
    // used again.
    opened.transitions = {{"Idle", {{"IsOpen", false}}, false}};
    c.states = {idle, opening, opened};
    c.defaultState = "Idle";
    return c;
}

// Both stages are built on the same content: "Opened" in the panel, with the items and the collect
// button, and "Closed" above it, with the chest and the prompt. Each has its own canvas group, so
// one can be shown without the other.
RewardPopup* BuildRewardPopup(GameObject* canvas, const std::string& name) {
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = Stretched(name, canvas);
    auto* popup = root->AddComponent<RewardPopup>();
    popup->_canvasGroup = Group(root);
    popup->_showAnimType = AnimType::ScaleUp;
    Dim(root);

    GameObject* content = Element("Content", root, {0, 0}, {1000, 1300});
    popup->_contentRectTransform = content->transformAs<RectTransform>();

    GameObject* effect = Element("OpenEffect", content, {0, 370}, {1000, 1000});
    // One group serves twice: it keeps the whole glow from taking touches, and PopIn fades it.
    auto* glowGroup = Group(effect);
    glowGroup->SetBlocksRaycasts(false);
    effect->AddComponent<PopIn>()->group = glowGroup;
    // Four turned quarters: the software renderer draws large turned pictures badly.
    GameObject* rays = Element("Rays", effect, {0, 0}, {10, 10});
    rays->AddComponent<Rotator>()->SetRotateVec({0, 0, 14});
    for (int q = 0; q < 4; ++q) {
        auto* quarter = GameObject::Create<RectTransform>("Quarter" + std::to_string(q + 1), rays);
        // The pivot is the quarter's own corner, placed at the centre of the rays, so turns of 0,
        // 90, 180 and 270 degrees fill a square 1120 wide. Rotator then turns the parent and the
        // four move as one.
        quarter->transformAs<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {560, 560});
        quarter->transform().SetLocalEulerAngles({0, 0, 90.f * q});
        Picture(quarter, KitArt::GlowRaysQuarter(), {1, 0.84f, 0.42f, 1});
    }
    const Vec2 sparkles[] = {{-360, 200}, {390, 150}, {-200, 330}, {250, 300}};
    // The count must match the entries of `sparkles`.
    for (int i = 0; i < 4; ++i) {
        GameObject* s = Element("Sparkle" + std::to_string(i + 1), effect, sparkles[i], {84, 84});
        Picture(s, KitArt::Sparkle(), {1, 0.95f, 0.75f, 1});
        auto* twinkle = s->AddComponent<Twitcher>();
        twinkle->_twitchScale = {1.35f, 1.35f, 1};
        twinkle->_twitchCount = 1;
        // Delays of 0.5, 0.8, 1.1 and 1.4 s keep the sparkles from twinkling in step.
        twinkle->_twitchDelay = 0.5f + 0.3f * i;
    }
    // Switching this object on is what starts PopIn.
    popup->_openChestParticleGO = effect;

    GameObject* panel = PaperPanel(content, {0, -20}, {880, 800});
    GameObject* title = Element("Title", panel, {0, 310}, {800, 100});
    Label(title, "恭喜获得", KitArt::kTitleSize, KitArt::kInk);

    GameObject* opened = Stretched("Opened", panel);
    popup->_openedCanvasGroup = Group(opened);
    GameObject* items = Element("Items", opened, {0, 50}, {820, 240});
    auto* row = items->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(40);
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    // Without forced expansion the slots keep together in the middle: three take 3 x 190 + 2 x 40
    // = 650 of the 820 available.
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    popup->_itemViewsParent = items->transformAs<RectTransform>();
    for (int i = 0; i < 3; ++i) popup->_itemViews.emplace_back(ItemSlot(items, "Item" + std::to_string(i + 1)));
    Button* collect = RaisedButton(opened, "CollectButton", "领取", {0, -230}, {440, 136}, KitArt::kGold,
                                   KitArt::kGoldDark, KitArt::kInk);
    // On Body and not on the button, so the pulse does not change the area that takes touches.
    collect->gameObject().FindChild("Body")->AddComponent<ScaleTweener>()->_toScale = {1.05f, 1.05f, 1};
    popup->_collectButton = collect;

    // Draws nothing: it marks a place of the chest's size for the popup, outside "Closed" and 10
    // lower than where the chest starts.
    GameObject* rest = Element("ChestRest", content, {0, 60}, {400, 350});
    popup->_chestRefTransform = rest->transformAs<RectTransform>();
    GameObject* closed = Stretched("Closed", content);
    popup->_unopenedCanvasGroup = Group(closed);
    GameObject* chest = Element("Chest", closed, {0, 70}, {400, 350});
    auto* chestImage = Picture(chest, KitArt::ChestClosed());
    // Picture switched this off, and the chest's button needs it.
    chestImage->SetRaycastTarget(true);
    auto* chestButton = chest->AddComponent<Button>();
    chestButton->SetTransition(Selectable::Transition::None);
    auto* animator = chest->AddComponent<Animator>();
    animator->SetController(ChestController());
    // On the chest's own object, since ChestLook shakes and punches its own transform.
    chest->AddComponent<ChestLook>()->image = chestImage;
    popup->_chestButton = chestButton;
    popup->_chestRectTransform = chest->transformAs<RectTransform>();
    popup->_chestAnimator = animator;
    GameObject* prompt = Element("Prompt", closed, {0, -270}, {800, 70});
    Label(prompt, "点击宝箱，打开奖励", KitArt::kBodySize, KitArt::kInkSoft, false);
    prompt->AddComponent<Floater>()->_offset = {0, 8};

    // Made after the content, so the counters stay above the dim and the panel.
    GameObject* counters = Counters(root);
    popup->CoinView = BuildCurrencyView(counters, "CoinCounter", GameItemType::Coin, {40, 36});
    popup->HammerView = BuildCurrencyView(counters, "HammerCounter", GameItemType::Hammer, {370, 36});

    // The last layer, so flying tokens pass over the counters too.
    GameObject* flies = Stretched("Flies", root);
    popup->_coinExploder = BuildExploder(flies, "CoinExploder", GameItemType::Coin);
    popup->_hammerExploder = BuildExploder(flies, "HammerExploder", GameItemType::Hammer);
    return popup;
}

TipPopup* BuildTipPopup(GameObject* canvas, const std::string& name) {
    TipPopupValues values = LoadTemplate<TipPopupValues>("TipPopup");
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = Stretched(name, canvas);
    auto* popup = root->AddComponent<TipPopup>();
    popup->_canvasGroup = Group(root);
    popup->_showAnimType = values._showAnimType;
    popup->_templatesData = values._templatesData;
    Dim(root);
    GameObject* content = Element("Content", root, {0, 0}, {880, 640});
    popup->_contentRectTransform = content->transformAs<RectTransform>();
    GameObject* panel = PaperPanel(content, {0, 0}, {860, 620});
    // Title, text and button label start empty; the popup keeps pointers to them to fill in later.
    popup->_titleText = Label(Element("Title", panel, {0, 220}, {760, 96}), "", 64, KitArt::kInk);
    Text* desc = Label(Element("Desc", panel, {0, 40}, {740, 220}), "", KitArt::kBodySize, KitArt::kInkSoft, false);
    popup->_descText = desc;
    Button* action = RaisedButton(panel, "ActionButton", "", {0, -200}, {420, 130}, KitArt::kSteelDark,
                                  Color::Hex(0x34506F), Color::White());
    popup->_button = action;
    // RaisedButton returns only the button, so its label is fetched by path.
    popup->_buttonText = action->gameObject().FindChild("Body/Face/Label")->GetComponent<Text>();
    // Overhangs the panel's top right corner by 7: the panel ends at (430, 310), the button at
    // (437, 317).
    GameObject* close = Element("CloseButton", panel, {385, 265}, {104, 104});
    auto* closeImage = Picture(close, KitArt::Circle(), KitArt::kRed);
    closeImage->SetRaycastTarget(true);
    close->AddComponent<Button>();
    Label(Stretched("Label", close), "×", 70, Color::White());
    popup->_closeButton = close->GetComponent<Button>();
    return popup;
}

PurchaseSuccessPopup* BuildPurchaseSuccessPopup(GameObject* canvas, const std::string& name) {
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = Stretched(name, canvas);
    auto* popup = root->AddComponent<PurchaseSuccessPopup>();
    popup->_canvasGroup = Group(root);
    Dim(root);
    GameObject* content = Element("Content", root, {0, 0}, {900, 800});
    popup->_contentRectTransform = content->transformAs<RectTransform>();
    GameObject* panel = PaperPanel(content, {0, 0}, {880, 720});
    Label(Element("Title", panel, {0, 270}, {800, 100}), "购买成功", KitArt::kTitleSize, KitArt::kInk);
    GameObject* items = Element("Items", panel, {0, 40}, {820, 240});
    auto* row = items->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(40);
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    popup->_itemParentTransform = items->transformAs<RectTransform>();
    // This popup gets a recipe for item views and a row to put them in, where the reward popup
    // gets three ready slots.
    popup->_itemViewPrefab = {"ItemView", [](GameObject& root) { ItemSlotOnto(root); },
                              &GameObject::Create<RectTransform>};
    popup->_okButton = RaisedButton(panel, "OkButton", "好的", {0, -230}, {420, 130}, KitArt::kEnergy,
                                    KitArt::kEnergyDark, Color::White());
    GameObject* counters = Counters(root);
    popup->CoinView = BuildCurrencyView(counters, "CoinCounter", GameItemType::Coin, {40, 36});
    popup->HammerView = BuildCurrencyView(counters, "HammerCounter", GameItemType::Hammer, {370, 36});
    GameObject* flies = Stretched("Flies", root);
    popup->_coinExploder = BuildExploder(flies, "CoinExploder", GameItemType::Coin);
    popup->_hammerExploder = BuildExploder(flies, "HammerExploder", GameItemType::Hammer);
    return popup;
}

} // namespace KitTemplates
