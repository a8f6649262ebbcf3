/*
 * Builds the town screen's object trees in code and hands each view component pointers to the
 * parts it drives. One entry point makes the camera rig, one makes the page canvas, and one
 * returns the shared person card prefab. The helpers above them create objects, set anchors,
 * pictures and starting visibility, and write straight into the components' fields. Creation order
 * matters throughout: later siblings draw over earlier ones, and fields must be filled before a
 * view's own methods are called. Some helpers find each other's parts by child name, so names such
 * as "Paper", "Face/Icon" and "Body/Face" are part of the contract.
 */
#include "town/TownViewTemplates.h"

#include <string>

#include "core/GameConstants.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "features/story/StoryProgressBar.h"
#include "town/AddPersonButton.h"
#include "town/BuildingChoiceView.h"
#include "town/TownArt.h"
#include "town/TownBackground.h"
#include "town/TownBalloon.h"
#include "town/TownBirthAnimator.h"
#include "town/TownBirthChoiceView.h"
#include "town/TownCameraManager.h"
#include "town/TownCompleteView.h"
#include "town/TownPerson.h"
#include "town/TownPersonBar.h"
#include "town/TownPersonDragger.h"
#include "town/TownPersonFactory.h"
#include "town/TownPersonReturner.h"
#include "town/TownPersonSlot.h"
#include "town/TownProgressView.h"
#include "town/TownStoryButton.h"
#include "town/TownText.h"
#include "ui_kit/BannerOfferActivator.h"
#include "ui_kit/DockEdgeButton.h"
#include "ui_kit/HorizontalPosShaker.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"
#include "ui_kit/Rotator.h"
#include "ui_kit/SafeArea.h"
#include "ui_kit/WorldToViewportTransformer.h"

using namespace eng;
namespace K = KitTemplates;

namespace {

constexpr Color kFace = Color::Hex(0xF4EFE6);
constexpr Color kSlotFrame = Color::Hex(0xC9B48F);
constexpr Color kSlotFill = Color::Hex(0xF3E2C0);
constexpr Color kTabInactive = Color::Hex(0x252C3E);
constexpr Color kTabInactiveText = Color::Hex(0xA7AFC2);
constexpr Color kTrack = Color::Hex(0x1B2233);
constexpr Color kGreyFace = Color::Hex(0x9097A6);
constexpr Color kGreyLip = Color::Hex(0x6C7280);
constexpr Color kShadow{0, 0, 0, 0.35f};
// The town page's view of a town: from its front left, looking down.
constexpr float kActivePitch = 47, kActiveYaw = 33, kActiveDistance = 64;

// Expects an object created with a RectTransform, as the UI helpers here do, and not one made by
// the plain GameObject::Create that the camera rig uses.
RectTransform* RectOf(GameObject* go) { return go->transformAs<RectTransform>(); }

// Anchored at a point of the parent (anchor = pivot), `pos` from it.
GameObject* At(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    // Both anchors coincide, so `size` is the real size whatever the parent measures. With anchor
    // {1, 1} and pos {-26, -30} the child's top right corner lies 26 left of and 30 below the
    // parent's. Callers that want the position to mean the centre change the pivot afterwards.
    RectOf(go)->Set(anchor, anchor, anchor, pos, size);
    return go;
}

// Reuses a group that is already on the object, so calling it again for the same object does not
// add a second one.
CanvasGroup* Group(GameObject* go) { return go->GetOrAddComponent<CanvasGroup>(); }

// Touches are off unless asked for, so decoration does not catch taps meant for what lies beneath
// it. The surfaces that must stop a touch pass true or switch it on later.
Image* Solid(GameObject* go, Color color, bool raycast = false) {
    Image* img = K::Sliced(go, KitArt::Rounded(), color);
    img->SetRaycastTarget(raycast);
    return img;
}

// Puts the shadow on the text's own object and returns the same text, so the call can be wrapped
// around K::Label inside an assignment.
Text* Shadowed(Text* text, Vec2 distance = {0, -3}) {
    auto* shadow = text->gameObject().AddComponent<Shadow>();
    shadow->SetEffectColor(kShadow);
    shadow->SetEffectDistance(distance);
    return text;
}

// A paper panel with a soft shadow under it, both covering `go`.
void PaperPanel(GameObject* go, Color color = KitArt::kPaper) {
    // Created before the paper so that it draws behind it. A stretched rect with a size delta of
    // 60 is 30 larger on each side, and the shift of 10 down leaves 20 showing above and 40 below.
    GameObject* shadow = K::Stretched("Shadow", go);
    RectOf(shadow)->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -10}, {60, 60});
    K::Sliced(shadow, KitArt::SoftShadow(), Color::White())->SetRaycastTarget(false);
    // BuildBalloon and BuildSheet look this child up by the name "Paper" to turn its touches on,
    // so a rename here has to be made there too.
    Solid(K::Stretched("Paper", go), color);
}

// A round paper button with an icon.
Button* RoundButton(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, float size,
                    const Sprite& icon, float iconScale = 0.55f) {
    // The root carries an invisible circle as touch surface, and the visible parts hang below it:
    // first the lip, then the face, with the icon inside the face.
    GameObject* root = At(name, parent, anchor, pos, {size, size});
    auto* hit = root->AddComponent<Image>();
    hit->SetSprite(KitArt::Circle());
    hit->SetColor(Color::Clear());
    auto* button = root->AddComponent<Button>();
    button->SetTransition(Selectable::Transition::None);
    // Same size as the face but 6 lower and drawn first, so a thin crescent shows under the face
    // and makes the button look raised.
    GameObject* lip = K::Element("Lip", root, {0, -6}, {size, size});
    K::Picture(lip, KitArt::Circle(), Color::Hex(0xD9C7A5));
    GameObject* face = K::Element("Face", root, {0, 0}, {size, size});
    K::Picture(face, KitArt::Circle(), KitArt::kPaper);
    // The icon is a child of the face, and BuildTownPage reaches it as "Face/Icon" to turn the
    // arrow of one button. At size 112 and the default scale it is 61.6 wide.
    K::Picture(K::Element("Icon", face, {0, 0}, {size * iconScale, size * iconScale}), icon, KitArt::kInk);
    return button;
}

// A raised button with an icon left of its label.
Button* IconButton(GameObject* parent, const std::string& name, const std::string& label, Vec2 pos, Vec2 size,
                   Color face, Color lip, const Sprite& icon, Text** labelOut = nullptr, Color text = KitArt::kLight) {
    // The kit button is made with an empty label, because its text has to move aside for the icon.
    // A label of our own is added to the face below.
    Button* b = K::RaisedButton(parent, name, "", pos, size, face, lip, KitArt::kLight);
    GameObject* faceGo = b->gameObject().FindChild("Body/Face");
    // The layout follows from the height. For 320 x 108 the icon is about 67 wide and centred at x
    // = -104.5, which leaves 22 on its left. The text then runs from -67 to 146, 4 right of the
    // icon and 14 short of the button's edge.
    const float iconSize = size.y * 0.62f;
    K::Picture(K::Element("Icon", faceGo, {-size.x / 2 + iconSize / 2 + 22, 2}, {iconSize, iconSize}), icon);
    Text* t = K::Label(K::Element("Text", faceGo, {iconSize / 2 + 6, 2}, {size.x - iconSize - 40, size.y}), label,
                       KitArt::kButtonSize - 4, text);
    // Light text on a coloured face gets a soft shadow; dark text needs none.
    if (text.r + text.g + text.b > 1.5f) Shadowed(t, {0, -2});
    // Callers that change the text later, such as a price, pass a pointer to receive it; the
    // others leave it null.
    if (labelOut) *labelOut = t;
    return b;
}

