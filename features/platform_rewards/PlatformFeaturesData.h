#pragma once
// The stored record "PlatformFeaturesData": which first rewards of the three
// entry routes (desktop, sidebar, favourites) were granted and the calendar
// date of each route's last reward. Its text holds the members under their
// own names, {"Version":n, "IsClaimedFavoriteFirstReward":false, ...,
// "LastDesktopRewardTime":"2026-03-10T00:00:00+08:00", "FileName":
// "PlatformFeaturesData"}: a date is the local midnight with the device's UTC
// offset, and "never" is "0001-01-01T00:00:00", without a zone, so it reads
// back the same in every time zone.
//
// A date counts by the calendar date it was written with, whatever zone it is
// read in, so moving between zones neither pays a route twice on one day nor
// stops paying it.
#include <optional>
#include <string>
#include <string_view>

#include "core/BasePersonalData.h"
#include "core/DateTime.h"
#include "features/platform_rewards/PlatformFeaturesType.h"

class PlatformFeaturesData : public BasePersonalData {
public:
    static constexpr std::string_view TypeFullName = "PlatformFeaturesData";
    static constexpr const char* Key = "PlatformFeaturesData";
    static constexpr const char* NeverText = "0001-01-01T00:00:00";

    std::string FileName() const override { return Key; }
    std::string Serialize() const override;
    // "FileName" is ignored. A date that is no date keeps its value and the
    // text counts as not read whole.
    bool Deserialize(const std::string& text) override;

    bool IsClaimedFavoriteFirstReward() const { return favoriteFirst_; }
    bool IsClaimedSideBarFirstReward() const { return sideBarFirst_; }
    bool IsClaimedDesktopFirstReward() const { return desktopFirst_; }
    // A calendar date (midnight); MinValue when never.
    DateTime LastFavoriteRewardTime() const { return lastFavorite_; }
    DateTime LastSideBarRewardTime() const { return lastSideBar_; }
    DateTime LastDesktopRewardTime() const { return lastDesktop_; }

    // Each setter stores the value and saves the record.
    void SetIsClaimedFavoriteFirstReward(bool value);
    void SetIsClaimedSideBarFirstReward(bool value);
    void SetIsClaimedDesktopFirstReward(bool value);
    void SetLastFavoriteRewardTime(const DateTime& value);
    void SetLastSideBarRewardTime(const DateTime& value);
    void SetLastDesktopRewardTime(const DateTime& value);

    // By route (DeskTop, SideBar, Favorite); false and MinValue for others.
    bool IsClaimedFirstReward(PlatformFeaturesType type) const;
    DateTime LastRewardTime(PlatformFeaturesType type) const;
    // A reward given today: the first-reward flag (when `first`) and the date,
    // in one save.
    void MarkRewarded(PlatformFeaturesType type, bool first, const DateTime& day);

    // The date text as stored: local midnight with the device's offset, or
    // NeverText for MinValue.
    static std::string DateText(const DateTime& day);
    // The calendar date written in a stored text (any zone, or none); nullopt
    // for a text that is no date.
    static std::optional<DateTime> ParseDate(std::string_view text);

private:
    void Save();

    bool favoriteFirst_ = false;
    bool sideBarFirst_ = false;
    bool desktopFirst_ = false;
    DateTime lastFavorite_ = DateTime::MinValue();
    DateTime lastSideBar_ = DateTime::MinValue();
    DateTime lastDesktop_ = DateTime::MinValue();
};
