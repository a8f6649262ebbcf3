/*
 * Turns the active offer records and the catalogue into the lists the game shows offers from. Each
 * update starts from nothing: records are joined with their definitions, sorted, then dealt out to
 * popups, buttons, banners and shop slots, where the placement settings decide which named places
 * serve an offer's event. Updates follow the smart objects' events, and reading the button offers
 * also triggers one. Checks on an offer or its record read the active offers afresh, while checks
 * by id search the list built last.
 */
#include "liveops/OfferService.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "liveops/BalancyService.h"
#include "liveops/BalancySmartObjectsEvents.h"
#include "liveops/GameLinks.h"
#include "liveops/LiveOpsDate.h"

// The bridge must not be null, as it is used at once. When the smart objects are ready the lists
// are filled before the constructor returns, so nobody outside can have heard that first
// OnOffersUpdated; new users should read the lists as well as subscribe.
OfferService::OfferService(BalancyService* bridge) : bridge_(bridge), tracking_(this) {
    BalancySmartObjectsEvents::OnOffersUpdated.Add(this, [this] { UpdateOffers(true); });
    if (bridge->IsSmartObjectsReady())
        UpdateOffers(true);
    else
        bridge->OnSmartObjectsInitialized.Add(this, [this] { UpdateOffers(true); });
}

std::vector<sdk::liveops::OfferInfo> OfferService::GetActiveOffers() const {
    BalancyService* bridge = bridge_.Get();
    if (!bridge) return {};
    auto offers = bridge->GetFormResources<std::vector<sdk::liveops::OfferInfo>>(ActiveOffersFile).value_or(
        std::vector<sdk::liveops::OfferInfo>{});
    IGameManager* game = LiveOpsGameLinks::GameManager();
    // Depends on the file's own order, so it has to happen before the sort in UpdateOffers. The
    // empty test matters because pop_back on an empty vector is undefined. With no game manager
    // the record stays.
    if (game && !game->DailyChallengeCanPurchase() && !offers.empty()) offers.pop_back();
    return offers;
}

void OfferService::Populate() {
    allOffers_.clear();
    BalancyService* bridge = bridge_.Get();
    if (!bridge) return;
    const auto& catalogue = bridge->Client().GetCatalogue();
    for (auto& info : GetActiveOffers()) {
        auto definition = OfferTLO::Find(catalogue, info.vaviIdGameOffer);
        // A record whose definition is not in the catalogue is skipped, so AllOffers may be
        // shorter than GetActiveOffers.
        if (!definition) continue;
        allOffers_.push_back(std::make_shared<TLOData>(std::move(*definition), std::move(info)));
    }
}

// Pass false to rebuild without raising OnOffersUpdated. GetButtonOffers relies on this: a
// listener that reads the buttons would otherwise set off the event again without end.
void OfferService::UpdateOffers(bool updateEvent) {
    Populate();
    // Sorted before dealing out, so every list below inherits the order. std::sort is not stable:
    // offers that compare equal may come in either order.
    std::sort(allOffers_.begin(), allOffers_.end(),
              [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    popupPlacements_.clear();
    buttonPlacements_.clear();
    bannerPlacements_.clear();
    popupOffers_.clear();
    buttonOffers_.clear();
    shopSlotOffers_.clear();
    bannerOffers_.clear();
    PlacementSettings popups, buttons, banners;
    if (BalancyService* bridge = bridge_.Get()) {
        const auto& catalogue = bridge->Client().GetCatalogue();
        popups = PlacementSettings::Find(catalogue, "OfferPopupSettings");
        buttons = PlacementSettings::Find(catalogue, "OfferButtonSettings");
        banners = PlacementSettings::Find(catalogue, "OfferBannerSettings");
    }
    for (const auto& offer : allOffers_) {
        const std::string event = offer->GetGameEvent();
        if (offer->HasPopupUI()) {
            popupOffers_.push_back(offer);
            for (const auto& p : popups.Placements)
                if (p.Serves(event)) popupPlacements_[p.PlacementName].push_back(offer);
            // Outside the placement loop, so an offer whose event no placement serves is still
            // listed here.
            popupPlacements_[""].push_back(offer);
        }
        if (offer->HasButtonUI()) {
            buttonOffers_.push_back(offer);
            for (const auto& p : buttons.Placements)
                if (p.Serves(event)) buttonPlacements_[p.PlacementName].push_back(offer);
        }
        if (offer->HasShopSlotUI()) shopSlotOffers_.push_back(offer);
        if (offer->HasBannerUI()) {
            bannerOffers_.push_back(offer);
            for (const auto& p : banners.Placements)
                if (p.Serves(event)) bannerPlacements_[p.PlacementName].push_back(offer);
        }
    }
    // Raised last, when the lists are complete, since listeners may read them straight away.
    if (updateEvent) OnOffersUpdated.Invoke();
}

// Returns a copy, which a later rebuild does not disturb.
OfferList OfferService::GetButtonOffers(const std::string& placement) {
    UpdateOffers(false);
    if (placement.empty()) return buttonOffers_;
    auto it = buttonPlacements_.find(placement);
    return it == buttonPlacements_.end() ? OfferList{} : it->second;
}

// Does not rebuild, unlike the button version: it answers from the last update.
OfferList OfferService::GetBannerOffers(const std::string& placement) const {
    if (placement.empty()) return bannerOffers_;
    auto it = bannerPlacements_.find(placement);
    return it == bannerPlacements_.end() ? OfferList{} : it->second;
}

// Compares instances, so another instance of the same offer does not count. Each call reads the
// active offers again, which makes it dearer than the id checks below.
bool OfferService::IsOfferActive(const sdk::liveops::OfferInfo& offerBase) const {
    for (const auto& info : GetActiveOffers())
        if (info.instanceId == offerBase.instanceId) return true;
    return false;
}

bool OfferService::IsOfferActive(const OfferData& offer) const {
    for (const auto& info : GetActiveOffers())
        if (info.instanceId == offer.GetInstanceID()) return true;
    return false;
}

bool OfferService::IsOfferActive(std::string_view vaviId) const {
    return std::any_of(allOffers_.begin(), allOffers_.end(), [&](const auto& o) { return o->GetOfferVaviId() == vaviId; });
}

bool OfferService::IsEventActive(std::string_view vaviId) const {
    return std::any_of(allOffers_.begin(), allOffers_.end(), [&](const auto& o) { return o->GetGameEvent() == vaviId; });
}

// Compares whole days: a purchase stored yesterday gives true, one stored today gives false. No
// stored day, or one that cannot be parsed, counts as the earliest date and gives true. A stored
// day of tomorrow is rewritten as today, so the answer is false now and true from the next day.
// The call can therefore write to the prefs.
bool OfferService::CanBuyDailyOffer() {
    auto stored = LiveOpsDate::Parse(eng::Prefs::GetString(DailyOfferKey));
    DateTime last = stored ? stored->Date() : DateTime::MinValue();
    const DateTime today = DateTime::Now().Date();
    if (last > today) {
        // Bought on a day the clock came back from: that day counts as today,
        // and is stored so, or the pack would stay sold out until then.
        eng::Log::Warning(std::string("[OfferService] ") + DailyOfferKey + " " + LiveOpsDate::Format(last) +
                          " lies ahead of today; counted as today");
        eng::Prefs::SetString(DailyOfferKey, LiveOpsDate::Format(today));
        last = today;
    }
    return today > last;
}
