/*
 * Decides when a route's reward is due, grants it and records the claim; the reading of the reward
 * settings is here too. A route pays its first reward once and after that one daily reward per
 * calendar date, found by comparing today with the stored date. GiveRewards checks the route, the
 * date and whether granting is possible before it grants, logs and marks, so a refused claim stays
 * open. Creating the system first corrects stored dates that lie too far ahead.
 */
#include "features/platform_rewards/PlatformFeaturesSystem.h"

#include "features/FeatureLinks.h"
#include "features/platform_rewards/PlatformFeaturesButton.h"
#include "platform_sdk/Analytics.h"
#include "services/PersonalDataManager.h"
#include "ui_kit/KitLinks.h"

namespace {

std::unique_ptr<PlatformFeaturesSystem>& Slot() {
    static std::unique_ptr<PlatformFeaturesSystem> instance;
    return instance;
}

bool IsRoute(PlatformFeaturesType type) {
    return type == PlatformFeaturesType::DeskTop || type == PlatformFeaturesType::SideBar ||
           type == PlatformFeaturesType::Favorite;
}

// More than a time zone can put a day ahead (UTC+14 against UTC-12).
constexpr int64_t kZoneDaysAhead = 2;

} // namespace

// ---- reward settings ----

const RewardInfo* PlatformFeaturesRewardConfigs::For(PlatformFeaturesType type, bool first) const {
    switch (type) {
    case PlatformFeaturesType::DeskTop: return first ? &FirstAddToDeskReward : &DailyAddToDeskReward;
    case PlatformFeaturesType::SideBar: return first ? &FirstEnterFromSideBarReward : &DailyEnterFromSideBarReward;
    case PlatformFeaturesType::Favorite: return first ? &FirstFavoriteReward : &DailyEnterFromFavoriteReward;
    default: return nullptr;
    }
}

RewardInfo PlatformFeaturesRewardConfigs::FromEntries(const std::vector<PlatformRewardEntry>& entries,
                                                      const std::string& context) {
    RewardInfo reward;
    for (const PlatformRewardEntry& e : entries) {
        if (e.VaviId.empty() || e.Amount < 1) {
            eng::Log::Warning("[PlatformFeaturesRewardConfigs] " + context + ": an entry without an item or with " +
                              "amount " + std::to_string(e.Amount) + " is left out");
            continue;
        }
        reward.Items.push_back(std::make_shared<VaviInventoryItem>(e.VaviId, e.Amount, std::nullopt));
    }
    return reward;
}

void PlatformFeaturesRewardConfigs::Read(eng::JsonReader& r) {
    // Pairs each key with the member it fills. A member is replaced only when its key was read and
    // otherwise keeps its value.
    for (auto [key, out] : {std::pair{"FirstAddToDeskReward", &FirstAddToDeskReward},
                            std::pair{"DailyAddToDeskReward", &DailyAddToDeskReward},
                            std::pair{"FirstEnterFromSideBarReward", &FirstEnterFromSideBarReward},
                            std::pair{"DailyEnterFromSideBarReward", &DailyEnterFromSideBarReward},
                            std::pair{"FirstFavoriteReward", &FirstFavoriteReward},
                            std::pair{"DailyEnterFromFavoriteReward", &DailyEnterFromFavoriteReward}}) {
        std::vector<PlatformRewardEntry> entries;
        if (r.Read(key, entries)) *out = FromEntries(entries, r.Context() + "." + key);
    }
}

// ---- system ----

PlatformFeaturesSystem& PlatformFeaturesSystem::Instance() {
    // The constructor already reads the stored record, so personal data must be available at the
    // first call. The slot is still empty while it runs, so nothing called from there may ask for
    // Instance.
    if (!Slot()) Slot().reset(new PlatformFeaturesSystem());
    return *Slot();
}

void PlatformFeaturesSystem::Reset() { Slot().reset(); }

PlatformFeaturesSystem::PlatformFeaturesSystem() { RepairFutureDates(); }

PlatformFeaturesData& PlatformFeaturesSystem::FeaturesData() const {
    return Vessant::PersonalDataManagement::PersonalDataManager::Instance().GetPersonalData<PlatformFeaturesData>();
}

// Drops the time of day, so a reward taken at 23:50 is followed by the next one at 00:10.
DateTime PlatformFeaturesSystem::Today() { return DateTime::Now().Date(); }