// Works for buttons made by K::RaisedButton with their own label, since it relies on that exact
// child path. For an IconButton take the text through `labelOut`, because its visible label is a
// different object.
Text* ButtonLabel(Button* b) { return b->gameObject().FindChild("Body/Face/Label")->GetComponent<Text>(); }

// ---- the person card ----
void BuildPersonCard(GameObject& root) {
    const Vec2 size = TownViewTemplates::PersonCardSize;
    root.SetTag(std::string(GameConstants::TagPerson));
    RectOf(&root)->SetSizeDelta(size);
    auto* person = root.AddComponent<TownPerson>();
    person->_rectTransform = RectOf(&root);
    person->_canvasGroup = Group(&root);

    // 18 larger than the card on each side and 6 lower. It is the first child, so the face covers
    // its middle.
    GameObject* shadow = K::Element("Shadow", &root, {0, -6}, {size.x + 36, size.y + 36});
    K::Sliced(shadow, KitArt::SoftShadow(), Color::White())->SetRaycastTarget(false);
    // The face alone takes touches, under the tag the dragger looks for.
    GameObject* face = K::Stretched("Face", &root);
    face->SetTag(std::string(GameConstants::TagPerson));
    Solid(face, kFace, true);

    GameObject* bg = K::Element("Background", face, {0, 14}, {size.x - 16, 140});
    person->_backgroundImage = Solid(bg, Color::Hex(0x8EC5E8));
    // The mask clips the portrait to the rounded plate, while showing the mask graphic keeps the
    // plate's colour visible behind the portrait.
    bg->AddComponent<Mask>()->SetShowMaskGraphic(true);
    // As wide as the plate and a quarter taller than wide, shifted down by 14. What sticks out of
    // the plate is cut off by the mask.
    GameObject* portrait = K::Element("Portrait", bg, {0, -14}, {size.x - 16, (size.x - 16) * 1.25f});
    person->_portraitImage = K::Picture(portrait, TownArt::SlotAny());
    // Lets the picture fill the 4:5 rect exactly, even if the sprite has other proportions.
    person->_portraitImage->SetPreserveAspect(false);

    GameObject* name = K::Element("Name", face, {0, -76}, {size.x - 8, 36});
    person->_nameText = K::Label(name, "", 28, KitArt::kInk, true);
    // A long name runs past the card's sides instead of wrapping onto a second line, for which the
    // rect of 36 has no room.
    person->_nameText->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);

    // Centred 12 in from the card's top right corner with a radius of 28, so it sticks out 16 on
    // both sides. It hangs on the root and is created last, which puts it over the face.
    GameObject* clear = K::Element("ClearButton", &root, {size.x / 2 - 12, size.y / 2 - 12}, {56, 56});
    auto* clearImage = K::Picture(clear, KitArt::Circle(), KitArt::kRed);
    clearImage->SetRaycastTarget(true);
    auto* clearButton = clear->AddComponent<Button>();
    clearButton->SetTransition(Selectable::Transition::None);
    K::Label(K::Stretched("Label", clear), "×", 44, KitArt::kLight);
    person->_clearButton = clearButton;
    // Hidden at first, so a card offers no clearing until someone switches this button on.
    clear->SetActive(false);
}

// ---- the balloon ----
constexpr float kPlaceWidth = 160, kPlaceHeight = 250, kPlaceSpacing = 16, kBoxPadding = 36;
// The button row is the strip under the places where the build button stands; the arrow's height
// comes on top of the box height.
constexpr float kBoxTop = 26, kButtonRow = 140, kArrowHeight = 44;
// 26 + 250 + 140 = 416.
constexpr float kBoxHeight = kBoxTop + kPlaceHeight + kButtonRow;

// One slot gives 72 + 160 = 232, two give 408 and three give 584. Needs at least one slot: with
// zero the spacing term turns negative.
float BoxWidth(int slots) {
    return 2 * kBoxPadding + kPlaceWidth * static_cast<float>(slots) + kPlaceSpacing * static_cast<float>(slots - 1);
}

// A reference rectangle of one placement: nothing drawn.
RectTransform* PlacementRect(const std::string& name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                             Vec2 pos, Vec2 size, float turn = 0) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    RectTransform* rt = RectOf(go);
    rt->Set(anchorMin, anchorMax, pivot, pos, size);
    // The turn is about the pivot, so a rect with a centred pivot keeps its place when turned by
    // 180 degrees.
    rt->SetLocalRotation(Quat::Euler({0, 0, turn}));
    return rt;
}

