#pragma once
// A shop slot's or an offer's buy button: the price (a video price, or free),
// the icon, whether the item can be bought now, and the purchase, always paid
// by a rewarded video. Two store items are special: the month pass reads
// "已激活" once this month's pass is owned, and the daily pack "明天再来"
// once it was bought today.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "liveops/LiveOpsRecords.h"
#include "liveops/OfferData.h"
#include "liveops/PriceProviders.h"
#include "liveops/PurchaseProviders.h"
#include "liveops/TimerView.h"

class OfferService;

class BuyButton : public eng::Component {
public:
    static constexpr const char* MonthPassStoreItem = "1012";
    static constexpr const char* DailyOfferStoreItem = "1037";
    static constexpr const char* ActivatedText = "已激活";
    static constexpr const char* ComeBackTomorrowText = "明天再来";

    // Template values; only _icon may be left unset.
    eng::Ref<eng::GameObject> _priceLayout;
    eng::Ref<eng::Button> _button;
    eng::Ref<eng::Text> _priceText;
    eng::Ref<eng::Image> _icon;
    eng::Ref<eng::Image> _background;
    std::optional<eng::Sprite> _watchAdIcon;
    eng::Ref<eng::GameObject> _amountContainer;
    eng::Ref<eng::Text> _amountText;
    eng::Ref<TimerView> _timerView;

    void Init(const sdk::liveops::StoreSlot& slot, const ShopSlotUI* look);
    void Init(std::shared_ptr<const TLOData> offer, const ShopSlotUI* look);
    // `background`: a configuration image id, or empty for none.
    void Init(std::shared_ptr<const COData> offer, const std::string& storeItemId, const std::string& background);
    void InitBackground(const std::string& spriteId);

    bool IsInteractable() const;
    // Stops the game's time, shuts the button and shows the video(s). A
    // second purchase while one is running (from any button) is refused.
    void TryToBuy();
    void RefreshButtonState();

    const BasePriceProvider* PriceProvider() const { return _priceProvider.get(); }
    const BasePurchaseProvider* PurchaseProvider() const { return _purchaseProvider.get(); }
    // The store item sold; empty before Init.
    std::string StoreItemId() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CommonSetup();
    void Subscribe();
    void Unsubscribe();
    void SetPrice();
    void SetIcon();
    void SetButtonAvailability();
    void SetInteractable(bool value);
    static bool CanPurchasePass();

    eng::Ref<OfferService> _offerService;
    std::shared_ptr<BasePurchaseProvider> _purchaseProvider;
    std::unique_ptr<BasePriceProvider> _priceProvider;
    bool _isSubscribed = false;
    std::optional<eng::Vec2> priceOffset_;  // the price text's place beside its icon
    eng::Connection statusChanged_, clockSynchronized_;
};
