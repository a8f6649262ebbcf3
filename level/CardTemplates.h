#pragma once
// The card views' templates, built in code with our art
// (assets/sprites/cards/, drawn by tools/art): the person card
// "SlotMonoCard" (220 x 290 interface pixels), its second skin
// "SlotMonoCardBomb", the witness card and the witness row. SlotPrefabs
// holds them under those names.
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/ui/Sprite.h"

class SlotMonoCard;
class SlotMonoCardBomb;
class WitnessCard;
class WitnessCardGroup;

class CardTemplates {
public:
    static constexpr eng::Vec2 CardSize{220, 290};
    // The grid spacing the shipped card levels use.
    static constexpr eng::Vec2 SlotDistance{232, -302};
    // The clue, the name and the grid label: large enough that on the
    // widest play view (orthographic size 12, where the largest grids sit:
    // a card pixel is 0.8 screen pixels on a 1920-pixel-tall screen) they
    // still show at 24 pixels.
    static constexpr float TextSize = 30;

    static eng::Prefab SlotMonoCardPrefab();
    static eng::Prefab SlotMonoCardBombPrefab();
    static eng::Prefab WitnessCardPrefab();
    static eng::Prefab WitnessCardGroupPrefab();

    static eng::Sprite CardSprite(const char* name, eng::Vec2 size);

private:
    // The person card's parts under `root`; a witness card adds its price.
    static void BuildPersonCard(eng::GameObject& root, SlotMonoCard& card);
    static void BuildPrice(eng::GameObject& root, WitnessCard& card);
    static void BuildBombCard(eng::GameObject& root, SlotMonoCardBomb& card);
    static void BuildGroup(eng::GameObject& root, WitnessCardGroup& group);
};
