#pragma once
// The offer catalog: the active offers (read from the data file
// "ActiveOffers", defined by the client's configuration), sorted by priority
// and sorted into the places they can appear: popups, buttons and banners by
// placement, and the shop's offer slots.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "liveops/OfferData.h"
#include "liveops/OffersTracking.h"

class BalancyService;

class OfferService : public eng::Object {
public:
    static constexpr const char* DailyOfferKey = "DailyOffer_ZurideruvaveZevu";
    static constexpr const char* ActiveOffersFile = "ActiveOffers";

    explicit OfferService(BalancyService* bridge);

    const OfferList& AllOffers() const { return allOffers_; }
    const OfferList& PopupOffers() const { return popupOffers_; }
    const OfferList& ButtonOffers() const { return buttonOffers_; }
    const OfferList& ShopSlotOffers() const { return shopSlotOffers_; }
    const OfferList& BannerOffers() const { return bannerOffers_; }
    // The empty placement name lists every popup offer.
    const std::map<std::string, OfferList>& PopupPlacements() const { return popupPlacements_; }
    const std::map<std::string, OfferList>& ButtonPlacements() const { return buttonPlacements_; }
    const std::map<std::string, OfferList>& BannerPlacements() const { return bannerPlacements_; }
    OffersTracking& Tracking() { return tracking_; }

    eng::Multicast<> OnOffersUpdated;

    void UpdateOffers(bool updateEvent = true);
    // The offer records of "ActiveOffers", read afresh; the month pass's (the
    // last) is left out while the game cannot sell it. A missing or broken
    // file is logged and lists nothing.
    std::vector<sdk::liveops::OfferInfo> GetActiveOffers() const;
    // Rebuilds quietly first. An empty placement gives every button offer.
    OfferList GetButtonOffers(const std::string& placement);
    // An empty placement gives every banner offer.
    OfferList GetBannerOffers(const std::string& placement) const;

    bool IsOfferActive(const sdk::liveops::OfferInfo& offerBase) const;
    bool IsOfferActive(const OfferData& offer) const;
    bool IsOfferActive(std::string_view vaviId) const;
    bool IsEventActive(std::string_view vaviId) const;
    // Whether today's device date is later than the stored day the daily pack was last bought.
    static bool CanBuyDailyOffer();

private:
    void Populate();

    eng::Ref<BalancyService> bridge_;
    OfferList allOffers_, popupOffers_, buttonOffers_, shopSlotOffers_, bannerOffers_;
    std::map<std::string, OfferList> popupPlacements_, buttonPlacements_, bannerPlacements_;
    OffersTracking tracking_;
};
