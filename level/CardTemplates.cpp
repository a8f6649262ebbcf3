/*
 * Builds the card views as trees of interface objects and stores pointers to the parts in the view
 * component's fields, which is how the component reaches them later. Each prefab function supplies
 * a way to create the root and a build step that adds the component first and then hangs the parts
 * under it. The witness card is a person card with a price added on top, so its steps run in that
 * order. Parts that belong to a later state are built at once but start inactive, transparent or
 * scaled to zero.
 */
#include "level/CardTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/Portrait.h"
#include "level/SlotMonoCard.h"
#include "level/SlotMonoCardBomb.h"
#include "level/SlotPrefabs.h"
#include "level/WitnessCard.h"
#include "level/WitnessCardGroup.h"

using eng::Color;
using eng::GameObject;
using eng::Image;
using eng::RectTransform;
using eng::Text;
using eng::Vec2;

namespace {

constexpr Color kFace = Color::Hex(0xF4EFE6);
constexpr Color kInk = Color::Hex(0x2B2B2B);
constexpr Color kGold = Color::Hex(0xF5B82E);
constexpr Color kJail{0.16f, 0.17f, 0.2f, 0.92f};

// The borders of 22 leave 64 - 22 - 22 = 20 pixels in the middle to stretch, so the rounded
// corners keep their shape at any panel size.
eng::Sprite Rounded() { return {"builtin/panel", {64, 64}, {22, 22, 22, 22}, 100}; }
eng::Sprite Frame() { return {"builtin/panel_frame", {64, 64}, {22, 22, 22, 22}, 100}; }
eng::Sprite White() { return {"builtin/white", {4, 4}, {}, 100}; }
eng::Sprite Circle() { return {"builtin/circle", {128, 128}, {}, 100}; }

GameObject* Element(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    // Anchors and pivot are all at the centre, so a position is the offset from the parent's
    // centre to the element's centre, with y growing upwards.
    go->transformAs<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    return go;
}

RectTransform* Rect(GameObject* go) { return go->transformAs<RectTransform>(); }

Image* Sliced(GameObject* go, const eng::Sprite& sprite, Color color) {
    auto* img = go->AddComponent<Image>();
    img->SetSprite(sprite);
    img->SetType(Image::Type::Sliced);
    img->SetColor(color);
    // Drawn parts ignore taps by default, here and in the two helpers below, so that they don't
    // block the card body beneath them.
    img->SetRaycastTarget(false);
    return img;
}

Image* Picture(GameObject* go, const eng::Sprite& sprite, Color color = Color::White()) {
    auto* img = go->AddComponent<Image>();
    img->SetSprite(sprite);
    img->SetColor(color);
    img->SetPreserveAspect(true);
    img->SetRaycastTarget(false);
    return img;
}

Text* Label(GameObject* go, const std::string& text, float size, Color color, bool bold,
            eng::TextAnchor align = eng::TextAnchor::MiddleCenter) {
    auto* t = go->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetBold(bold);
    t->SetAlignment(align);
    t->SetRaycastTarget(false);
    return t;
}

// A reference rectangle: where a part sits in one look. Nothing drawn.
eng::Ref<RectTransform> Ref(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    // Give a reference the same parent as the part it describes; their positions are then in the
    // same coordinates and can be copied across.
    return Rect(Element(name, parent, pos, size));
}

// Layout of the inner panel (208 x 278, centred in the card).
constexpr Vec2 kInner{208, 278};
constexpr Vec2 kPortraitClosedPos{0, 22}, kPortraitClosedSize{184, 230};
// The open portrait is exactly half the closed one, 92 x 115 against 184 x 230, so its proportions
// hold while it shrinks into the upper left corner. Its right edge is at -54 + 46 = -8.
constexpr Vec2 kPortraitOpenPos{-54, 78}, kPortraitOpenSize{92, 115};
constexpr Vec2 kNameClosedPos{0, -112}, kNameClosedSize{196, 46};
// The open plate starts at 48 - 54 = -6, two pixels to the right of the open portrait's edge.
constexpr Vec2 kNameOpenPos{48, 60}, kNameOpenSize{108, 42};

} // namespace

eng::Sprite CardTemplates::CardSprite(const char* name, Vec2 size) {
    return {std::string("sprites/cards/") + name, size, {}, 100};
}

