#pragma once
// A card witness: a person card outside the grid, closed with the price of
// its clue, opened (once bought) with a witness clue about one closed grid
// card, and cleared like a grid card once that card is opened. It shares
// the person card's looks and adds the price views.
#include "core/GameItem.h"
#include "level/SlotMonoCard.h"
#include "level/WitnessCardData.h"

class PortraitRepo;

class WitnessCard : public SlotMonoCard {
    friend class CardTemplates;

public:
    void InternalSetStateTo(::SlotState state) override;
    eng::Sequence InternalAnimateChangeState(::SlotState from, ::SlotState to) override;
    // Shows or hides the video icon and the coin bar.
    void SetPayViewEnabled(bool enabled);
    // A video price shows the video group, any other the coin group with the amount.
    void SetCostView(const GameItem& cost);
    void SetAnimatorEnabled(bool enabled);
    WitnessCardData ToData(const PortraitRepo& portraitRepo) const;

    eng::GameObject* AdGroup() const { return _adGroup.Get(); }
    eng::GameObject* CoinGroup() const { return _coinGroup.Get(); }
    eng::Text* CoinCostText() const { return _coinCostText.Get(); }

private:
    eng::Ref<eng::GameObject> _adGroup;
    eng::Ref<eng::Image> _adIcon;
    eng::Ref<eng::GameObject> _coinGroup;
    eng::Ref<eng::GameObject> _coinBar;
    eng::Ref<eng::Text> _coinCostText;
};