void PlatformFeaturesSystem::RepairFutureDates() {
    PlatformFeaturesData& data = FeaturesData();
    const DateTime today = Today();
    for (PlatformFeaturesType type :
         {PlatformFeaturesType::DeskTop, PlatformFeaturesType::SideBar, PlatformFeaturesType::Favorite}) {
        const DateTime last = data.LastRewardTime(type);
        // Up to two days ahead is left alone, and the route waits for that date to pass. With
        // today the 10th, a stored 12th stays, while a 13th becomes the 10th and the route pays
        // again on the 11th. MinValue gives a large negative difference and is skipped.
        if ((last - today).Days() <= kZoneDaysAhead) continue;
        eng::Log::Warning(std::string(Tag) + " the last " + ToString(type) + " reward is dated " + last.ToString() +
                          ", ahead of today: it counts as today's");
        // Passing false changes the date alone; an unclaimed first reward stays unclaimed.
        data.MarkRewarded(type, false, today);
    }
}

const char* PlatformFeaturesSystem::RewardLabel(PlatformFeaturesType type, bool first) {
    switch (type) {
    case PlatformFeaturesType::DeskTop: return first ? "领取添加桌面首次奖励" : "领取桌面进入每日奖励";
    case PlatformFeaturesType::SideBar: return first ? "领取侧边栏进入首次奖励" : "领取侧边栏进入每日奖励";
    case PlatformFeaturesType::Favorite: return first ? "领取添加收藏首次奖励" : "领取收藏进入每日奖励";
    default: return "";
    }
}

bool PlatformFeaturesSystem::HasReward(PlatformFeaturesType type) const {
    if (!IsRoute(type)) return false;
    const PlatformFeaturesData& data = FeaturesData();
    // An unclaimed first reward is due whatever the stored date says; the date matters only for
    // daily rewards.
    if (!data.IsClaimedFirstReward(type)) return true;
    return Today() > data.LastRewardTime(type);
}

// All or nothing: one item the store does not know refuses the whole reward, so no claim is marked
// with a part missing. An empty reward needs neither manager nor store and passes; it grants
// nothing but is still marked.
bool PlatformFeaturesSystem::CanGrant(const RewardInfo& reward) const {
    if (reward.Items.empty()) return true;
    if (!FeatureLinks::GetGameManager()) return false;
    GameInventoryManager* inventory = KitLinks::InventoryManager();
    if (!inventory) return false;
    for (const auto& item : reward.Items)
        if (!item || !inventory->GetItemDefinition(item->VaviId())) return false;
    return true;
}

bool PlatformFeaturesSystem::GiveRewards(PlatformFeaturesType type) {
    if (!IsRoute(type)) {
        UpdateFeaturesButtons(type);
        return false;
    }
    PlatformFeaturesData& data = FeaturesData();
    // Read once, so a midnight passing during the call cannot make the stored date differ from the
    // one checked.
    const DateTime today = Today();
    const bool first = !data.IsClaimedFirstReward(type);
    if (!first && today <= data.LastRewardTime(type)) {
        UpdateFeaturesButtons(type);
        return false;
    }
    // Not null here, because IsRoute lets through just the types For answers; a new route has to
    // be added to both.
    const RewardInfo* reward = _rewardConfigs.For(type, first);
    if (!CanGrant(*reward)) {
        // Nothing can be given now; the claim stays open for a later try.
        eng::Log::Warning(std::string(Tag) + " " + ToString(type) +
                          ": no game manager or item store to grant the reward through; nothing is given or marked");
        UpdateFeaturesButtons(type);
        return false;
    }
    // CanGrant has already found the game manager for a reward with items.
    if (!reward->Items.empty()) FeatureLinks::GetGameManager()->GrantReward(*reward);
    Brelith::Analytics::LogEvent(EventName, RewardLabel(type, first), 0);
    // Comes last because it sets the flag that `first` was read from, and reward and label depend
    // on that value.
    data.MarkRewarded(type, first, today);
    UpdateFeaturesButtons(type);
    return true;
}

void PlatformFeaturesSystem::UpdateFeaturesButtons(PlatformFeaturesType type) {
    auto it = _featuresButtons.find(type);
    if (it == _featuresButtons.end()) return;
    PlatformFeaturesButton* button = it->second.Get();
    if (!button) return;
    // A type that is no route has no claimed flag and reads as unclaimed, so its button gets true.
    button->UpdateState(!FeaturesData().IsClaimedFirstReward(type) || HasReward(type));
}