BalloonPlacementRef Placement(GameObject* refs, bool top) {
    // Top: the anchor is high on the screen, the box opens below it, the
    // arrow on its upper edge points up. Bottom: the other way round.
    const float y = top ? 1.f : 0.f;
    // Sign of the way from the anchor edge into the balloon: down for the top placement, up for
    // the bottom one. Multiplying offsets by it lets both placements share the same numbers.
    const float dir = top ? -1.f : 1.f;
    GameObject* group = GameObject::Create<RectTransform>(top ? "Top" : "Bottom", refs);
    K::Stretched("", group);
    BalloonPlacementRef p;
    // Spans the parent's width and is 416 + 44 = 460 high. Its pivot is on the edge where the
    // arrow's tip is, so the rest of the balloon extends away from the point it refers to.
    p.ContainerRef = PlacementRect("ContainerRef", group, {0, 0.5f}, {1, 0.5f}, {0.5f, y}, {0, 0},
                                   {0, kBoxHeight + kArrowHeight});
    // The arrow takes up the first 44 from the edge, but the box starts at 38. The overlap of 6
    // hides the seam between them.
    p.BoxRef = PlacementRect("BoxRef", group, {0.5f, y}, {0.5f, y}, {0.5f, y}, {0, dir * (kArrowHeight - 6)},
                             {BoxWidth(TownViewTemplates::BalloonSlotCount), kBoxHeight});
    p.BoxBackgroundRef = PlacementRect("BoxBackgroundRef", group, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Centred half an arrow's height from the edge, so it fills 0 to 44. The sprite points down as
    // drawn, hence the half turn for the placement whose arrow points up.
    p.ArrowRef = PlacementRect("ArrowRef", group, {0.5f, y}, {0.5f, y}, {0.5f, 0.5f}, {0, dir * kArrowHeight / 2},
                               {76, kArrowHeight}, top ? 180.f : 0.f);
    return p;
}

// Makes one balloon with every slot it can have. The reference rects stand beside the container
// and not inside it, so scaling or moving the container does not disturb what they describe.
TownBalloon* BuildBalloon(GameObject* canvas, const std::string& name) {
    GameObject* root = K::Element(name, canvas, {0, 0}, {GameConstants::DefCanvasSize.x, 0});
    auto* balloon = root->AddComponent<TownBalloon>();
    balloon->_canvasGroup = Group(root);
    balloon->_rectTransform = RectOf(root);
    GameObject* refs = K::Stretched("Placements", root);
    balloon->_topPlacementRef = Placement(refs, true);
    balloon->_botPlacementRef = Placement(refs, false);
    // Entry n - 1 holds the width for n slots: index 0 is 232, index 1 is 408. Keep that offset in
    // mind when looking a width up.
    for (int n = 1; n <= TownViewTemplates::BalloonSlotCount; ++n) balloon->_boxWidths.push_back(BoxWidth(n));
    balloon->_buttonRowHeight = kButtonRow;

    // Holds everything visible, arrow and box, so the whole balloon can be scaled as one.
    GameObject* container = K::Stretched("Container", root);
    balloon->_containerRectTransform = RectOf(container);
    // Created before the box, so the box draws over the 6 units where the two overlap.
    GameObject* arrow = K::Element("Arrow", container, {0, 0}, {76, kArrowHeight});
    K::Picture(arrow, TownArt::BalloonArrow(), KitArt::kPaper)->SetPreserveAspect(false);
    balloon->_arrowRectTransform = RectOf(arrow);
    // Starts at the width of a single slot; `_boxWidths` has the values for more.
    GameObject* box = K::Element("Box", container, {0, 0}, {BoxWidth(1), kBoxHeight});
    balloon->_boxRectTransform = RectOf(box);
    GameObject* background = K::Stretched("Background", box);
    PaperPanel(background);
    // The paper takes the touches on the box, so a tap on it stays off the town.
    background->FindChild("Paper")->GetComponent<Image>()->SetRaycastTarget(true);
    balloon->_boxBackgroundRectTransform = RectOf(background);

    GameObject* row = GameObject::Create<RectTransform>("Slots", box);
    // Stretched across the box and hung 26 below its top edge, so the row follows when the box
    // changes its width.
    RectOf(row)->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -kBoxTop}, {0, kPlaceHeight});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(kPlaceSpacing);
    // Centred and without forced expansion, so the places keep their 160 width and stay in the
    // middle of the row instead of being spread over a wider box.
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    for (int i = 0; i < TownViewTemplates::BalloonSlotCount; ++i) {
        // A place holds two things at the same offset: the slot, and after it a person card that
        // draws over the slot.
        GameObject* place = K::Element("Place" + std::to_string(i), row, {0, 0}, {kPlaceWidth, kPlaceHeight});
        GameObject* slotGo = K::Element("Slot", place, {0, 28}, TownViewTemplates::PersonCardSize);
        slotGo->SetTag(std::string(GameConstants::TagPersonSlot));
        auto* slot = slotGo->AddComponent<TownPersonSlot>();
        slot->_canvasGroup = Group(slotGo);
        // Larger than the slot and created before the frame, so its rim shows around the frame. It
        // starts both paused and inactive, so showing it turning takes undoing both.
        GameObject* ring = K::Element("Ring", slotGo, {0, 0}, {220, 220});
        K::Picture(ring, TownArt::SlotRing(), KitArt::kGold);
        auto* rotator = ring->AddComponent<Rotator>();
        rotator->SetRotateVec({0, 0, -120});
        rotator->SetPaused(true);
        ring->SetActive(false);
        slot->_slotRotator = rotator;
        GameObject* frame = K::Stretched("Frame", slotGo);
        // The frame is the part that catches touches, so it needs the slot tag as well; a hit
        // reports this object and not its parent.
        frame->SetTag(std::string(GameConstants::TagPersonSlot));
        Image* frameImage = K::Sliced(frame, TownArt::DashedFrame(), kSlotFrame);
        frameImage->SetRaycastTarget(true);
        slot->_slotImage = frameImage;
        // 8 smaller than the frame on each side, so the dashed line stays clear of the fill.
        Solid(K::Element("Fill", frame, {0, 0}, {TownViewTemplates::PersonCardSize.x - 16,
                                                  TownViewTemplates::PersonCardSize.y - 16}),
              Color{kSlotFill.r, kSlotFill.g, kSlotFill.b, 0.55f});
        slot->_silhouetteImage = K::Picture(K::Element("Figure", frame, {0, 6}, {104, 130}), TownArt::SlotAny(),
                                            Color{kSlotFrame.r, kSlotFrame.g, kSlotFrame.b, 0.9f});
        GameObject* label = K::Element("Label", slotGo, {0, -120}, {170, 46});
        Solid(label, KitArt::kInk);
        slot->_labelText = K::Label(K::Stretched("Text", label), "", 28, KitArt::kLight);
        slot->_labelText->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
        auto* shaker = label->AddComponent<HorizontalPosShaker>();
        // The shaker moves the whole label plate, not the text alone, so that text and plate stay
        // together.
        shaker->_targetTransform = &label->transform();
        slot->_labelShaker = shaker;
        // Slot and person are appended in the same pass, so `_slots[i]` and `_persons[i]` belong
        // to the same place. Keep both lists in step.
        balloon->_slots.emplace_back(slot);

        GameObject* card = Instantiate(TownViewTemplates::TownPersonPrefab(), place, "Person");
        RectOf(card)->SetAnchoredPosition({0, 28});
        auto* person = card->GetComponent<TownPerson>();
        // The card stays active but invisible and deaf to touches, so the empty slot behind it can
        // be seen and hit.
        person->SetCanvasGroupAlpha(0);
        person->SetCanvasGroupClickable(false);
        balloon->_persons.emplace_back(person);
    }

    Button* build = IconButton(box, "BuildButton", TownText::Build(), {0, 0}, {320, 108}, KitArt::kSteel,
                               KitArt::kSteelDark, KitArt::ItemIcon(GameItemType::Hammer));
    // Replaces the centred position given above: the button now stands at the middle of the box's
    // bottom edge, 26 up. With its height of 108 it reaches 134, just inside the button row of
    // 140.
    RectOf(&build->gameObject())->Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 26}, {320, 108});
    K::ShowsDisabled(*build);
    balloon->_actionButton = build;
    balloon->_actionButtonImage = build->gameObject().FindChild("Body/Face")->GetComponent<Image>();
    balloon->_buttonActiveSprite = KitArt::Rounded();
    balloon->_buttonInactiveSprite = KitArt::Rounded();
    // Starts the balloon scaled to nothing in x and y, so it is invisible until its container is
    // scaled up. The root and the reference rects keep their size.
    RectOf(container)->SetLocalScale({0, 0, 1});
    return balloon;
}

// ---- the people bar ----
constexpr float kBarHeight = 300, kTabWidth = 150;

// Tabs are 150 wide and 10 apart, starting 30 from the left: index 0 is centred at x = 105 and
// covers 30 to 180, index 1 is centred at 265 and covers 190 to 340.
TownPersonBarTab* BuildTab(GameObject* parent, int index, const std::string& label, Gender gender,
                           Occupation occupation) {
    GameObject* root = At("Tab" + std::to_string(index), parent, {0, 1},
                          {30 + kTabWidth / 2 + static_cast<float>(index) * (kTabWidth + 10), -12}, {kTabWidth, 64});
    // With the pivot on the bottom edge, the offset of -12 sets that edge 12 below the bar's top,
    // where the panel covers it. 52 of the tab's 64 stay visible.
    RectOf(root)->SetPivot({0.5f, 0});
    auto* tab = root->AddComponent<TownPersonBarTab>();
    Image* bg = Solid(root, kTabInactive, true);
    tab->_backgroundImage = bg;
    tab->_backgroundActiveColor = KitArt::kPanel;
    tab->_backgroundInactiveColor = kTabInactive;
    auto* button = root->AddComponent<Button>();
    button->SetTransition(Selectable::Transition::None);
    tab->_button = button;
    GameObject* on = K::Stretched("Active", root);
    // 12 less high and 6 up, which leaves exactly the 52 that show above the panel. The label is
    // therefore centred in the visible part and not in the whole tab.
    RectOf(on)->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 6}, {0, -12});
    K::Label(on, label, 30, KitArt::kLight);
    GameObject* off = K::Stretched("Inactive", root);
    RectOf(off)->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 6}, {0, -12});
    K::Label(off, label, 30, kTabInactiveText, false);
    tab->_contentActiveGO = on;
    tab->_contentInactiveGO = off;
    tab->_genderCriteria = gender;
    tab->_occupationCriteria = occupation;
    // Called last, once the button, colours and both content objects are in place.
    tab->SetTabActive(false);
    return tab;
}

