/*
 * Runs sequences of offer popups, one popup at a time. ShowOffers passes a placement through the
 * level, reward, frequency and session checks, queues its offers and opens the first; ShowOffer
 * opens a single offer without those checks. ShowOfferPopup requests the template and
 * OnTemplateLoaded builds the popup from it. DestroyCurrentPopup moves on through
 * ShowNextInSequence, which hides the background and runs the stored delegate once the queue is
 * used up.
 */
#include "liveops/OfferPopupService.h"

#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "liveops/BalancyService.h"
#include "liveops/GameLinks.h"
#include "liveops/LiveOpsDate.h"
#include "liveops/OfferService.h"

// ---- frequency ----

OfferPlacementFrequencyTracker::OfferPlacementFrequencyTracker(BalancyService* bridge) : bridge_(bridge) {
    // Connected as well as filled at once, since the catalogue may be ready already or be
    // initialized later; FillPlacements clears first, so a second run adds nothing twice.
    bridge->OnBalancyInitialized.Add(this, [this] { FillPlacements(); });
    if (bridge->IsInitialized()) FillPlacements();
}

void OfferPlacementFrequencyTracker::FillPlacements() {
    placements_.clear();
    BalancyService* bridge = bridge_.Get();
    if (!bridge) return;
    // ALWAYS placements are left out, so a name that is not found has no frequency limit.
    for (const auto& p : PlacementSettings::Find(bridge->Client().GetCatalogue(), "OfferPopupSettings").Placements)
        if (p.Frequency != FrequencyType::ALWAYS) placements_.emplace(p.PlacementName, p);
}

DateTime OfferPlacementFrequencyTracker::Now() const {
    BalancyService* bridge = bridge_.Get();
    return bridge ? DateTime::FromSystemTime(bridge->Client().AdminDate()) : DateTime::Now();
}

// The frequency type is part of the key, so a time saved under one type is not read back under
// another.
std::string OfferPlacementFrequencyTracker::PrefKey(const EventPlacement& placement) {
    return placement.PlacementName + "_" + FrequencyTypeName(placement.Frequency);
}

int OfferPlacementFrequencyTracker::ImpressionCount(const std::string& name) const {
    auto it = impressions_.find(name);
    return it == impressions_.end() ? 0 : it->second;
}

// More than a query: for an interval placement with a saved time ahead of now it rewrites that
// time.
bool OfferPlacementFrequencyTracker::IsPlacementValid(const std::string& name) const {
    auto it = placements_.find(name);
    if (it == placements_.end()) return true;
    const EventPlacement& p = it->second;
    switch (p.Frequency) {
    case FrequencyType::ALWAYS: return true;
    case FrequencyType::IMPRESSIONS_COUNT:
        // A value of 0 blocks the placement and keeps the modulo below from dividing by zero.
        if (p.Value == 0) return false;
        // ShowOffers counts the current request before it asks, so the first one arrives here as
        // 1. With a value of 3, requests 1, 4 and 7 pass.
        return (ImpressionCount(name) - 1) % p.Value == 0;
    case FrequencyType::INTERVAL_SECONDS: {
        auto last = LiveOpsDate::Parse(eng::Prefs::GetString(PrefKey(p)));
        // A saved time that does not parse counts as not shown yet.
        if (!last) return true;
        const DateTime now = Now();
        if (*last > now) {
            // Shown at a time the clock came back from: counted as shown now,
            // so the interval runs from the present instead of that moment.
            eng::Log::Warning("[OfferPopupService] " + PrefKey(p) + " " + LiveOpsDate::Format(*last) +
                              " lies ahead of now; counted as now");
            eng::Prefs::SetString(PrefKey(p), LiveOpsDate::Format(now));
            return false;
        }
        // The interval must be exceeded: with a value of 60, exactly 60 seconds is still too
        // early.
        return (now - *last).TotalSeconds() > p.Value;
    }
    }
    return true;
}

// Counts requests to show, including those that end with no popup; TrackPlacementDisplay instead
// runs only once offers have been found.
void OfferPlacementFrequencyTracker::TrackPlacementImpression(const std::string& name) {
    auto it = placements_.find(name);
    if (it != placements_.end() && it->second.Frequency == FrequencyType::IMPRESSIONS_COUNT) ++impressions_[name];
}

void OfferPlacementFrequencyTracker::TrackPlacementDisplay(const std::string& name) {
    auto it = placements_.find(name);
    if (it != placements_.end() && it->second.Frequency == FrequencyType::INTERVAL_SECONDS)
        eng::Prefs::SetString(PrefKey(it->second), LiveOpsDate::Format(Now()));
}

// ---- per run ----