void CardTemplates::BuildPersonCard(GameObject& root, SlotMonoCard& card) {
    // The colours used below are read from the component while building, so they must have their
    // values before this runs.
    Rect(&root)->SetSizeDelta(CardSize);
    GameObject* body = Element("Card", &root, {0, 0}, CardSize);
    card._cardRectTransform = Rect(body);
    card._cardImage = Sliced(body, Rounded(), card._closedCardColor);
    // The body alone takes taps, which makes the full 220 x 290 card a single target.
    card._cardImage->SetRaycastTarget(true);

    // The panel is 12 pixels smaller than the card in both directions, so a rim of 6 pixels in the
    // body's colour shows around it.
    GameObject* inner = Element("Inner", body, {0, 0}, kInner);
    card._innerCardImage = Sliced(inner, Rounded(), kFace);
    card._innerCardDefRef = Ref("InnerClosedRef", body, {0, 0}, kInner);
    // Both inner references hold the same rectangle: the panel keeps its place and size in either
    // look. They hang under the body, as the panel does.
    card._innerCardOpenRef = Ref("InnerOpenedRef", body, {0, 0}, kInner);

    GameObject* portraitGo = Element("Portrait", inner, kPortraitClosedPos, kPortraitClosedSize);
    card._personPortraitRT = Rect(portraitGo);
    auto* portrait = portraitGo->AddComponent<Portrait>();
    std::vector<PortraitPart*> parts;
    for (auto [name, type] : {std::pair{"Background", PortraitPartType::Background},
                              std::pair{"FullBody", PortraitPartType::FullBody}}) {
        GameObject* layer = GameObject::Create<RectTransform>(name, portraitGo);
        // Anchored to all four corners with no extra size, each layer follows the portrait's
        // rectangle when that changes between the closed and open sizes.
        Rect(layer)->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto* part = layer->AddComponent<PortraitPart>();
        part->SetPartType(type);
        auto* img = layer->AddComponent<Image>();
        img->SetRaycastTarget(false);
        // Transparent at the start, so a card with no portrait yet shows no blank rectangle.
        img->SetColor(Color::Clear());
        part->SetImage(img);
        parts.push_back(part);
    }
    portrait->SetParts(parts);
    card._personPortrait = portrait;
    card._personPortraitDefRef = Ref("PortraitClosedRef", inner, kPortraitClosedPos, kPortraitClosedSize);
    card._personPortraitOpenRef = Ref("PortraitOpenedRef", inner, kPortraitOpenPos, kPortraitOpenSize);

    // The jail covers the whole face while a criminal is shown caught.
    GameObject* jail = Element("Jail", inner, {0, 0}, kInner);
    card._jailRectTransform = Rect(jail);
    for (int i = 0; i < 5; ++i) {
        // Five bars, 42 apart, centred at -84, -42, 0, 42 and 84. The outermost edge is at 84 + 6
        // = 90, inside the panel's half width of 104.
        GameObject* bar = Element("Bar" + std::to_string(i), jail, {-84.f + 42.f * static_cast<float>(i), 0},
                                  {12, kInner.y - 8});
        card._jailBarImages.emplace_back(Sliced(bar, White(), kJail));
    }
    // The rails sit at 139 - 14 = 125 above and below the centre. Bars and rails go into the same
    // list, seven images in all, so the jail can be recoloured as one.
    for (float y : {kInner.y / 2 - 14, -kInner.y / 2 + 14}) {
        GameObject* rail = Element("Rail", jail, {0, y}, {kInner.x - 8, 14});
        card._jailBarImages.emplace_back(Sliced(rail, White(), kJail));
    }
    jail->SetActive(false);

    // The box spans y from -136 to 12. The open portrait ends at 78 - 57.5 = 20.5 and the open
    // name plate at 39, so both stay clear of it; a taller box would run into the portrait first.
    GameObject* clueBox = Element("ClueBox", inner, {0, -62}, {198, 148});
    card._clueBoxImage = Sliced(clueBox, Rounded(), card._closedCardColor);
    GameObject* clueContent = Element("ClueContent", clueBox, {0, 0}, {182, 134});
    card._clueContentGO = clueContent;
    card._clueText = Label(clueContent, "", TextSize, card._defTextColor, false);
    // Lets markup in the clue be read as styling instead of shown as text.
    card._clueText->SetSupportRichText(true);
    card._clueSpawnRef = Rect(clueBox);
    GameObject* cleared = Element("ClearedBox", clueBox, {78, 62}, {44, 44});
    card._clueClearBoxImage = Picture(cleared, Circle(), card._closedCardColor);
    Label(Element("Tick", cleared, {0, 2}, {44, 44}), "✔", 28, kGold, true);
    // Hidden by scale and not by deactivation, so growing the scale is enough to bring it in. The
    // tick is its child and scales with it.
    Rect(cleared)->SetLocalScale({0, 0, 0});
    // Clue text, content and cleared mark all live under this box, so one switch hides or shows
    // them together.
    clueBox->SetActive(false);

    GameObject* plate = Element("NamePlate", inner, kNameClosedPos, kNameClosedSize);
    card._personNameRT = Rect(plate);
    card._personNameBoxImage = Sliced(plate, Rounded(), card._closedCardColor);
    card._personNameText = Label(Element("Name", plate, {0, 0}, {kNameClosedSize.x, kNameClosedSize.y}), "", TextSize,
                                 Color::White(), true);
    // Replaces the fixed rectangle given just above: the label now fills the plate and follows it
    // from 196 x 46 closed to 108 x 42 open.
    card._personNameText->rectTransform().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    card._personNameDefRef = Ref("NameClosedRef", inner, kNameClosedPos, kNameClosedSize);
    card._personNameOpenRef = Ref("NameOpenedRef", inner, kNameOpenPos, kNameOpenSize);

    // Right edge at 76 + 26 = 102 and top at 116 + 20 = 136, just inside the panel's 104 and 139.
    // The emoji to its left ends at 42, eight pixels before the label begins.
    GameObject* label = Element("GridLabel", inner, {76, 116}, {52, 40});
    card._gridLabelImage = Sliced(label, Rounded(), card._closedCardColor);
    card._gridLabelText = Label(Element("Label", label, {0, 0}, {52, 40}), "", TextSize, Color::White(), true);

    GameObject* emoji = Element("Emoji", inner, {22, 114}, {40, 40});
    card._emojiLabelImage = Picture(emoji, CardSprite("emoji_innocent.png", {96, 96}));
    // Only the image is switched off here; its object stays active, so showing it means enabling
    // the image.
    card._emojiLabelImage->SetEnabled(false);

    GameObject* emptyIcon = Element("EmptyIcon", inner, {0, 0}, {96, 96});
    card._emptyIcon = Picture(emptyIcon, CardSprite("empty.png", {96, 96}), Color{1, 1, 1, 0.5f});
    emptyIcon->SetActive(false);

    // Twelve pixels larger than the card, so the frame stands out 6 on each side. It starts with
    // alpha 0 and appears by raising that.
    GameObject* highlight = Element("Highlight", body, {0, 0}, {CardSize.x + 12, CardSize.y + 12});
    Image* glow = Sliced(highlight, Frame(), Color{kGold.r, kGold.g, kGold.b, 0});
    card._highlightAnswerImages.emplace_back(glow);

    // Placed on the card's top edge, under the root and not the body, so moving or scaling the
    // body leaves it in place.
    card._topSpawnRef = Ref("TopSpawnRef", &root, {0, CardSize.y / 2}, {10, 10});
}