AddPersonButton* BuildAddPersonButton(GameObject* bar) {
    const Vec2 size{200, 240};
    GameObject* root = At("AddPersonButton", bar, {1, 0.5f}, {-22, 0}, size);
    // The view chooses between two complete looks of the button and between a price and a video
    // icon; the root itself carries the touch surface, so taps work with either look.
    auto* view = root->AddComponent<AddPersonButton>();
    auto* hit = root->AddComponent<Image>();
    hit->SetColor(Color::Clear());
    auto* button = root->AddComponent<Button>();
    button->SetTransition(Selectable::Transition::None);
    view->_button = button;
    // Builds one look in its own container, so a whole look can be switched by a single object.
    // The two differ in colours alone and therefore line up exactly.
    auto look = [&](const char* name, Color face, Color lip) {
        GameObject* go = K::Stretched(name, root);
        Solid(K::Element("Lip", go, {0, -8}, size), lip);
        Solid(K::Element("Face", go, {0, 0}, size), face);
        K::Picture(K::Element("Icon", go, {0, 40}, {128, 128}), TownArt::AddPerson());
        return go;
    };
    view->_activeGO = look("Active", KitArt::kSteel, KitArt::kSteelDark);
    view->_inactiveGO = look("Inactive", kGreyFace, kGreyLip);
    // Created after both looks and outside them, so it draws over whichever is showing.
    GameObject* cost = K::Element("Cost", root, {0, -70}, {170, 64});
    Solid(cost, Color{0.1f, 0.13f, 0.2f, 0.35f});
    K::Picture(K::Element("Hammer", cost, {-46, 0}, {58, 58}), KitArt::ItemIcon(GameItemType::Hammer));
    view->_costText = K::Label(K::Element("Text", cost, {22, 0}, {100, 64}), "1", 44, KitArt::kLight);
    Shadowed(view->_costText.Get(), {0, -2});
    view->_costGO = cost;
    view->_costRebuildRectTransforms.emplace_back(RectOf(cost));
    // Same place and size as the cost plate. The two are alternatives, and this one starts hidden.
    GameObject* ad = K::Element("AdIcon", root, {0, -70}, {170, 64});
    Solid(ad, KitArt::kEnergy);
    K::Picture(K::Element("Icon", ad, {0, 0}, {56, 56}), TownArt::Video());
    view->_adIcon = ad;
    ad->SetActive(false);
    // Has to follow the assignment of both looks, so that the view has something to switch.
    view->SetButtonActive(true);
    return view;
}

TownPersonBar* BuildPersonBar(GameObject* bottom) {
    GameObject* root = At("PersonBar", bottom, {0.5f, 0}, {0, 0}, {GameConstants::DefCanvasSize.x, kBarHeight});
    // Replaces the fixed canvas width with a stretch along the parent's bottom edge, so the bar is
    // as wide as the parent really is.
    RectOf(root)->Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kBarHeight});
    GameObject* tabs = K::Stretched("Tabs", root);
    auto* bar = root->AddComponent<TownPersonBar>();
    // The panel reaches below the safe area, to the screen's edge.
    GameObject* panel = K::Stretched("Panel", root);
    RectOf(panel)->Set({0, 0}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 400});
    // Takes touches, so a tap on the bar between its controls does not reach the town.
    Solid(panel, KitArt::kPanel, true);
    // The index sets the tab's position, and the two criteria are what it filters by. None stands
    // for no restriction, which is why the first tab has it twice.
    bar->_tabs.emplace_back(BuildTab(tabs, 0, TownText::TabAll(), Gender::None, Occupation::None));
    bar->_tabs.emplace_back(BuildTab(tabs, 1, TownText::TabMale(), Gender::Male, Occupation::None));
    bar->_tabs.emplace_back(BuildTab(tabs, 2, TownText::TabFemale(), Gender::Female, Occupation::None));
    bar->_tabs.emplace_back(BuildTab(tabs, 3, TownText::TabOccupation(), Gender::None, Occupation::Doctor));
    // Tabs stand behind the panel's top edge, so the active one seems to grow out of it.
    tabs->SetSiblingIndex(0);

    GameObject* scroll = GameObject::Create<RectTransform>("Scroll", root);
    // The view starts 20 from the left and is 270 narrower than the bar, so it ends 250 before the
    // right edge. The add button, 200 wide and 22 in, begins 222 before that edge, which leaves a
    // gap of 28. Changing that button's size means changing the 200 here.
    RectOf(scroll)->Set({0, 0}, {1, 1}, {0, 0.5f}, {20, 0}, {-20 - 20 - 200 - 30, -40});
    auto* viewport = scroll->AddComponent<Image>();
    viewport->SetColor(Color{0, 0, 0, 0.18f});
    viewport->SetSprite(KitArt::Rounded());
    viewport->SetType(Image::Type::Sliced);
    // The mask takes its shape from the image on the same object, so the rounded background also
    // clips the cards that scroll past its ends.
    scroll->AddComponent<Mask>()->SetShowMaskGraphic(true);
    auto* scrollRect = scroll->AddComponent<ScrollRect>();
    scrollRect->SetHorizontal(true);
    scrollRect->SetVertical(false);
    scrollRect->SetMovementType(ScrollRect::MovementType::Elastic);
    GameObject* content = GameObject::Create<RectTransform>("Content", scroll);
    // Fixed to the left edge with a width of 0; the layout group and the size fitter below set the
    // real width. Three cards of width w give 3w + 2 * 14 + 32. The content therefore grows to the
    // right.
    RectOf(content)->Set({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    auto* layout = content->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(14);
    layout->SetPadding({16, 16, 0, 0});
    layout->SetChildAlignment(TextAnchor::MiddleLeft);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    content->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    scrollRect->SetContent(RectOf(content));
    bar->_scrollRect = scrollRect;
    // Cards belong under the content. Placed elsewhere they would be neither laid out nor
    // scrolled.
    bar->_personParentTransform = RectOf(content);
    return bar;
}

// ---- the top of the page ----
// The pill with ends as round as a bar of that height, not squashed ovals.
Sprite PillFor(float height) {
    // A copy of the sprite, so the scale set here stays with this one bar.
    Sprite pill = KitArt::Pill();
    // Makes the sliced border come out at half the bar's height. With a border of 64 pixels and a
    // height of 40 this gives 320 pixels per unit, and 64 * 100 / 320 = 20, a true half circle.
    // The height must be above zero.
    pill.pixelsPerUnit = 100 * pill.border.left / (height / 2);
    return pill;
}

TownProgressView* BuildProgress(GameObject* top) {
    GameObject* root = At("Progress", top, {0.5f, 1}, {0, -196}, {330, 56});
    auto* view = root->AddComponent<TownProgressView>();
    GameObject* barGo = K::Element("Bar", root, {-40, 0}, {233, 40});
    view->_barParentGO = barGo;
    K::Sliced(barGo, PillFor(40), kTrack)->SetRaycastTarget(false);
    // Starts with no width, 4 in from the left. Its pivot is on the left edge, so it grows to the
    // right when the view widens it.
    GameObject* fill = At("Fill", barGo, {0, 0.5f}, {4, 0}, {0, 32});
    K::Sliced(fill, PillFor(32), Color::Hex(0x8FB3DE))->SetRaycastTarget(false);
    view->_fillRectTransform = RectOf(fill);
    K::Picture(K::Element("Hammer", root, {-178, 2}, {60, 60}), KitArt::ItemIcon(GameItemType::Hammer));
    view->_barText = Shadowed(K::Label(K::Element("Text", root, {128, 0}, {110, 56}), "0/0", 34, KitArt::kLight));
    // The fill is 32 high, so its two round ends need about 32 of width; a much narrower one would
    // look squashed. The full width of 217 ends at 4 + 217 = 221 within the bar's 233.
    view->_minFillWidth = 30;
    view->_fullFillWidth = 217;
    return view;
}

// Shared by the story button and the building sheet. A slider serves as a plain gauge here.
StoryProgressBar* BuildStoryBar(GameObject* parent, Vec2 pos, Vec2 size, Color track) {
    GameObject* root = K::Element("StoryBar", parent, pos, size);
    auto* bar = root->AddComponent<StoryProgressBar>();
    auto* slider = root->AddComponent<Slider>();
    K::Sliced(K::Stretched("Track", root), PillFor(size.y), track)->SetRaycastTarget(false);
    GameObject* area = K::Stretched("FillArea", root);
    // Leaves 4 free on each side, so the track shows as a rim. The fill's pill is made for the
    // reduced height: a bar of 36 gets a fill of 28.
    RectOf(area)->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-8, -8});
    GameObject* fill = K::Stretched("Fill", area);
    K::Sliced(fill, PillFor(size.y - 8), KitArt::kGold)->SetRaycastTarget(false);
    slider->SetFillRect(RectOf(fill));
    // Shows progress without letting the player drag it.
    slider->SetInteractable(false);
    bar->_slider = slider;
    bar->_progressText = K::Label(K::Stretched("Text", root), "0 / 1", 26, KitArt::kInk);
    return bar;
}

