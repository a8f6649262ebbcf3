/*
 * Runs the live-operations client from local data: a catalogue, two profiles kept in Prefs and a
 * replaceable clock. Start posts one task that loads the catalogue, settles the user id, restores
 * the profiles, picks A/B variants and then reports ready, each step using results of those before
 * it. Purchase limits and offer timers are worked out from the admin clock, with cycles counted
 * from second 0 of that clock. Callbacks for loads and purchases are also posted, not run inside
 * the call that asked for them.
 */
#include "sdk/liveops/Client.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

namespace sdk::liveops {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 can be as plain char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// FNV-1a: the same player lands in the same variant on every device and run.
uint64_t StableHash(std::string_view s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        // The product overflows on purpose; unsigned arithmetic wraps, and that is part of the
        // hash.
        h *= 1099511628211ull;
    }
    return h;
}

} // namespace

// The pointers lead into slots, so the page must outlive them and its list must not change while
// they are in use.
std::vector<const StoreSlot*> StorePage::ActiveSlots() const {
    std::vector<const StoreSlot*> out;
    for (const StoreSlot& s : slots)
        if (s.active) out.push_back(&s);
    return out;
}

std::vector<const StorePage*> GameStore::ActivePages() const {
    std::vector<const StorePage*> out;
    for (const StorePage& p : pages)
        if (p.active) out.push_back(&p);
    return out;
}

Client::Client() = default;

void Client::SetDeviceIdSource(eng::Owner owner, std::function<std::string()> source) {
    deviceId_ = {std::move(owner), std::move(source)};
}

void Client::SetAdminDateSource(eng::Owner owner, std::function<eng::WallClock::TimePoint()> source) {
    adminDate_ = {std::move(owner), std::move(source)};
}

void Client::SetServerDateSource(eng::Owner owner, std::function<eng::WallClock::TimePoint()> source) {
    serverDate_ = {std::move(owner), std::move(source)};
}

void Client::Report(InitStatus status) {
    eng::Guarded("[LiveOpsClient] a progress callback threw", [&] { config_.onProgress.Run(status); });
}

void Client::Start(StartConfig config) {
    if (started_) {
        eng::Log::Warning("[LiveOpsClient] already started; the second start is ignored");
        return;
    }
    started_ = true;
    config_ = std::move(config);
    if (!config_.offline)
        eng::Log::Warning("[LiveOpsClient] this client only works offline; starting offline");
    eng::MainThread::Post(this, [this] {
        Report(InitStatus::Started);
        // A preset catalogue wins over the file, which is then not read at all. It is moved from,
        // so preset_ is reset straight after.
        catalogue_ = preset_ ? std::move(*preset_) : LoadCatalogue(config_.catalogue);
        preset_.reset();
        // The first table is the default language, but one that is already set is kept.
        if (!catalogue_.localization.empty() && language_.empty()) language_ = catalogue_.localization.front().first;
        Report(InitStatus::CatalogueLoaded);
        // The order is needed: EnsureProfiles builds the profile from the loaded catalogue's
        // defaults, and ChooseAbVariants needs both userId_ and internal_.
        userId_ = StableUserId();
        EnsureProfiles();
        ChooseAbVariants();
        Report(InitStatus::ProfilesLoaded);
        if (auto l = listener_) {
            eng::Guarded("[LiveOpsClient] the listener threw", [&] { l->OnSmartObjectsInitialized(); });
            eng::Guarded("[LiveOpsClient] the listener threw", [&] { l->OnUserProfilesLoaded(); });
        }
        // Set before the signal and the last callbacks, so handlers that ask find the client
        // ready.
        ready_ = true;
        clockSynchronized.Invoke();
        Report(InitStatus::Finished);
        eng::Guarded("[LiveOpsClient] the ready callback threw", [&] { config_.onReady.Run(); });
    });
}

// Tries the device source, then the id stored earlier, and only then makes a random one of 32 hex
// digits and stores it. A device id is not stored, so it is asked for again at the next start.
std::string Client::StableUserId() {
    if (auto id = deviceId_.Get(); id && !id->empty()) return *id;
    std::string stored = eng::Prefs::GetString(kUserIdKey);
    if (!stored.empty()) return stored;
    std::random_device rd;
    std::mt19937_64 gen((static_cast<uint64_t>(rd()) << 32) ^ rd());
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += hex[gen() % 16];
    eng::Prefs::SetString(kUserIdKey, id);
    return id;
}

// Each profile is created once and then kept, so later calls hand out the same shared objects.
// Saved text is laid over the defaults; with none saved, the defaults stand.
void Client::EnsureProfiles() {
    if (!profile_) {
        profile_ = std::make_shared<Profile>(catalogue_.profileDefaults);
        std::string text = eng::Prefs::GetString(kProfileKey);
        if (!text.empty()) profile_->Restore(text, std::string("prefs:") + kProfileKey);
    }
    if (!internal_) {
        internal_ = std::make_shared<InternalProfile>();
        std::string text = eng::Prefs::GetString(kInternalProfileKey);
        if (!text.empty()) {
            // Read into a separate object, so text that fails halfway leaves the fresh defaults
            // untouched.
            InternalProfile loaded;
            if (eng::ReadJsonText(text, loaded, std::string("prefs:") + kInternalProfileKey)) *internal_ = loaded;
        }
    }
}

