#pragma once
// Stand-in for the live-operations configuration client, running offline:
// it reads its configuration from a catalogue under assets/, keeps the
// player's profile and internal profile in the stored preferences, and tells
// its listener and its start callbacks what happened, always on the main
// thread. Everything it keeps for later is bound to an owner.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "sdk/liveops/Catalogue.h"
#include "sdk/liveops/Profile.h"

namespace sdk::liveops {

enum class InitStatus : int32_t { Started = 0, CatalogueLoaded = 1, ProfilesLoaded = 2, Finished = 3 };
enum class Environment : int32_t { Development = 0, Stage = 1, Production = 2 };
constexpr bool JsonEnumValid(Environment e) { return static_cast<int32_t>(e) >= 0 && static_cast<int32_t>(e) <= 2; }
enum class UpdateType : int32_t { None = 0, Catalogue = 1, Full = 2 };
// The client's platform values; the editor one is a setting only.
enum class Platform : int32_t { Unknown = 0, Android = 7, IOS = 8 };
constexpr bool JsonEnumValid(Platform p) { return p == Platform::Unknown || p == Platform::Android || p == Platform::IOS; }

// The hooks the client calls as things happen (offers, events, segments,
// profiles, configuration, A/B tests). Offline, it reports the profiles and
// the configuration at start and after a profile restart.
class Listener {
public:
    virtual ~Listener() = default;
    virtual void OnSystemProfileConflictAppeared() {}
    virtual void OnNewOfferActivated(const std::string& /*instanceId*/) {}
    virtual void OnNewOfferGroupActivated(const std::string& /*instanceId*/) {}
    virtual void OnOfferDeactivated(const std::string& /*instanceId*/, bool /*wasPurchased*/) {}
    virtual void OnOfferGroupDeactivated(const std::string& /*instanceId*/, bool /*wasPurchased*/) {}
    virtual void OnNewEventActivated(const std::string& /*eventId*/) {}
    virtual void OnEventDeactivated(const std::string& /*eventId*/) {}
    virtual void OnOfferPurchased(const std::string& /*instanceId*/) {}
    virtual void OnOfferGroupPurchased(const std::string& /*instanceId*/, const std::string& /*storeItemId*/) {}
    virtual void OnOfferFailedToPurchase(const std::string& /*instanceId*/, const std::string& /*error*/) {}
    virtual void OnStoreItemFailedToPurchase(const std::string& /*storeItemId*/, const std::string& /*error*/) {}
    virtual void OnSegmentUpdated(const std::string& /*segmentId*/) {}
    virtual void OnUserProfilesLoaded() {}
    virtual void OnSmartObjectsInitialized() {}
    virtual void OnAbTestStarted(const std::string& /*testId*/) {}
    virtual void OnAbTestEnded(const std::string& /*testId*/) {}
};

// One active offer instance as the client lists it.
struct OfferInfo {
    std::string instanceId;
    std::string vaviIdGameOffer;
    std::string vaviIdGameEvent;
    int32_t purchasesCount = 0;
    // The offer ends at every whole multiple of this many seconds of the
    // admin clock (a daily offer: 86400); 0 never ends.
    int64_t cycleSeconds = 0;

    void Read(eng::JsonReader& r) {
        r.Read("instanceId", instanceId);
        r.Read("vaviIdGameOffer", vaviIdGameOffer);
        r.Read("vaviIdGameEvent", vaviIdGameEvent);
        r.Read("purchasesCount", purchasesCount);
        r.Read("cycleSeconds", cycleSeconds);
    }
};

enum class SlotType : int32_t { Default = 0, Popular = 1, Best = 2, New = 3, Great = 4, Limited = 5, Once = 6, Free = 7 };
constexpr bool JsonEnumValid(SlotType t) { return static_cast<int32_t>(t) >= 0 && static_cast<int32_t>(t) <= 7; }

// A store layout: pages of slots, each slot selling one store item.
struct StoreSlot {
    std::string id;
    std::string storeItem;
    SlotType type = SlotType::Default;
    bool active = true;
    bool available = true;
    // Purchases allowed in each cycle of the admin clock (whole multiples of
    // limitCycleSeconds); 0 sets no limit. A limit without a cycle counts
    // every purchase ever made.
    int32_t limit = 0;
    int64_t limitCycleSeconds = 0;
    // Conditions on the slot; the client can only test them on a synchronised clock.
    std::vector<eng::Json> logic;
    // Members of the game's own slot kind.
    std::string slotUI;
    bool showNotificationIcon = false;