TownStoryButton* BuildStoryButton(GameObject* top) {
    const Vec2 size{180, 210};
    GameObject* root = At("StoryButton", top, {1, 1}, {-26, -30}, size);
    auto* view = root->AddComponent<TownStoryButton>();
    auto* hit = root->AddComponent<Image>();
    // Invisible, but it gives the button a touch surface over its full size.
    hit->SetColor(Color::Clear());
    auto* button = root->AddComponent<Button>();
    button->SetTransition(Selectable::Transition::None);
    view->_button = button;
    GameObject* panel = K::Stretched("Panel", root);
    PaperPanel(panel);
    K::Picture(K::Element("Book", root, {0, 30}, {120, 120}), TownArt::Book());
    view->_progressBar = BuildStoryBar(root, {20, -66}, {124, 36}, Color::Hex(0xE6D3AE));
    GameObject* star = K::Element("Star", root, {-72, -66}, {58, 58});
    K::Picture(star, TownArt::Star());
    view->_starTransform = RectOf(star);
    // The badge's centre is 10 in from the corner and its radius is 29, so it sticks out 19 to the
    // right. The root stands 26 from the edge, which keeps the badge on the screen.
    GameObject* notif = K::Element("Notif", root, {size.x / 2 - 10, size.y / 2 - 10}, {58, 58});
    K::Picture(notif, KitArt::Circle(), KitArt::kRed);
    view->_notifText = K::Label(K::Stretched("Count", notif), "0", 32, KitArt::kLight);
    view->_notifGO = notif;
    notif->SetActive(false);
    return view;
}

DockEdgeButton* BuildCloseButton(GameObject* top) {
    GameObject* root = At("CloseButton", top, {0, 1}, {96, -96}, {132, 132});
    // From here the x position is the centre's, which is what the show and hide positions below
    // refer to.
    RectOf(root)->SetPivot({0.5f, 0.5f});
    Button* button = RoundButton(root, "Button", {0.5f, 0.5f}, {0, 0}, 120, TownArt::Close());
    // The dock moves the outer object while the round button inside takes the taps, so movement
    // and button stay independent.
    auto* dock = root->AddComponent<DockEdgeButton>();
    dock->_rectTransform = RectOf(root);
    dock->_buttton = button;
    // Equal to the starting x, so the button begins in its shown place with its left edge at 96 -
    // 66 = 30. At -140 its right edge is at -74, fully off the screen.
    dock->_showX = 96;
    dock->_hideX = -140;
    return dock;
}

// ---- the sheets ----
constexpr float kSheetHeight = 1010;

// The dim, the sheet's bar (growing from its bottom edge) and its title.
GameObject* BuildSheet(TownChoiceSheet* view, GameObject* root, const std::string& title) {
    // Fills the fields both choice sheets share and returns the bar, to which the caller adds its
    // items. It has to run before AddSparkles, which needs the sparkle object made here.
    view->_parentCanvasGroup = Group(root);
    // Outside the safe area object, so the dim also covers the strips at the screen's edges.
    K::Stretched("Dim", root)->AddComponent<Image>()->SetColor(KitArt::kDim);
    GameObject* safe = K::Stretched("Safe", root);
    safe->AddComponent<SafeArea>();
    GameObject* bar = GameObject::Create<RectTransform>("Bar", safe);
    RectOf(bar)->Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kSheetHeight});
    view->_barRectTransform = RectOf(bar);
    GameObject* paper = K::Stretched("Paper", bar);
    // Keeps the bar's top edge but reaches 400 below it, 1410 in all, so no gap opens under the
    // sheet below the safe area.
    RectOf(paper)->Set({0, 0}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 400});
    PaperPanel(paper);
    paper->FindChild("Paper")->GetComponent<Image>()->SetRaycastTarget(true);
    K::Label(At("Title", bar, {0.5f, 1}, {0, -74}, {800, 90}), title, KitArt::kTitleSize, KitArt::kInk);
    GameObject* closeRoot = At("CloseButton", bar, {1, 1}, {-86, -74}, {120, 120});
    RectOf(closeRoot)->SetPivot({0.5f, 0.5f});
    Button* close = RoundButton(closeRoot, "Button", {0.5f, 0.5f}, {0, 0}, 108, TownArt::Close());
    auto* dock = closeRoot->AddComponent<DockEdgeButton>();
    dock->_rectTransform = RectOf(closeRoot);
    dock->_buttton = close;
    // Measured from the bar's right edge to the button's centre. Shown, the button ends 26 inside
    // the edge; at 160 its left side is 100 beyond it.
    dock->_showX = -86;
    dock->_hideX = 160;
    view->_closeButton = dock;
    // An empty holder that AddSparkles fills. It precedes the items among the bar's children, so
    // the sparkles draw behind them, and it starts switched off.
    GameObject* sparkle = K::Stretched("Sparkle", bar);
    view->_blinkParticleGO = sparkle;
    sparkle->SetActive(false);
    return bar;
}

void AddSparkles(GameObject* sparkle, Vec2 around) {
    // Offsets from the given centre, paired by index with the sizes. Around {-334, 25} the first
    // star lands at {-474, 175} with size 70. The loop count has to match both arrays.
    const Vec2 spots[] = {{-140, 150}, {130, 190}, {150, -40}, {-150, -10}};
    const float sizes[] = {70, 54, 46, 60};
    for (int i = 0; i < 4; ++i) {
        GameObject* s = K::Element("Sparkle" + std::to_string(i), sparkle, around + spots[i], {sizes[i], sizes[i]});
        K::Picture(s, KitArt::Sparkle(), KitArt::kGold);
        // Odd stars turn one way and even ones the other at a slightly different rate, so they do
        // not move in step.
        s->AddComponent<Rotator>()->SetRotateVec({0, 0, i % 2 ? 40.f : -50.f});
    }
}