void Client::ChooseAbVariants() {
    bool changed = false;
    for (const AbTest& t : catalogue_.abTests) {
        // A choice once stored is kept, even if the weights change later. Tests without variants
        // are passed over, which also keeps total above 0 for the remainder below.
        if (t.variants.empty() || internal_->abVariants.count(t.id)) continue;
        int64_t total = 0;
        for (const auto& v : t.variants) total += v.weight;
        int64_t roll = static_cast<int64_t>(StableHash(userId_ + ":" + t.id) % static_cast<uint64_t>(total));
        for (const auto& v : t.variants) {
            // Each variant owns a stretch as long as its weight. With weights 1 and 3 and a roll
            // of 2, the first fails (2 < 1), the roll drops to 1, and the second is taken (1 < 3).
            if (roll < v.weight) {
                internal_->abVariants[t.id] = v.name;
                break;
            }
            roll -= v.weight;
        }
        changed = true;
    }
    if (changed) SaveInternalProfile();
}

void Client::LoadProfile(eng::Delegate<void(std::shared_ptr<Profile>)> onLoaded) {
    eng::MainThread::Post(this, [this, onLoaded] {
        EnsureProfiles();
        onLoaded.Run(profile_);
    });
}

void Client::LoadInternalProfile(eng::Delegate<void(std::shared_ptr<InternalProfile>)> onLoaded) {
    eng::MainThread::Post(this, [this, onLoaded] {
        EnsureProfiles();
        onLoaded.Run(internal_);
    });
}

void Client::SaveProfile() {
    if (!profile_) return;
    eng::Prefs::SetString(kProfileKey, profile_->ToText());
    if (!eng::Prefs::Save()) eng::Log::Warning("[LiveOpsClient] the profile could not be saved to disk");
}

void Client::SaveInternalProfile() {
    if (!internal_) return;
    eng::Prefs::SetString(kInternalProfileKey, eng::ToJsonText(internal_->Write()));
    if (!eng::Prefs::Save()) eng::Log::Warning("[LiveOpsClient] the internal profile could not be saved to disk");
}

void Client::RestartProfile() {
    EnsureProfiles();
    // Reset in place, so holders of the shared pointer see the restarted profile. It is saved
    // before the listener hears of it.
    profile_->Reset();
    SaveProfile();
    eng::MainThread::Post(this, [this] {
        if (auto l = listener_) eng::Guarded("[LiveOpsClient] the listener threw", [&] { l->OnUserProfilesLoaded(); });
    });
}

void Client::ResolveProfileConflict(bool useCloud) {
    eng::Log::Debug(std::string("[LiveOpsClient] offline: no profile conflict to settle (cloud wins: ") +
                    (useCloud ? "yes" : "no") + ")");
}

eng::WallClock::TimePoint Client::AdminDate() const {
    if (auto t = adminDate_.Get()) return *t;
    return eng::WallClock::Now();
}

eng::WallClock::TimePoint Client::ServerDate() const {
    if (auto t = serverDate_.Get()) return *t;
    return eng::WallClock::Now();
}

int64_t Client::AdminTimeSeconds() const {
    // floor rounds down before the epoch as well: half a second before it gives -1, where a plain
    // cast would give 0.
    return std::chrono::floor<std::chrono::seconds>(AdminDate().time_since_epoch()).count();
}

std::vector<AbTestState> Client::AbTests() const {
    std::vector<AbTestState> out;
    for (const AbTest& t : catalogue_.abTests) {
        AbTestState s{t.name, t.status, {}};
        if (internal_)
            if (auto it = internal_->abVariants.find(t.id); it != internal_->abVariants.end()) s.variant = it->second;
        out.push_back(std::move(s));
    }
    return out;
}

bool Client::IsInSegment(std::string_view segmentId) const {
    for (const Segment& s : catalogue_.segments) {
        if (s.id != segmentId) continue;
        // Without a profile the level counts as 0. Both bounds are inclusive, and an unknown
        // segment id gives false.
        int32_t level = profile_ ? profile_->GetInt("generalInfo", "level") : 0;
        return level >= s.minLevel && level <= s.maxLevel;
    }
    return false;
}

std::string Client::Localize(std::string_view key) const {
    for (const auto& [code, table] : catalogue_.localization) {
        if (code != language_) continue;
        auto it = table.find(std::string(key));
        // A missing text falls back to the key itself, so the caller gets something to show.
        if (it != table.end()) return it->second;
        break;
    }
    return std::string(key);
}