OfferPlacementSessionLimitTracker::OfferPlacementSessionLimitTracker(OfferPopupService* service) : service_(service) {}

// A placement with no count yet passes, and a SessionLimit of 0 means no limit. With a limit of 2,
// counts of 0 and 1 pass and 2 is refused.
bool OfferPlacementSessionLimitTracker::IsPlacementValid(const std::string& name) const {
    auto count = ImpressionsPerSession.find(name);
    if (count == ImpressionsPerSession.end()) return true;
    OfferPopupService* service = service_.Get();
    if (!service) return true;
    auto p = service->PopupPlacements().find(name);
    if (p == service->PopupPlacements().end() || p->second.SessionLimit == 0) return true;
    return count->second < p->second.SessionLimit;
}

// ---- service ----

OfferPopupService::OfferPopupService(BalancyService* bridge, OfferService* offerService)
    : bridge_(bridge), offerService_(offerService),
      frequency_(std::make_unique<OfferPlacementFrequencyTracker>(bridge)), session_(this) {
    offerService->OnOffersUpdated.Add(this, [this] { RefreshCurrentPopup(); });
    if (bridge->IsSmartObjectsReady())
        Init();
    else
        bridge->OnSmartObjectsInitialized.Add(this, [this] { Init(); });
}

// Until this has run there are no placement records, so neither MaxPopups nor SessionLimit holds
// anything back.
void OfferPopupService::Init() {
    popupPlacements_.clear();
    BalancyService* bridge = bridge_.Get();
    if (!bridge) return;
    for (const auto& p : PlacementSettings::Find(bridge->Client().GetCatalogue(), "OfferPopupSettings").Placements)
        popupPlacements_.emplace(p.PlacementName, p);
}

bool OfferPopupService::IsOfferPopupAvailable() const {
    BalancyService* bridge = bridge_.Get();
    OfferService* offers = offerService_.Get();
    return bridge && bridge->IsInitialized() && container_ && offers && !offers->PopupOffers().empty() && !currentPopup_;
}

bool OfferPopupService::IsPopupVisible() const {
    BaseOfferPopup* p = currentPopup_.Get();
    return p && p->gameObject().activeInHierarchy();
}

// A refusal runs the delegate before returning false, so the caller must not run its follow-up
// again. True means that a sequence was started, not that a popup is on screen: the first offer
// can still be skipped.
bool OfferPopupService::ShowOffers(const std::string& eventPlacement, eng::Delegate<void()> onPopupsClosed, bool force) {
    auto notShown = [&] {
        onPopupsClosed.Run();
        return false;
    };
    IGameManager* game = LiveOpsGameLinks::GameManager();
    int level = game ? game->GetMainLevelNumber() : 0;
    IRemoveIntAdManager* missions = LiveOpsGameLinks::RemoveIntAdManager();
    bool rewardWaiting = missions && missions->HasReward();
    // Unforced requests need level 5 or higher, and a missing game manager counts as level 0. A
    // waiting reward refuses forced requests too, and force does not lift the frequency and
    // session checks below.
    if (!(level > 4 || force) || rewardWaiting) return notShown();

    frequency_->TrackPlacementImpression(eventPlacement);
    if (!IsOfferPopupAvailable() || !frequency_->IsPlacementValid(eventPlacement) ||
        !session_.IsPlacementValid(eventPlacement))
        return notShown();
    // IsOfferPopupAvailable has just confirmed offerService_, which is why it is used here without
    // a check.
    const auto& placements = offerService_->PopupPlacements();
    auto offers = placements.find(eventPlacement);
    if (offers == placements.end() || offers->second.empty()) return notShown();

    // Stored before the first popup is requested, because a skipped offer can end the sequence,
    // and run the delegate, inside ShowOfferPopup.
    onPopupsClosed_ = onPopupsClosed;
    frequency_->TrackPlacementDisplay(eventPlacement);
    session_.TrackImpression(eventPlacement);
    OfferList ordered = OfferDataExtension::RandomizeOrderByPriority(offers->second);
    auto record = popupPlacements_.find(eventPlacement);
    int maxPopups = record == popupPlacements_.end() ? INT_MAX : record->second.MaxPopups;
    size_t n = static_cast<size_t>(std::max(0, std::min(maxPopups, static_cast<int>(ordered.size()))));
    queue_.clear();
    // Starts at 1 because the front offer is opened directly. With MaxPopups 3 and five offers, n
    // is 3 and two offers are queued.
    for (size_t i = 1; i < n; ++i) queue_.push_back(ordered[i]);
    ShowOfferPopup(ordered.front(), force);
    return true;
}