// The three pick buttons of an item: free, coins, video (only free shown).
void PickButtons(GameObject* item, float y, const std::string& freeLabel, Button*& free, Button*& coin, Button*& ad,
                 Text*& price) {
    // The buttons share one position and size, so one can replace another without moving anything.
    // All the pointer parameters are outputs; `price` receives the coin button's text.
    const Vec2 size{280, 112};
    free = K::RaisedButton(item, "PickButton", freeLabel, {0, y}, size, KitArt::kSteel, KitArt::kSteelDark,
                           KitArt::kLight);
    Shadowed(ButtonLabel(free), {0, -2});
    coin = IconButton(item, "CoinButton", "0", {0, y}, size, KitArt::kGold, KitArt::kGoldDark,
                      KitArt::ItemIcon(GameItemType::Coin), &price, KitArt::kInk);
    ad = IconButton(item, "AdButton", freeLabel, {0, y}, size, KitArt::kEnergy, KitArt::kEnergyDark, TownArt::Video());
    coin->gameObject().SetActive(false);
    ad->gameObject().SetActive(false);
}

TownBirthChoiceView* BuildBirthChoiceView(GameObject* canvas) {
    GameObject* root = K::Stretched("BirthChoiceView", canvas);
    auto* view = root->AddComponent<TownBirthChoiceView>();
    // Comes first: the items, the sparkles and the reshuffle button all hang on what it makes.
    GameObject* bar = BuildSheet(view, root, TownText::BirthTitle());
    // Items are 318 wide at a step of 334, so 16 lies between them and the three cover 986.
    // ItemCount must not exceed the entries here.
    const float xs[] = {-334, 0, 334};
    for (int i = 0; i < TownBirthChoiceView::ItemCount; ++i) {
        GameObject* itemGo = At("Item" + std::to_string(i), bar, {0.5f, 1}, {xs[i], -150}, {318, 700});
        auto* item = itemGo->AddComponent<TownBirthChoiceItem>();
        GameObject* plate = K::Element("TitlePlate", itemGo, {0, 250}, {250, 60});
        Solid(plate, kSlotFill);
        item->_titleText = K::Label(K::Stretched("Text", plate), "", 34, KitArt::kInkSoft);
        item->_titleGO = plate;
        GameObject* card = Instantiate(TownViewTemplates::TownPersonPrefab(), itemGo, "Person");
        RectOf(card)->SetAnchoredPosition({0, 20});
        // Enlarges the shared card by scale, so its inner layout stays as the prefab made it.
        card->transform().SetLocalScale({1.7f, 1.7f, 1});
        auto* person = card->GetComponent<TownPerson>();
        // The choice is made with the buttons below, so the card itself must not react.
        person->SetCanvasGroupClickable(false);
        item->_townPerson = person;
        Button *free = nullptr, *coin = nullptr, *ad = nullptr;
        Text* price = nullptr;
        PickButtons(itemGo, -250, TownText::Pick(), free, coin, ad, price);
        item->_pickNormalButton = free;
        item->_pickCoinButton = coin;
        item->_pickAdButton = ad;
        item->_coinPriceText = price;
        view->_items.emplace_back(item);
    }
    // The offset is the first card's centre. The item's middle is 150 + 350 = 500 below the bar's
    // top, 5 above the bar's middle at 505, and the card is 20 higher: 25.
    AddSparkles(view->_blinkParticleGO.Get(), {xs[0], 25});
    Text* cost = nullptr;
    Button* reshuffle = IconButton(bar, "ReshuffleButton", "30", {0, 0}, {300, 100}, KitArt::kGold, KitArt::kGoldDark,
                                   KitArt::ItemIcon(GameItemType::Coin), &cost, KitArt::kInk);
    // Moves the button to the bar's bottom middle, covering 34 to 134 above the edge. Its caption
    // reaches 168, while the items' pick buttons start at 204, so they do not collide.
    RectOf(&reshuffle->gameObject())->Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 84}, {300, 100});
    K::Label(At("Caption", &reshuffle->gameObject(), {0.5f, 1}, {0, 34}, {300, 44}), TownText::Reshuffle(),
             KitArt::kLabelSize, KitArt::kInkSoft);
    view->_reshuffleButton = reshuffle;
    view->_reshuffleCostText = cost;
    // Hidden until the view offers a reshuffle; the label "30" is just a starting text.
    reshuffle->gameObject().SetActive(false);
    return view;
}

BuildingChoiceView* BuildBuildingChoiceView(GameObject* canvas) {
    GameObject* root = K::Stretched("BuildingChoiceView", canvas);
    auto* view = root->AddComponent<BuildingChoiceView>();
    GameObject* bar = BuildSheet(view, root, TownText::BuildTitle());
    GameObject* storyRow = At("Story", bar, {0.5f, 1}, {0, -164}, {620, 60});
    K::Picture(K::Element("Book", storyRow, {-270, 0}, {70, 70}), TownArt::Book());
    view->SetStoryProgressBar(BuildStoryBar(storyRow, {60, 0}, {440, 44}, Color::Hex(0xE6D3AE)));
    K::Picture(K::Element("Star", storyRow, {-190, 0}, {64, 64}), TownArt::Star());
    view->SetBannerOfferActivator(root->AddComponent<BannerOfferActivator>());
    const float xs[] = {-334, 0, 334};
    for (int i = 0; i < 3; ++i) {
        GameObject* itemGo = At("Item" + std::to_string(i), bar, {0.5f, 1}, {xs[i], -230}, {318, 700});
        auto* item = itemGo->AddComponent<BuildingChoiceItem>();
        GameObject* plain = K::Element("Plain", itemGo, {0, 90}, {300, 330});
        Solid(plain, kSlotFill);
        GameObject* exclusive = K::Element("Exclusive", itemGo, {0, 90}, {300, 330});
        Solid(exclusive, KitArt::kGold);
        // 8 smaller on each side than the gold plate beneath, which leaves a gold frame 8 wide.
        Solid(K::Element("Inner", exclusive, {0, 0}, {284, 314}), Color::Hex(0xFFE8A8));
        // The ribbon sits on the frame's top edge, over the picture.
        GameObject* ribbon = At("Tag", itemGo, {0.5f, 0.5f}, {0, 90 + 165}, {190, 54});
        K::Sliced(ribbon, PillFor(54), KitArt::kGoldDark)->SetRaycastTarget(false);
        Shadowed(K::Label(K::Stretched("Text", ribbon), TownText::Text("UI/town.exclusive", "特别版"), 30, KitArt::kLight));
        // The ribbon and the gold frame go in one list and the plain plate in the other, so the
        // view can change an item's look by switching the lists. Anything added for one look
        // belongs in its list.
        item->_exclusiveGOs.emplace_back(ribbon);
        item->_defaultGOs.emplace_back(plain);
        item->_exclusiveGOs.emplace_back(exclusive);
        item->_iconImage = K::Picture(K::Element("Icon", itemGo, {0, 100}, {260, 260}), TownArt::Star());
        GameObject* rating = K::Element("Rating", itemGo, {0, -110}, {240, 64});
        K::Picture(K::Element("Star", rating, {-56, 0}, {56, 56}), TownArt::Star());
        item->_ratingText = K::Label(K::Element("Text", rating, {30, 0}, {130, 64}), "+1", 46, KitArt::kGoldDark);
        Button *free = nullptr, *coin = nullptr, *ad = nullptr;
        Text* price = nullptr;
        PickButtons(itemGo, -220, TownText::Build(), free, coin, ad, price);
        item->_pickDefaultButton = free;
        item->_pickCoinButton = coin;
        item->_pickAdButton = ad;
        item->_coinPriceText = price;
        view->_items.emplace_back(item);
    }
    // Around the last item; the view moves them to the last one shown.
    AddSparkles(view->_blinkParticleGO.Get(), {0, 25});
    // The distance of 334 between neighbouring items, given to the view so it can place them
    // itself without repeating the number.
    view->_itemSpacing = xs[1] - xs[0];
    return view;
}

