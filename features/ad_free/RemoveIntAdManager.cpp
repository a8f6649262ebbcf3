/*
 * Keeps the day's video count and the last claimed index in preferences, and the end of the
 * ad-free time both there and in _remainingTime. A finished video raises the count, the count
 * decides which mission can be claimed, and a claim moves the end forward; OnChange then tells the
 * views to redraw. The missions and the stored end may arrive in either order, so the end is
 * bounded after both.
 */
#include "features/ad_free/RemoveIntAdManager.h"

#include <algorithm>
#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "features/ad_free/AdFreeDateText.h"
#include "platform_sdk/Analytics.h"

void RemoveIntAdManager::ApplyValues(const Values& values) {
    std::vector<RemoveIntAdMissionConfig> kept;
    for (size_t i = 0; i < values._configs.size(); ++i) {
        const RemoveIntAdMissionConfig& c = values._configs[i];
        const std::string name = std::string(Tag) + " mission " + std::to_string(i + 1) + ": ";
        const int32_t previous = kept.empty() ? 0 : kept.back().RvRequire;
        // Compared with the last mission kept, not the last one listed: with needs of 3, 2 and 5,
        // the 2 is left out and the 5 is measured against 3. Strictly rising needs let
        // GetCanClaimRewardIndex search from the end and stop at the first hit.
        if (c.RvRequire <= previous) {
            eng::Log::Error(name + "needs " + std::to_string(c.RvRequire) + " videos, not more than " +
                            std::to_string(previous) + " before it; left out");
        } else if (c.Reward <= 0) {
            eng::Log::Error(name + "grants " + std::to_string(c.Reward) + " seconds; left out");
        } else {
            kept.push_back(c);
        }
    }
    _configs = std::move(kept);
    // The stored end may have been read while there were no missions to measure it against.
    BoundRemainingTime();
}

void RemoveIntAdManager::Awake() {
    SimpleSingletonMB<RemoveIntAdManager>::Awake();
    // A duplicate must neither run the reset on the shared preferences nor take over the links.
    if (IsDuplicate()) return;
    // Runs before the links are set, so a caller that comes through them finds today's counts.
    DailyReset();
    ManagerLinks::SetRemoveIntAdManager(this);
    LiveOpsGameLinks::SetRemoveIntAdManager(this);
}

DateTime RemoveIntAdManager::ReadDate(const char* key) {
    const std::string text = eng::Prefs::GetString(key, "");
    std::optional<AdFreeDateText::Parsed> parsed = AdFreeDateText::Parse(text);
    if (!parsed) {
        if (!text.empty()) eng::Log::Warning(std::string(Tag) + " " + key + " \"" + text + "\" is no date, read as none");
        // The smallest date lies before today, so a first start with nothing stored takes
        // DailyReset's new-day branch.
        return DateTime::MinValue();
    }
    // Written again at once, so a later change of the device's culture cannot misread it.
    if (parsed->legacy) eng::Prefs::SetString(key, AdFreeDateText::Format(parsed->value));
    return parsed->value;
}

void RemoveIntAdManager::DailyReset() {
    const DateTime now = DateTime::Now();
    Today = now.Date();
    _debugTomorrow = false;
    const DateTime counted = RewardedAdCountTime().Date();
    if (Today > counted) {
        SetRewardedAdCountTime(Today);
        SetTodayRewardedAdCount(0);
        // -1 means none, as 0 is the first mission's index. It has to be written, because
        // TodayClaimedIndex reads a missing key as 0.
        SetTodayClaimedIndex(-1);
        // Ad-free time left from an earlier day ends.
        SetRemoveIntAdRemainingTime(now);
    } else if (counted > Today) {
        // The clock was set back from a later day. That day counts as today
        // and is stored so, or no later start would ever reset again; the
        // ad-free time it granted ends, as an earlier day's does.
        eng::Log::Warning(std::string(Tag) + " " + KeyRewardedAdCountTime + " " + AdFreeDateText::Format(counted) +
                          " lies ahead of today; counted as today, and its ad-free time ends");
        SetRewardedAdCountTime(Today);
        SetRemoveIntAdRemainingTime(now);
    } else {
        // Only a start on the counted day keeps the stored end. The other two branches overwrite
        // it with now, which IsCooldown reads as no time left.
        _remainingTime = ReadDate(KeyRemoveIntAdRemainingTime);
        BoundRemainingTime();
    }
}

void RemoveIntAdManager::BoundRemainingTime() {
    // The end can lie no further ahead than all of a day's missions grant
    // from now; a later one (a clock set back within the day, a stored text
    // from elsewhere) would hold back interstitials for that long.
    if (_configs.empty()) return;
    // Summed in 64 bits, since several 32-bit rewards together can pass the 32-bit range.
    int64_t granted = 0;
    for (const RemoveIntAdMissionConfig& c : _configs) granted += c.Reward;
    const DateTime now = DateTime::Now();
    // Missions granting 600 and 1800 seconds allow an end up to 2400 seconds from now; anything
    // later is replaced by now.
    if (_remainingTime <= now.AddSeconds(granted)) return;
    eng::Log::Warning(std::string(Tag) + " " + KeyRemoveIntAdRemainingTime + " " +
                      AdFreeDateText::Format(_remainingTime) + " lies further ahead than the missions grant; " +
                      "the ad-free time ends now");
    SetRemoveIntAdRemainingTime(now);
}

DateTime RemoveIntAdManager::RewardedAdCountTime() const { return ReadDate(KeyRewardedAdCountTime); }