bool OfferPopupService::ShowOffer(std::shared_ptr<OfferData> offerData, eng::Delegate<void()> onPopupClosed) {
    if (!IsOfferPopupAvailable() || !offerData) {
        onPopupClosed.Run();
        return false;
    }
    onPopupsClosed_ = onPopupClosed;
    // Leaves nothing to follow, so closing this popup ends the sequence.
    queue_.clear();
    ShowOfferPopup(std::move(offerData), true);
    return true;
}

void OfferPopupService::ShowOfferPopup(std::shared_ptr<OfferData> offerData, bool force) {
    if (OfferPopupContainer* c = container_.Get()) c->ShowBackground();
    std::string asset;
    if (auto* tlo = dynamic_cast<TLOData*>(offerData.get())) {
        // Queued offers arrive with force false, so even in a forced sequence only the first offer
        // bypasses this check.
        if (tlo->OfferTLO.id == DailyPackOfferId && !OfferService::CanBuyDailyOffer() && !force) {
            ShowNextInSequence();
            return;
        }
        if (tlo->OfferTLO.PopupUI) asset = tlo->OfferTLO.PopupUI->Asset;
    } else if (auto* co = dynamic_cast<COData*>(offerData.get())) {
        if (co->OfferCO.PopupUI) asset = co->OfferCO.PopupUI->Asset;
    } else {
        return;
    }
    BalancyService* bridge = bridge_.Get();
    if (asset.empty() || !bridge) {
        // An offer without a popup look has nothing to show: the sequence goes on without it.
        eng::Log::Warning("[OfferPopupService] offer \"" + offerData->GetOfferVaviId() + "\" has no popup template; skipped");
        ShowNextInSequence();
        return;
    }
    const unsigned request = ++popupRequest_;
    // The callback holds a shared pointer, which keeps the offer alive until the template arrives.
    bridge->Client().LoadTemplate(asset, eng::Delegate<void(const eng::Prefab*)>(this, [this, offerData, request](const eng::Prefab* p) {
                                      // Only the newest request's template is shown: an
                                      // older offer's late answer never takes its place.
                                      if (request != popupRequest_) return;
                                      OnTemplateLoaded(p, offerData);
                                  }));
}

void OfferPopupService::OnTemplateLoaded(const eng::Prefab* prefab, std::shared_ptr<OfferData> offerData) {
    if (currentPopup_) return;  // another sequence's popup got there first
    OfferPopupContainer* container = container_.Get();
    BaseOfferPopup* popup = nullptr;
    if (prefab && container) {
        // One name whatever the offer, for the automation driver and tests.
        eng::GameObject* root = eng::Instantiate(*prefab, &container->gameObject(), PopupObjectName);
        popup = root ? root->GetComponentInChildren<BaseOfferPopup>(true) : nullptr;
        if (root && !popup) {
            eng::Log::Warning("[OfferPopupService] the template \"" + prefab->name + "\" has no offer popup; skipped");
            // Nothing else refers to this instance, so it would stay under the container.
            eng::Destroy(root);
        }
    }
    if (!popup) {
        // A template that cannot be shown must not leave the screen dimmed and the sequence waiting.
        ShowNextInSequence();
        return;
    }
    // Set before Init, which receives this service, so a call back into it already finds the popup
    // as the current one.
    currentPopup_ = eng::Ref<BaseOfferPopup>(popup);
    popup->Init(std::move(offerData), offerService_.Get(), this);
}

void OfferPopupService::RefreshCurrentPopup() {
    if (BaseOfferPopup* p = currentPopup_.Get()) p->Refresh();
}

void OfferPopupService::DestroyCurrentPopup() {
    if (BaseOfferPopup* p = currentPopup_.Get()) eng::Destroy(&p->gameObject());
    // Must come before the next offer is requested: OnTemplateLoaded builds nothing while a
    // current popup is set.
    currentPopup_.Reset();
    ShowNextInSequence();
}

void OfferPopupService::ShowNextInSequence() {
    while (!queue_.empty()) {
        auto next = queue_.front();
        queue_.pop_front();
        // An offer may have ended while it waited in the queue. Each pass removes one entry, so
        // the calls back and forth with ShowOfferPopup come to an end.
        if (offerService_ && offerService_->IsOfferActive(*next)) {
            ShowOfferPopup(next, false);
            return;
        }
    }
    if (OfferPopupContainer* c = container_.Get()) c->HideBackground();
    // Taken out and cleared before it runs, since the callback may start a new sequence that
    // stores its own delegate; clearing afterwards would wipe that one.
    auto done = std::move(onPopupsClosed_);
    onPopupsClosed_ = {};
    done.Run();
}
