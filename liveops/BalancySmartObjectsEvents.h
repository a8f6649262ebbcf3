/*
 * Reduces the client's detailed callbacks to a few static events. Those raised carry no arguments,
 * so a subscriber learns that something changed and must look up what. Offers and offer groups
 * share OnOffersUpdated, for activation and deactivation alike. Being static, the events need no
 * listener instance to subscribe to, and every instance raises the same ones.
 */
#pragma once
// The live-operations client's event listener: turns the client's calls into
// process-wide events that the layer's services subscribe to.
#include <string>

#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "sdk/liveops/Client.h"

class BalancySmartObjectsEvents : public sdk::liveops::Listener {
public:
    explicit BalancySmartObjectsEvents(sdk::liveops::Client* client) : client_(client) {}

    static inline eng::Multicast<> OnOffersUpdated;
    static inline eng::Multicast<> OnSegmentsUpdated;
    // Raised by the override with the plural name, OnSmartObjectsInitialized; likewise
    // OnUserProfileLoaded is raised by OnUserProfilesLoaded.
    static inline eng::Multicast<> OnSmartObjectInitialized;
    static inline eng::Multicast<> OnUserProfileLoaded;
    static inline eng::Multicast<> OnEventsUpdated;
    // Never raised: starting A/B tests are not tracked.
    static inline eng::Multicast<const std::string&> OnABTestStarted;

    void OnSystemProfileConflictAppeared() override;
    void OnNewOfferActivated(const std::string&) override { OnOffersUpdated.Invoke(); }
    void OnNewOfferGroupActivated(const std::string&) override { OnOffersUpdated.Invoke(); }
    void OnOfferDeactivated(const std::string&, bool) override { OnOffersUpdated.Invoke(); }
    void OnOfferGroupDeactivated(const std::string&, bool) override { OnOffersUpdated.Invoke(); }
    void OnNewEventActivated(const std::string&) override { OnEventsUpdated.Invoke(); }
    void OnEventDeactivated(const std::string&) override { OnEventsUpdated.Invoke(); }
    // A purchase, finished or failed, raises nothing by itself; OnOffersUpdated follows only
    // activations and deactivations.
    void OnOfferPurchased(const std::string&) override {}
    void OnOfferGroupPurchased(const std::string&, const std::string&) override {}
    void OnOfferFailedToPurchase(const std::string&, const std::string&) override {}
    void OnStoreItemFailedToPurchase(const std::string&, const std::string&) override {}
    void OnSegmentUpdated(const std::string&) override { OnSegmentsUpdated.Invoke(); }
    void OnUserProfilesLoaded() override { OnUserProfileLoaded.Invoke(); }
    void OnSmartObjectsInitialized() override { OnSmartObjectInitialized.Invoke(); }
    void OnAbTestStarted(const std::string&) override {}
    void OnAbTestEnded(const std::string&) override {}

private:
    // Can go empty, so it is tested before use.
    eng::Ref<sdk::liveops::Client> client_;
};