TownCompleteView* BuildCompleteView(GameObject* canvas) {
    GameObject* root = K::Stretched("CompleteView", canvas);
    auto* view = root->AddComponent<TownCompleteView>();
    view->_canvasGroup = Group(root);
    Image* dim = root->AddComponent<Image>();
    dim->SetColor(Color{0.05f, 0.06f, 0.1f, 0.45f});
    // The dim lets touches through; the full-screen button added at the end is what takes the tap.
    dim->SetRaycastTarget(false);
    GameObject* badge = K::Element("Badge", root, {0, 260}, {760, 380});
    K::Picture(badge, TownArt::Badge());
    Shadowed(K::Label(K::Element("Title", badge, {0, -10}, {700, 100}), TownText::Complete(), 72, KitArt::kLight));
    view->_completeBadgeGO = badge;
    view->_tapContinueText =
        Shadowed(K::Label(K::Element("TapText", root, {0, -620}, {800, 70}), TownText::TapToContinue(), KitArt::kBodySize,
                          KitArt::kLight));
    // Created last, so it lies over badge and text, and a tap anywhere on the view counts.
    GameObject* buttonGo = K::Stretched("Button", root);
    auto* hit = buttonGo->AddComponent<Image>();
    hit->SetColor(Color::Clear());
    auto* button = buttonGo->AddComponent<Button>();
    button->SetTransition(Selectable::Transition::None);
    view->_button = button;
    // Comes after the canvas group and the button are set, so the view is hidden with its parts
    // already in place.
    view->ImmediateHide();
    return view;
}

} // namespace

