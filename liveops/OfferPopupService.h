#pragma once
// Decides whether offer popups may appear at a named moment of the game (a
// popup placement), picks that placement's offers and shows them one after
// another over the container's dimmed background.
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "core/DateTime.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "liveops/LiveOpsRecords.h"
#include "liveops/OfferData.h"
#include "liveops/OfferPopupViews.h"

class BalancyService;
class OfferService;
class OfferPopupService;

// How often a placement may show: every n-th request, or once per interval.
class OfferPlacementFrequencyTracker : public eng::Object {
public:
    explicit OfferPlacementFrequencyTracker(BalancyService* bridge);

    // Placements it does not hold (unknown, empty, ALWAYS) are always allowed.
    bool IsPlacementValid(const std::string& name) const;
    void TrackPlacementImpression(const std::string& name);
    void TrackPlacementDisplay(const std::string& name);
    // The client's admin date.
    DateTime Now() const;
    // "<placement>_INTERVAL_SECONDS": where an interval placement keeps its last display.
    static std::string PrefKey(const EventPlacement& placement);
    int ImpressionCount(const std::string& name) const;

private:
    void FillPlacements();

    eng::Ref<BalancyService> bridge_;
    std::map<std::string, EventPlacement> placements_;
    std::map<std::string, int> impressions_;
};

// How many sequences a placement may show in one run of the app.
class OfferPlacementSessionLimitTracker {
public:
    explicit OfferPlacementSessionLimitTracker(OfferPopupService* service);
    bool IsPlacementValid(const std::string& name) const;
    void TrackImpression(const std::string& name) { ++ImpressionsPerSession[name]; }
    std::map<std::string, int> ImpressionsPerSession;

private:
    eng::Ref<OfferPopupService> service_;
};

class OfferPopupService : public eng::Object {
public:
    OfferPopupService(BalancyService* bridge, OfferService* offerService);

    void Init();
    // The gated sequence of a placement: true when its first popup is on its way.
    bool ShowOffers(const std::string& eventPlacement, eng::Delegate<void()> onPopupsClosed = {}, bool force = false);
    // One chosen offer's popup, without the level, reward, frequency and per-run tests.
    bool ShowOffer(std::shared_ptr<OfferData> offerData, eng::Delegate<void()> onPopupClosed = {});
    bool IsOfferPopupAvailable() const;
    void RefreshCurrentPopup();
    // The open popup goes; the next queued offer follows.
    void DestroyCurrentPopup();

    BaseOfferPopup* CurrentPopup() const { return currentPopup_.Get(); }
    bool IsPopupVisible() const;
    const std::map<std::string, EventPlacement>& PopupPlacements() const { return popupPlacements_; }
    void SetPopupContainer(OfferPopupContainer* container) { container_ = eng::Ref<OfferPopupContainer>(container); }
    OfferPopupContainer* PopupContainer() const { return container_.Get(); }
    OfferPlacementFrequencyTracker& FrequencyTracker() { return *frequency_; }
    OfferPlacementSessionLimitTracker& SessionLimitTracker() { return session_; }
    size_t QueuedOffers() const { return queue_.size(); }

    // The daily pack offer, skipped on a day its pack was already bought unless forced.
    static constexpr const char* DailyPackOfferId = "1051";
    // The open popup's object under the container.
    static constexpr const char* PopupObjectName = "OfferPopup";

private:
    void ShowOfferPopup(std::shared_ptr<OfferData> offerData, bool force);
    void OnTemplateLoaded(const eng::Prefab* prefab, std::shared_ptr<OfferData> offerData);
    void ShowNextInSequence();

    eng::Ref<BalancyService> bridge_;
    eng::Ref<OfferService> offerService_;
    std::map<std::string, EventPlacement> popupPlacements_;
    std::unique_ptr<OfferPlacementFrequencyTracker> frequency_;
    OfferPlacementSessionLimitTracker session_;
    std::deque<std::shared_ptr<OfferData>> queue_;
    eng::Delegate<void()> onPopupsClosed_;
    eng::Ref<OfferPopupContainer> container_;
    eng::Ref<BaseOfferPopup> currentPopup_;
    // Counts popup template requests; an answer to any but the last is dropped.
    unsigned popupRequest_ = 0;
};
