#pragma once
// One candidate of a birth: the person's card under its label (the
// requirement or occupation it was drawn for) and its pick buttons.
#include <string>

#include "core/CoinRVPayOption.h"
#include "core/GameItemType.h"
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"
#include "town/TownPersonData.h"

class TownPerson;

class TownBirthChoiceItem : public eng::UiBehaviour {
public:
    eng::Ref<eng::Text> _titleText;
    // The title's plate, shown only for a title.
    eng::Ref<eng::GameObject> _titleGO;
    eng::Ref<TownPerson> _townPerson;
    eng::Ref<eng::Button> _pickNormalButton;
    eng::Ref<eng::Button> _pickCoinButton;
    eng::Ref<eng::Button> _pickAdButton;
    eng::Ref<eng::Text> _coinPriceText;

    // (item, how it is paid: None, Coin or Ads).
    eng::Multicast<TownBirthChoiceItem*, GameItemType> PickCallback;

    TownPerson* Person() const { return _townPerson.Get(); }
    const TownPersonData& PersonData() const { return _personData; }

    // The record, its birth label as the title, the card from the record.
    void SetupView(const TownPersonData& data, bool isExclusive);
    // Coins when allowed (with the price), a video when allowed, the free pick only when neither is.
    void UpdatePayButtons(const CoinRVPayOption& payOption);
    void SetCoinPriceText(int price);
    void SetCoinPriceText(const std::string& text);

protected:
    void Awake() override;

private:
    TownPersonData _personData;
};
