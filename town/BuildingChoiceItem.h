#pragma once
// One model offered in the building choice view: its picture, the stars it
// adds, and its pick buttons (free, coins or a video).
#include <string>
#include <vector>

#include "core/CoinRVPayOption.h"
#include "core/GameItemType.h"
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"

class BuildingModel;

class BuildingChoiceItem : public eng::UiBehaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> _defaultGOs;
    std::vector<eng::Ref<eng::GameObject>> _exclusiveGOs;
    eng::Ref<eng::Image> _iconImage;
    eng::Ref<eng::Button> _pickDefaultButton;
    eng::Ref<eng::Button> _pickCoinButton;
    eng::Ref<eng::Button> _pickAdButton;
    eng::Ref<eng::Text> _ratingText;
    std::string _ratingFormat = "+{0}";
    eng::Ref<eng::Text> _coinPriceText;

    // (item, how it is paid: None, Coin or Ads).
    eng::Multicast<BuildingChoiceItem*, GameItemType> PickCallback;

    BuildingModel* Model() const { return _model.Get(); }
    // The model's picture; its stars beyond the current rating; the exclusive decorations for an exclusive model.
    void SetupModel(BuildingModel* model, int currentRating);
    // Coins when allowed (with the price), a video when allowed, the free pick only when neither is.
    void UpdatePayButtons(const CoinRVPayOption& payOption);
    void SetIconSprite(const std::string& sprite);
    void SetRatingText(int rating);
    void SetRatingText(const std::string& text);
    void SetGOsActive(bool isExclusive);
    void SetCoinPriceText(int price);
    void SetCoinPriceText(const std::string& text);

protected:
    void Awake() override;

private:
    eng::Ref<BuildingModel> _model;
};