void CardTemplates::BuildPrice(GameObject& root, WitnessCard& card) {
    // Expects the person card to be built already; without an inner panel the price hangs from the
    // root instead.
    GameObject* inner = card._innerCardImage ? &card._innerCardImage->gameObject() : &root;
    GameObject* coins = Element("CoinGroup", inner, {0, -70}, {150, 52});
    card._coinGroup = coins;
    GameObject* bar = Element("CoinBar", coins, {0, 0}, {150, 52});
    card._coinBar = bar;
    Sliced(bar, Rounded(), kGold);
    Picture(Element("Coin", bar, {-46, 0}, {40, 40}), {"sprites/items/coin.png", {128, 128}, {}, 100});
    card._coinCostText = Label(Element("Cost", bar, {18, 0}, {96, 52}), "", 30, kInk, true);
    // The ad group has the coin group's exact place and size, since they are two forms of one
    // price. Only one should be active at a time; the coins are at the start.
    GameObject* ad = Element("AdGroup", inner, {0, -70}, {150, 52});
    card._adGroup = ad;
    Sliced(ad, Rounded(), Color::Hex(0x55C27A));
    GameObject* icon = Element("AdIcon", ad, {0, 0}, {44, 44});
    card._adIcon = Picture(icon, CardSprite("video.png", {96, 96}));
    ad->SetActive(false);
}