void RemoveIntAdManager::SetRewardedAdCountTime(const DateTime& /*value*/) {
    eng::Prefs::SetString(KeyRewardedAdCountTime, AdFreeDateText::Format(DateTime::Now().Date()));
}

int RemoveIntAdManager::TodayRewardedAdCount() const { return eng::Prefs::GetInt(KeyTodayRewardedAdCount, 0); }

void RemoveIntAdManager::SetTodayRewardedAdCount(int value) { eng::Prefs::SetInt(KeyTodayRewardedAdCount, value); }

int RemoveIntAdManager::TodayClaimedIndex() const { return eng::Prefs::GetInt(KeyTodayClaimedCount, 0); }

void RemoveIntAdManager::SetTodayClaimedIndex(int value) { eng::Prefs::SetInt(KeyTodayClaimedCount, value); }

// Changes the member and the preference together: IsCooldown reads the first, the next start reads
// the second.
void RemoveIntAdManager::SetRemoveIntAdRemainingTime(const DateTime& value) {
    _remainingTime = value;
    eng::Prefs::SetString(KeyRemoveIntAdRemainingTime, AdFreeDateText::Format(value));
}

void RemoveIntAdManager::OnRewardedAdSuccess() {
    const int count = TodayRewardedAdCount();
    // The count stays at INT_MAX once there, as adding one would overflow a signed int.
    SetTodayRewardedAdCount(count == INT_MAX ? count : count + 1);
    OnChange.Invoke();
}

int RemoveIntAdManager::GetCanClaimRewardIndex() const {
    const int claimed = TodayClaimedIndex();
    // Covers the last mission being claimed, and a stored index beyond a list that is now shorter.
    // The sum is 64-bit so that a stored INT_MAX cannot overflow.
    if (int64_t{claimed} + 1 >= MissionsCount()) return claimed;
    const int count = TodayRewardedAdCount();
    // Searches from the hardest mission down. With needs 2, 5, 8, claimed index 0 and 6 videos,
    // index 2 fails (8 > 6) and index 1 is returned; with 4 videos nothing matches and the claimed
    // index 0 comes back. The i >= 0 test guards against a stored index below -1.
    for (int i = MissionsCount() - 1; i > claimed && i >= 0; --i)
        if (_configs[static_cast<size_t>(i)].RvRequire <= count) return i;
    return claimed;
}

// GetCanClaimRewardIndex returns the claimed index itself when nothing is reached, so only a
// strictly higher one is a reward.
bool RemoveIntAdManager::HasReward() const { return TodayClaimedIndex() < GetCanClaimRewardIndex(); }

MissionState RemoveIntAdManager::GetMissionState(int rewardIndex) const {
    const int claimed = TodayClaimedIndex();
    const int claimable = GetCanClaimRewardIndex();
    // Claimed is tested first, since a claimed index also lies below the claimable one. With
    // claimed 0 and claimable 2, row 0 is Claimed, rows 1 and 2 are Completed and row 3 is
    // Progressing.
    if (claimed >= rewardIndex) return MissionState::Claimed;
    if (claimed >= claimable) return MissionState::Progressing;
    if (claimable >= rewardIndex) return MissionState::Completed;
    return MissionState::Progressing;
}

void RemoveIntAdManager::ClaimReward(int index) {
    const int claimed = TodayClaimedIndex();
    const int count = TodayRewardedAdCount();
    // Starts past the last claimed mission, so an index already claimed or out of range finds no
    // match and changes nothing but still raises OnChange. The floor of 0 keeps the cast to size_t
    // valid.
    for (int64_t a = std::max<int64_t>(int64_t{claimed} + 1, 0); a < MissionsCount(); ++a) {
        const RemoveIntAdMissionConfig& mission = _configs[static_cast<size_t>(a)];
        if (a != index || count < mission.RvRequire) continue;
        const DateTime now = DateTime::Now();
        // An end in the past is first moved up to now, or the reward would be partly used up
        // already. With 600 seconds left, a reward of 1800 gives 2400.
        if (_remainingTime < now) _remainingTime = now;
        SetRemoveIntAdRemainingTime(_remainingTime.AddSeconds(mission.Reward));
        SetTodayClaimedIndex(index);
        Brelith::Analytics::LogEvent("免插屏", eng::Json{{"label", "领取时长奖励"}, {"step", a + 1}}, 0);
        break;
    }
    OnChange.Invoke();
}

bool RemoveIntAdManager::IsCooldown() const { return _remainingTime > DateTime::Now(); }

float RemoveIntAdManager::GetNextRewardedAdRequireProgress() const {
    if (_configs.empty()) return 0;
    // The mission after the highest claimable one, held to the last index. With needs 2, 5, 8,
    // nothing claimed and 3 videos, the claimable index is 0, so n is 1 and the result is (3 - 2)
    // / (5 - 2), a third.
    const int n = static_cast<int>(std::clamp<int64_t>(int64_t{GetCanClaimRewardIndex()} + 1, 0, MissionsCount() - 1));
    const int previous = n == 0 ? 0 : _configs[static_cast<size_t>(n - 1)].RvRequire;
    const int require = _configs[static_cast<size_t>(n)].RvRequire;
    if (require == previous) return 0;
    // Not capped: with n on the last of needs 2, 5, 8, a count of 11 gives (11 - 5) / (8 - 5) = 2.
    return static_cast<float>(TodayRewardedAdCount() - previous) / static_cast<float>(require - previous);
}