    void Read(eng::JsonReader& r) {
        r.Read("id", id);
        r.Read("storeItem", storeItem);
        r.Read("type", type);
        r.Read("active", active);
        r.Read("available", available);
        r.Read("limit", limit);
        r.Read("limitCycleSeconds", limitCycleSeconds);
        r.Read("logic", logic);
        r.Read("slotUI", slotUI);
        r.Read("showNotificationIcon", showNotificationIcon);
    }
};

// A purchase as told to the client once the store has validated it.
struct PaymentInfo {
    std::string productId;
    std::string currency;
    float price = 0;
    std::string orderId;
    std::string receipt;
};

struct StorePage {
    std::string id;
    std::string name;  // localisation key, may be empty
    bool active = true;
    bool hideSection = false;  // of the game's own page kind
    std::vector<StoreSlot> slots;

    void Read(eng::JsonReader& r) {
        r.Read("id", id);
        r.Read("name", name);
        r.Read("active", active);
        r.Read("hideSection", hideSection);
        r.Read("slots", slots);
    }
    std::vector<const StoreSlot*> ActiveSlots() const;
};

struct GameStore {
    std::vector<StorePage> pages;
    void Read(eng::JsonReader& r) { r.Read("pages", pages); }
    std::vector<const StorePage*> ActivePages() const;
};

struct AbTestState {
    std::string name;
    AbTestStatus status = AbTestStatus::Draft;
    std::string variant;
};

class Client : public eng::Object {
public:
    struct StartConfig {
        std::string gameId;
        std::string publicKey;
        Environment environment = Environment::Production;
        UpdateType updateType = UpdateType::None;
        std::string installVersion;
        eng::Delegate<void(InitStatus)> onProgress;
        eng::Delegate<void()> onReady;
        bool offline = true;
        // The configuration file under assets/.
        std::string catalogue = "liveops/catalogue.json";
    };

    Client();

    // Hooks. A hook whose owner is gone reads as unset.
    void SetDeviceIdSource(eng::Owner owner, std::function<std::string()> source);
    void SetListener(std::shared_ptr<Listener> listener) { listener_ = std::move(listener); }
    // Where the admin and server dates come from instead of the device clock.
    void SetAdminDateSource(eng::Owner owner, std::function<eng::WallClock::TimePoint()> source);
    void SetServerDateSource(eng::Owner owner, std::function<eng::WallClock::TimePoint()> source);

    // Reads the catalogue, then reports Started, CatalogueLoaded,
    // ProfilesLoaded and Finished through onProgress, tells the listener that
    // the configuration and the profiles are ready, and calls onReady. A
    // second start is refused with a log line.
    void Start(StartConfig config);
    bool IsStarted() const { return started_; }
    bool IsReady() const { return ready_; }
    // Offline mode loads the catalogue given here instead of the file (tests).
    void UseCatalogue(Catalogue catalogue) { preset_ = std::move(catalogue); }

    const Catalogue& GetCatalogue() const { return catalogue_; }

    // Profiles, loaded from the stored preferences on first request. The
    // callback comes on the main thread.
    void LoadProfile(eng::Delegate<void(std::shared_ptr<Profile>)> onLoaded);
    void LoadInternalProfile(eng::Delegate<void(std::shared_ptr<InternalProfile>)> onLoaded);
    // Writes the record to the stored preferences and saves them at once.
    void SaveProfile();
    void SaveInternalProfile();
    // The player profile back to the configuration's defaults (saved), and the
    // profiles reported loaded again.
    void RestartProfile();
    // Offline there is no cloud copy to settle with; logged only.
    void ResolveProfileConflict(bool useCloud);

