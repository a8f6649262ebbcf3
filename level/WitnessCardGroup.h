#pragma once
// The row of card witnesses under a card level's grid: it lays the row out
// just below the last grid row, gives each witness a face no grid card
// shows and a name no grid card carries, and restores witnesses from the
// level progress string.
#include <vector>

#include "core/GameItem.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"
#include "level/WitnessCardData.h"

class LevelCard;
class WitnessCard;

class WitnessCardGroup : public eng::UiBehaviour {
    friend class CardTemplates;

public:
    std::vector<WitnessCard*> WitnessCards() const;
    // World units.
    eng::Vec2 GetSize() const;
    // `saved` may be empty.
    void Initialize(LevelCard& level, const std::vector<WitnessCardData>& saved, const GameItem& cost);
    bool AnyOpenedWitness() const;
    eng::Tween AnimateHide();

private:
    eng::Ref<eng::RectTransform> _witnessCardParent;
    eng::Prefab _witnessCardPrefab;
    std::vector<eng::Ref<WitnessCard>> _witnessCards;
};
