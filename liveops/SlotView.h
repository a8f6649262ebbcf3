#pragma once
// One purchasable store item on screen: name, description, icon, plates, the
// count of its first reward, a row of reward views, a badge and a buy button.
// The same view serves a shop slot, an offer in the shop, the body of an
// offer popup and an offer banner. A group offer in the shop gets a
// COShopSlotView, which only opens the group's popup.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/BuyButton.h"
#include "liveops/LiveOpsRecords.h"
#include "liveops/OfferData.h"
#include "liveops/SlotParts.h"
#include "liveops/TimerView.h"

class OfferPopupService;

class SlotView : public eng::Component {
public:
    eng::Ref<eng::Text> _slotName;
    eng::Ref<eng::Text> _slotDescription;
    eng::Ref<eng::Text> _count;
    eng::Ref<eng::Image> _icon;
    eng::Ref<BuyButton> _buyButton;  // must be set
    eng::Ref<eng::Image> _background;
    eng::Ref<eng::Image> _innerBackground;
    eng::Ref<eng::Image> _cooldownBackground;
    eng::Ref<TimerView> _timerView;
    eng::Ref<OfferBadgeView> _offerBadgeView;
    eng::Ref<ShopSlotBadgeView> _shopSlotBadgeView;
    eng::Ref<eng::GameObject> _contentLayout;
    eng::Prefab _defaultItemView;  // a RewardView template

    // A store slot of the shop window; its look is picked by the slot's id.
    void InitShopSlot(const sdk::liveops::StoreSlot& slot);
    // An offer in the shop (its shop-slot look) or a banner (its banner look).
    void InitTLOView(std::shared_ptr<const TLOData> offer, const ShopSlotUI* look);
    // The body of the offer's popup.
    void InitTLOPopup(std::shared_ptr<const TLOData> offer, const ShopSlotUI* popupLook);
    void SetIcon(const std::string& spriteId);

    // The look of a store slot: 842-847 take "849", 1072 and 1073 take "937"; others none.
    static std::optional<ShopSlotUI> GetSlotUI(const std::string& slotId);
    static std::string SlotLookId(const std::string& slotId);

    // The reward views built for the current item, in order (tests).
    std::vector<RewardView*> RewardViews() const;

private:
    void RefreshView(const sdk::liveops::StoreItem& storeItem, const ShopSlotUI* look);
    void OfferPart(const std::shared_ptr<const TLOData>& offer, const sdk::liveops::StoreItem& storeItem,
                   const ShopSlotUI* look);
    void SetDescription(const std::string& key);
    void BuildRewards(const sdk::liveops::StoreItem& storeItem, std::optional<ShopSlotUI> look);
    void CreateRewards(unsigned generation);

    struct RewardBuild {
        sdk::liveops::StoreItem storeItem;
        std::optional<ShopSlotUI> look;
        std::vector<std::pair<std::string, const eng::Prefab*>> templates;
    };
    RewardBuild rewards_;
    // Raised at every rebuild: a template that answers an older rebuild builds nothing.
    unsigned rewardsGeneration_ = 0;
    std::vector<eng::Ref<RewardView>> rewardViews_;
};

class COShopSlotView : public eng::Component {
public:
    eng::Ref<eng::Image> _icon;
    eng::Ref<eng::Image> _background;
    eng::Ref<eng::Button> _button;
    eng::Ref<eng::Text> _slotName;
    eng::Ref<eng::Text> _slotDescription;
    eng::Ref<TimerView> _timerView;

    void Init(std::shared_ptr<const COData> offer, const COShopSlotUI* look);

protected:
    void Awake() override;
    void Start() override;

private:
    std::shared_ptr<const COData> _offerData;
    eng::Ref<OfferPopupService> _offerPopupService;
};