    // Admin clock: one moment for expiries and intervals.
    eng::WallClock::TimePoint AdminDate() const;
    eng::WallClock::TimePoint ServerDate() const;
    int64_t AdminTimeSeconds() const;
    // Offline the clock counts as synchronised once the client has started.
    bool IsClockSynchronized() const { return ready_; }
    eng::Multicast<> clockSynchronized;

    // Empty before the start.
    const std::string& UserId() const { return userId_; }
    // Every A/B test of the configuration with the variant this player is in.
    std::vector<AbTestState> AbTests() const;
    bool IsInSegment(std::string_view segmentId) const;

    // The text of a key in the current language, else the key itself.
    std::string Localize(std::string_view key) const;
    std::string Localize(const LocalizedString& s) const { return Localize(s.key); }
    // False when the configuration has no table of that code.
    bool SetLanguage(std::string_view code);
    const std::string& Language() const { return language_; }

    // Seconds until the offer instance ends (0 for one that never ends).
    int64_t GetSecondsLeft(const OfferInfo& offer) const;

    // Store notifications. A store item bought with soft currency counts
    // toward its slot's limit (kept in the internal profile); one bought and
    // validated is recorded and answered on the main thread.
    void TrackSoftPurchase(const StoreSlot& slot);
    void TrackPurchaseValidated(const std::string& storeItemId, const PaymentInfo& payment, Platform platform,
                                eng::Delegate<void()> onAnswered);
    struct ValidatedPurchase {
        std::string storeItemId;
        PaymentInfo payment;
        Platform platform = Platform::Unknown;
    };
    const std::vector<ValidatedPurchase>& ValidatedPurchases() const { return validated_; }
    // Purchases of the slot in the current cycle of its limit.
    int32_t PurchasesInCycle(const StoreSlot& slot) const;
    // Marked available and, with a limit, not yet bought up this cycle.
    bool IsSlotAvailable(const StoreSlot& slot) const;
    // Seconds until a bought-up slot sells again (0 when it sells now or never will).
    int64_t SecondsUntilAvailable(const StoreSlot& slot) const;

    // The default store the client holds, set by whoever read it.
    void SetDefaultStore(std::optional<GameStore> store) { defaultStore_ = std::move(store); }
    const std::optional<GameStore>& DefaultStore() const { return defaultStore_; }

    // Interface templates by asset name. The game registers them; a load
    // answers on the main thread with the template, or null for an unknown name.
    void RegisterTemplate(std::string assetName, eng::Prefab prefab);
    void LoadTemplate(const std::string& assetName, eng::Delegate<void(const eng::Prefab*)> onLoaded);

    static constexpr const char* kProfileKey = "LiveOpsClient_Profile";
    static constexpr const char* kInternalProfileKey = "LiveOpsClient_InternalProfile";
    static constexpr const char* kUserIdKey = "LiveOpsClient_UserId";

private:
    template <class R>
    struct Source {
        eng::Owner owner{eng::Unbound};
        std::function<R()> fn;
        std::optional<R> Get() const {
            if (!fn || !owner.Alive()) return std::nullopt;
            return fn();
        }
    };

    void Report(InitStatus status);
    void EnsureProfiles();
    void ChooseAbVariants();
    std::string StableUserId();

    StartConfig config_;
    bool started_ = false;
    bool ready_ = false;
    std::optional<Catalogue> preset_;
    Catalogue catalogue_;
    std::shared_ptr<Listener> listener_;
    Source<std::string> deviceId_;
    Source<eng::WallClock::TimePoint> adminDate_;
    Source<eng::WallClock::TimePoint> serverDate_;
    std::shared_ptr<Profile> profile_;
    std::shared_ptr<InternalProfile> internal_;
    std::string userId_;
    std::string language_;
    std::optional<GameStore> defaultStore_;
    std::vector<ValidatedPurchase> validated_;
    std::vector<std::pair<std::string, eng::Prefab>> templates_;
};

} // namespace sdk::liveops