namespace TownViewTemplates {

const Prefab& TownPersonPrefab() {
    // Made once on the first call and kept for the program's lifetime, so the returned reference
    // stays valid. The root is created with a RectTransform, which BuildPersonCard relies on.
    static const Prefab prefab{"TownPerson", &BuildPersonCard, &GameObject::Create<RectTransform>};
    return prefab;
}

CameraRig BuildCameraRig(GameObject* parent) {
    // The scope lasts until the function returns, so all the objects below are created and wired
    // inside it.
    Engine::BuildScope scope(Engine::Current());
    CameraRig rig;
    GameObject* root = GameObject::Create("TownCameraRig", parent);
    auto* manager = root->AddComponent<TownCameraManager>();
    GameObject* cameraParent = GameObject::Create("CameraParent", root);
    rig.cameraParent = &cameraParent->transform();
    // Looking down on the town from its front left, where the light falls on
    // the faces it shows.
    auto pose = [&](const char* name, Vec3 target, float pitch, float yaw, float distance) {
        GameObject* go = GameObject::Create(name, cameraParent);
        const Quat turn = Quat::Euler({pitch, yaw, 0});
        go->transform().SetLocalRotation(turn);
        // Steps back from the target along the view direction, so the target ends up in the middle
        // of the picture. The active pose, with pitch 47, yaw 33 and distance 64, comes to about
        // {-23.8, 46.8, -36.1}.
        go->transform().SetLocalPosition(target - turn * Vec3{0, 0, distance});
        return &go->transform();
    };
    Transform* active = pose("ActiveRef", {0, 0, 0.5f}, kActivePitch, kActiveYaw, kActiveDistance);
    // Flatter and farther than the active view: pitch 43 at distance 78. The complete view goes
    // the other way, with pitch 51, yaw 41 and distance 58.
    Transform* home = pose("HomeRef", {0, 0, 1.5f}, kActivePitch - 4, kActiveYaw, kActiveDistance + 14);
    Transform* complete = pose("CompleteRef", {0, 1, 0.5f}, kActivePitch + 4, kActiveYaw + 8, kActiveDistance - 6);

    GameObject* camGo = GameObject::Create("TownCamera", cameraParent);
    // Local values can be copied directly because the poses and the camera share one parent.
    // Putting the camera under another object would break that.
    camGo->transform().SetLocalPosition(active->localPosition());
    camGo->transform().SetLocalRotation(active->localRotation());
    auto* camera = camGo->AddComponent<Camera>();
    camera->fieldOfView = 40;
    camera->nearClipPlane = 1;
    camera->farClipPlane = 400;
    camera->depth = 0;
    // The constant is a layer number and the mask wants a bit, hence the shift.
    camera->cullingMask = 1 << TownArt::kLayerSolid;
    camera->backgroundColor = KitArt::kBackground;
    // Each extra camera sits on the main one without an offset and so follows its movement. The
    // lens values are copied once, so `camera` must be set up before this runs, and a later change
    // to its field of view has to be made on these too.
    auto layer = [&](const char* name, int layerBit, float depth) {
        GameObject* go = GameObject::Create(name, camGo);
        auto* c = go->AddComponent<Camera>();
        c->fieldOfView = camera->fieldOfView;
        c->nearClipPlane = camera->nearClipPlane;
        c->farClipPlane = camera->farClipPlane;
        c->depth = depth;
        c->cullingMask = 1 << layerBit;
        c->backgroundColor = camera->backgroundColor;
    };
    // Lower depths draw first: backdrop at -3, ground at -2, flat at -1 and solid at 0. Each layer
    // thus lies over the one before, whatever its distance.
    layer("FlatCamera", TownArt::kLayerFlat, -1);
    layer("GroundCamera", TownArt::kLayerGround, -2);

    // The backdrop: an orthographic camera of its own, far from the towns,
    // showing the background canvas a pixel per reference pixel.
    GameObject* backGo = GameObject::Create("BackdropCamera", root);
    backGo->transform().SetPosition({0, -2000, 0});
    auto* back = backGo->AddComponent<Camera>();
    back->orthographic = true;
    // An orthographic size is half the visible height. A reference height of 1920, for example,
    // gives 9.6, a view 19.2 units tall with a hundred reference pixels to the unit.
    back->orthographicSize = GameConstants::DefCanvasSize.y / 200;
    back->depth = -3;
    back->cullingMask = 1 << TownArt::kLayerBackdrop;
    back->backgroundColor = KitArt::kBackground;
    GameObject* canvasGo = GameObject::Create<RectTransform>("Backdrop", backGo);
    // Has to be the layer in the backdrop camera's mask, which leaves out the others.
    canvasGo->SetLayer(TownArt::kLayerBackdrop);
    auto* canvas = canvasGo->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvas->SetWorldCamera(CanvasCamera::Of(back));
    // Wide enough for a tablet's 3:4 as well as a tall phone.
    RectOf(canvasGo)->SetSizeDelta({1440, GameConstants::DefCanvasSize.y});
    canvasGo->transform().SetLocalPosition({0, 0, 10});
    // Makes one full-size picture with translucent rays over it, under a group that fades both
    // together.
    auto background = [&](const char* name) {
        GameObject* go = K::Stretched(name, canvasGo);
        auto* view = go->AddComponent<TownBackground>();
        view->_canvasGroup = Group(go);
        auto* bg = K::Stretched("Background", go)->AddComponent<RawImage>();
        bg->SetRaycastTarget(false);
        auto* ray = K::Stretched("Rays", go)->AddComponent<RawImage>();
        ray->SetRaycastTarget(false);
        ray->SetColor(Color{1, 1, 1, 0.55f});
        view->_backgroundImage = bg;
        view->_rayImage = ray;
        return view;
    };
    // Created first, so it lies behind the main background, and it starts fully transparent.
    rig.spareBackground = background("SpareBackground");
    rig.spareBackground->SetAlpha(0);
    rig.background = background("Background");

    manager->_cameraParent = rig.cameraParent;
    manager->_camera = camera;
    manager->_homeRefTransform = home;
    manager->_activeRefTransform = active;
    manager->_completeRefTransform = complete;
    rig.manager = manager;
    rig.camera = camera;
    rig.backdropCamera = back;
    return rig;
}

TownPage BuildTownPage(Camera* townCamera, TownPersonFactory* factory) {
    // Covers the whole build, as in the camera rig.
    Engine::BuildScope scope(Engine::Current());
    TownPage page;
    GameObject* canvas = GameObject::Create<RectTransform>("TownCanvas");
    canvas->AddComponent<Canvas>()->SetSortingOrder(5);
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution(GameConstants::DefCanvasSize);
    // Zero matches the width alone, so the page is as wide as the reference on any screen and just
    // its height varies. Fixed widths below can count on that; vertical positions hang on the top
    // or bottom edge.
    scaler->SetMatchWidthOrHeight(0);
    canvas->AddComponent<GraphicRaycaster>();
    page.canvas = canvas;
    page.canvasRect = RectOf(canvas);
    // Uses the caller's factory when there is one and otherwise puts a new one on the canvas. Code
    // below reads `page.factory`, since the parameter may be null.
    page.factory = factory ? factory : canvas->AddComponent<TownPersonFactory>();
    page.viewport = canvas->AddComponent<WorldToViewportTransformer>();
    page.viewport->_mainCamera = townCamera;
    page.viewport->_canvasRectTransform = page.canvasRect;

    GameObject* safe = K::Stretched("Safe", canvas);
    safe->AddComponent<SafeArea>();
    GameObject* top = K::Stretched("Top", safe);
    // Everything under Top, and likewise under Bottom, can be hidden through its one group. The
    // balloons, sheets and complete view hang on the canvas itself and are not affected.
    page.completionHideGroups.push_back(Group(top));
    page.closeButton = BuildCloseButton(top);
    GameObject* name = At("TownName", top, {0.5f, 1}, {0, -96}, {560, 108});
    Solid(name, Color{KitArt::kPanel.r, KitArt::kPanel.g, KitArt::kPanel.b, 0.92f});
    page.townNameText = Shadowed(K::Label(K::Stretched("Text", name), "", 58, KitArt::kLight));
    page.progressView = BuildProgress(top);
    page.storyButton = BuildStoryButton(top);
    GameObject* locked = At("Locked", top, {0.5f, 1}, {0, -290}, {720, 84});
    Solid(locked, Color{0.1f, 0.12f, 0.18f, 0.85f});
    K::Picture(K::Element("Lock", locked, {-310, 0}, {70, 70}), TownArt::LockBadge());
    K::Label(K::Element("Text", locked, {36, 0}, {620, 84}), TownText::Locked(), 36, KitArt::kLight);
    page.lockedMarker = locked;
    // This banner and the completed label take up nearly the same strip under the progress bar,
    // and both start hidden.
    locked->SetActive(false);
    GameObject* completed = At("Completed", top, {0.5f, 1}, {0, -284}, {260, 72});
    Solid(completed, KitArt::kGold);
    K::Label(K::Stretched("Text", completed), TownText::Completed(), 38, KitArt::kInk);
    page.completedLabel = completed;
    completed->SetActive(false);
    page.prevTownButton = RoundButton(top, "PrevTownButton", {0, 0.5f}, {20, 120}, 112, TownArt::Arrow());
    page.nextTownButton = RoundButton(top, "NextTownButton", {1, 0.5f}, {-20, 120}, 112, TownArt::Arrow());
    // Both buttons use the same arrow. Turning just the icon keeps the lip below the face; turning
    // the whole button would put it on top.
    page.prevTownButton->gameObject().FindChild("Face/Icon")->transform().SetLocalEulerAngles({0, 0, 180});

    GameObject* bottom = K::Stretched("Bottom", safe);
    page.completionHideGroups.push_back(Group(bottom));
    page.personBar = BuildPersonBar(bottom);
    // A child of the bar, so the button moves and fades with it.
    page.addPersonButton = BuildAddPersonButton(&page.personBar->gameObject());

    // From here the order of the canvas's children is the order of drawing: balloons over the
    // page, sheets over the balloons, then the complete view.
    page.lotBalloon = BuildBalloon(canvas, "LotBalloon");
    page.buildingBalloon = BuildBalloon(canvas, "BuildingBalloon");
    page.buildingChoiceView = BuildBuildingChoiceView(canvas);
    page.buildingChoiceView->ImmediateHide();
    page.birthChoiceView = BuildBirthChoiceView(canvas);
    page.birthChoiceView->ImmediateHide();
    page.completeView = BuildCompleteView(canvas);

    // Comes after all the other canvas children, so cards in flight are drawn over the sheets too.
    GameObject* fly = K::Stretched("FlyLayer", canvas);
    page.flyLayer = &fly->transform();
    // Created before the drag card, so the glow lies behind the card.
    GameObject* shine = K::Element("BirthShine", fly, {0, 0}, {460, 460});
    K::Picture(shine, TownArt::Shine(), KitArt::kGold);
    auto* shineGroup = Group(shine);
    // The glow is large and stays active at alpha 0, so it must not catch touches meant for what
    // is under it.
    shineGroup->SetBlocksRaycasts(false);
    shineGroup->SetAlpha(0);
    // A single card built from the same prefab as the others, so it looks like them. It waits
    // invisible and untouchable, and the returner gets it as its dummy.
    GameObject* drag = Instantiate(TownPersonPrefab(), fly, "DragPerson");
    page.dragPerson = drag->GetComponent<TownPerson>();
    page.dragPerson->SetCanvasGroupAlpha(0);
    page.dragPerson->SetCanvasGroupClickable(false);

    page.dragger = canvas->AddComponent<TownPersonDragger>();
    page.dragger->_canvas = canvas->GetComponent<Canvas>();
    page.dragger->_canvasRectTransform = page.canvasRect;
    // The returner and the birth animator are given the same factory, fly layer and people bar, so
    // these must exist by now. Replacing one of them later means updating both components.
    page.returner = canvas->AddComponent<TownPersonReturner>();
    page.returner->_dummyDragPerson = page.dragPerson;
    page.returner->_personFactory = page.factory;
    page.returner->_parentTransform = page.flyLayer;
    page.returner->_personBar = page.personBar;
    page.birthAnimator = canvas->AddComponent<TownBirthAnimator>();
    page.birthAnimator->_personFactory = page.factory;
    page.birthAnimator->_parentTransform = page.flyLayer;
    page.birthAnimator->_personBar = page.personBar;
    page.birthAnimator->_shineCanvasGroup = shineGroup;
    return page;
}

} // namespace TownViewTemplates