void CardTemplates::BuildBombCard(GameObject& root, SlotMonoCardBomb& card) {
    Rect(&root)->SetSizeDelta(CardSize);
    GameObject* body = Element("Card", &root, {0, 0}, CardSize);
    card._cardRectTransform = Rect(body);
    card._cardImage = Sliced(body, Rounded(), Color::Hex(0x3B4663));
    card._cardImage->SetRaycastTarget(true);
    // The back and both fronts share one rectangle. The back starts visible with its question
    // mark, the fronts hidden, so turning the card is a matter of switching which is active.
    GameObject* back = Element("Back", body, {0, 0}, {208, 278});
    Sliced(back, Rounded(), Color::Hex(0x2F3850));
    card._backRectTransform = Rect(back);
    GameObject* question = Element("Question", back, {0, 0}, {120, 120});
    Label(question, "?", 96, Color::Hex(0xF4F6FB), true);
    card._questionRectTransform = Rect(question);
    GameObject* flag = Element("Flag", back, {0, 0}, {110, 110});
    Picture(flag, CardSprite("flag.png", {96, 96}));
    card._flagRectTransform = Rect(flag);
    flag->SetActive(false);
    // Each entry carries the address of the field to fill, so one loop builds both fronts and
    // stores each in its own place.
    for (auto [name, sprite, target] :
         {std::tuple{"Note", "note.png", &card._frontNoteRectTransform},
          std::tuple{"Bomb", "bomb.png", &card._frontBombRectTransform}}) {
        GameObject* face = Element(name, body, {0, 0}, {208, 278});
        Sliced(face, Rounded(), kFace);
        Picture(Element("Icon", face, {0, 60}, {110, 110}), CardSprite(sprite, {96, 96}));
        *target = Rect(face);
        face->SetActive(false);
    }
    // Belongs to the body and not to either front, so the same text serves both. Its top edge is
    // at -66 + 65 = -1, below the front icon, which ends at 60 - 55 = 5.
    GameObject* clue = Element("Clue", body, {0, -66}, {190, 130});
    card._clueText = Label(clue, "", TextSize, kInk, false);
    card._clueText->SetSupportRichText(true);
    card._clueSpawnRef = Rect(clue);
    GameObject* cleared = Element("ClearedBox", body, {80, -110}, {40, 40});
    card._clueClearBoxImage = Picture(cleared, Circle(), kGold);
    Rect(cleared)->SetLocalScale({0, 0, 0});
    card._gridLabelText = Label(Element("GridLabel", body, {76, 116}, {52, 40}), "", TextSize, Color::White(), true);
    card._topSpawnRef = Ref("TopSpawnRef", &root, {0, CardSize.y / 2}, {10, 10});
}

void CardTemplates::BuildGroup(GameObject& root, WitnessCardGroup& group) {
    // The row hangs from its top edge, just below the grid, with a gap.
    RectTransform* rect = Rect(&root);
    rect->SetSizeDelta({CardSize.x, CardSize.y + 60});
    // With the pivot at the top centre, a change of height extends the row downwards and the edge
    // by the grid stays put.
    rect->SetPivot({0.5f, 1});
    GameObject* parent = Element("Cards", &root, {0, 0}, {CardSize.x, CardSize.y});
    // Swaps the centred anchors for top ones. The cards begin 40 below the row's top and end at 40
    // + 290 = 330 of its 350 height, leaving 20 underneath.
    Rect(parent)->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, CardSize);
    group._witnessCardParent = Rect(parent);
    // The group receives the template only; no witness card is created here.
    group._witnessCardPrefab = WitnessCardPrefab();
}

eng::Prefab CardTemplates::SlotMonoCardPrefab() {
    eng::Prefab p;
    p.name = std::string(SlotPrefabs::Card);
    p.create = &GameObject::Create<RectTransform>;
    p.build = [](GameObject& root) { BuildPersonCard(root, *root.AddComponent<SlotMonoCard>()); };
    return p;
}

eng::Prefab CardTemplates::SlotMonoCardBombPrefab() {
    eng::Prefab p;
    p.name = std::string(SlotPrefabs::CardBomb);
    p.create = &GameObject::Create<RectTransform>;
    p.build = [](GameObject& root) { BuildBombCard(root, *root.AddComponent<SlotMonoCardBomb>()); };
    return p;
}

eng::Prefab CardTemplates::WitnessCardPrefab() {
    eng::Prefab p;
    p.name = std::string(SlotPrefabs::Witness);
    p.create = &GameObject::Create<RectTransform>;
    p.build = [](GameObject& root) {
        auto* card = root.AddComponent<WitnessCard>();
        // The price is attached to the inner panel this call creates, so it has to come first.
        BuildPersonCard(root, *card);
        BuildPrice(root, *card);
        // A witness stands outside the grid: no grid label.
        if (card->_gridLabelImage) card->_gridLabelImage->gameObject().SetActive(false);
    };
    return p;
}

eng::Prefab CardTemplates::WitnessCardGroupPrefab() {
    eng::Prefab p;
    p.name = std::string(SlotPrefabs::WitnessGroup);
    p.create = &GameObject::Create<RectTransform>;
    p.build = [](GameObject& root) { BuildGroup(root, *root.AddComponent<WitnessCardGroup>()); };
    return p;
}
