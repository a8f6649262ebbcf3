/*
 * Declares the popup's widgets, its two outgoing callbacks and the state behind them. SetupView is
 * the usual way in; it sets the item type that a buy tap later reports, and SetItemType changes
 * that type without touching the view.
 */
#pragma once
// A purchase popup for one booster: its quantity, and a coin or a video
// price. Wired and reset at every level start; play never shows it.
#include <vector>

#include "core/GameItem.h"
#include "engine/core/Multicast.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui_kit/BannerOfferActivator.h"
#include "ui_kit/Popup.h"

class BoosterBuyPopup : public Popup {
public:
    eng::Ref<eng::Button> _closeButton;
    eng::Ref<eng::Text> _buyQtyText;
    eng::Ref<eng::Button> _buyCoinButton;
    eng::Ref<eng::Button> _buyAdButton;
    eng::Ref<eng::Text> _buyCoinCostText;
    // Layouts to rebuild at once after a price change, in list order; an empty reference is
    // skipped.
    std::vector<eng::Ref<eng::RectTransform>> _buyAdRebuildTransforms;
    std::vector<eng::Ref<eng::RectTransform>> _buyCoinRebuildTransforms;

    eng::Multicast<> CloseClickedCallback;
    // Carries the type held at the moment of the tap, None until one is set.
    eng::Multicast<GameItemType> BuyClickedCallback;

    ::BannerOfferActivator* BannerOfferActivator() const { return _bannerOfferActivator.Get(); }
    void SetBannerOfferActivator(::BannerOfferActivator* activator) { _bannerOfferActivator = activator; }
    GameItemType ItemType() const { return _itemType; }
    void SetItemType(GameItemType type) { _itemType = type; }

    void SetupView(const GameItem& boosterItem, const GameItem& costItem);
    void SetBuyCoinCostText(int value);
    void SetBuyCoinCostText(const std::string& text);

protected:
    void Start() override;

private:
    eng::Ref<::BannerOfferActivator> _bannerOfferActivator;
    GameItemType _itemType = GameItemType::None;
};