bool Client::SetLanguage(std::string_view code) {
    for (const auto& [have, table] : catalogue_.localization) {
        if (Lower(have) == Lower(code)) {
            // Matching ignores case, but the table's own spelling is stored because Localize
            // compares codes exactly.
            language_ = have;
            return true;
        }
    }
    eng::Log::Warning("[LiveOpsClient] no localisation table for \"" + std::string(code) + "\"; the language stays " +
                      (language_.empty() ? std::string("unset") : language_));
    return false;
}

int64_t Client::GetSecondsLeft(const OfferInfo& offer) const {
    if (offer.cycleSeconds <= 0) return 0;
    int64_t now = AdminTimeSeconds();
    // The second remainder keeps the result from 0 up for times before the epoch. With a cycle of
    // 100, now = 250 gives 50 and now = -30 gives 70, leaving 50 and 30 seconds. On a boundary the
    // whole cycle is left, not 0.
    int64_t into = ((now % offer.cycleSeconds) + offer.cycleSeconds) % offer.cycleSeconds;
    return offer.cycleSeconds - into;
}

namespace {

// The first admin-clock second of the cycle holding `now` (0 when the limit has no cycle).
int64_t CycleStart(const StoreSlot& slot, int64_t now) {
    // The lowest possible value lies before any purchase, so without a cycle every purchase ever
    // made counts towards the limit.
    if (slot.limitCycleSeconds <= 0) return std::numeric_limits<int64_t>::min();
    int64_t into = ((now % slot.limitCycleSeconds) + slot.limitCycleSeconds) % slot.limitCycleSeconds;
    return now - into;
}

} // namespace

void Client::TrackSoftPurchase(const StoreSlot& slot) {
    EnsureProfiles();
    const int64_t now = AdminTimeSeconds();
    auto& times = internal_->slotPurchases[slot.id];
    // Only the running cycle counts; older purchases need not be kept.
    const int64_t start = CycleStart(slot, now);
    // Uses the same boundary as PurchasesInCycle: a purchase in the first second of the cycle is
    // kept and counted.
    std::erase_if(times, [start](int64_t t) { return t < start; });
    times.push_back(now);
    SaveInternalProfile();
}

void Client::TrackPurchaseValidated(const std::string& storeItemId, const PaymentInfo& payment, Platform platform,
                                    eng::Delegate<void()> onAnswered) {
    validated_.push_back({storeItemId, payment, platform});
    eng::Log::Debug("[LiveOpsClient] offline: purchase of " + storeItemId + " (" + payment.productId +
                    ") recorded, order " + payment.orderId);
    eng::MainThread::Post(this, [onAnswered] {
        eng::Guarded("[LiveOpsClient] a purchase callback threw", [&] { onAnswered.Run(); });
    });
}

int32_t Client::PurchasesInCycle(const StoreSlot& slot) const {
    if (!internal_) return 0;
    auto it = internal_->slotPurchases.find(slot.id);
    if (it == internal_->slotPurchases.end()) return 0;
    const int64_t start = CycleStart(slot, AdminTimeSeconds());
    return static_cast<int32_t>(std::count_if(it->second.begin(), it->second.end(), [start](int64_t t) { return t >= start; }));
}

bool Client::IsSlotAvailable(const StoreSlot& slot) const {
    if (!slot.available) return false;
    // A limit of 0 or below means no limit.
    return slot.limit <= 0 || PurchasesInCycle(slot) < slot.limit;
}

int64_t Client::SecondsUntilAvailable(const StoreSlot& slot) const {
    // 0 covers three cases: available now, switched off, or used up with no cycle to renew it.
    // Callers need IsSlotAvailable to tell them apart.
    if (!slot.available || IsSlotAvailable(slot) || slot.limitCycleSeconds <= 0) return 0;
    const int64_t now = AdminTimeSeconds();
    // With a cycle of 100 and now = 250 the cycle began at 200, so 50 seconds remain.
    return CycleStart(slot, now) + slot.limitCycleSeconds - now;
}

void Client::RegisterTemplate(std::string assetName, eng::Prefab prefab) {
    // A name registered again replaces the prefab in its entry, so names stay unique.
    for (auto& [name, p] : templates_) {
        if (name == assetName) {
            p = std::move(prefab);
            return;
        }
    }
    templates_.emplace_back(std::move(assetName), std::move(prefab));
}

void Client::LoadTemplate(const std::string& assetName, eng::Delegate<void(const eng::Prefab*)> onLoaded) {
    // The name is captured by value because the task may run after the caller's string is gone.
    // The search happens in the task, so a template registered in the meantime is found.
    eng::MainThread::Post(this, [this, assetName, onLoaded] {
        const eng::Prefab* found = nullptr;
        for (const auto& [name, p] : templates_)
            if (name == assetName) found = &p;
        if (!found) eng::Log::Warning("[LiveOpsClient] no template named \"" + assetName + "\"");
        // Runs with null when nothing matched, so the callback must check. Otherwise the pointer
        // leads to the entry in templates_, not to a copy.
        onLoaded.Run(found);
    });
}

} // namespace sdk::liveops
