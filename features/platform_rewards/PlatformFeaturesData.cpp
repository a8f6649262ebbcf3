/*
 * Keeps, for the desktop, sidebar and favourites features, whether the first reward was claimed
 * and the day of the last one. The record is written as JSON, with dates as text and a fixed text
 * for "never". Each setter, and MarkRewarded for these three features, hands the whole record to
 * the personal data manager at once, so callers need no save of their own. Dates are cut to the
 * day on their way in, which lets callers compare them by calendar day.
 */
#include "features/platform_rewards/PlatformFeaturesData.h"

#include "core/PersonalDataTypes.h"
#include "engine/core/Log.h"
#include "platform_sdk/IsoDateText.h"
#include "services/PersonalDataManager.h"

static const PersonalDataTypes::Registration<PlatformFeaturesData> registration;

const char* ToString(PlatformFeaturesType type) {
    switch (type) {
    case PlatformFeaturesType::None: return "None";
    case PlatformFeaturesType::DeskTop: return "DeskTop";
    case PlatformFeaturesType::SideBar: return "SideBar";
    case PlatformFeaturesType::Share: return "Share";
    case PlatformFeaturesType::Favorite: return "Favorite";
    case PlatformFeaturesType::FeedBack: return "FeedBack";
    }
    // A value outside the enum reads as "None" too.
    return "None";
}

std::string PlatformFeaturesData::DateText(const DateTime& day) {
    // The first day there is stands for "no reward yet" and gets its own text, so no zone offset
    // is attached to it.
    if (day.Date() <= DateTime::MinValue()) return NeverText;
    return Brelith::IsoDateText::Format(day.Date(), Brelith::IsoDateText::LocalOffsetMinutes());
}

std::optional<DateTime> PlatformFeaturesData::ParseDate(std::string_view text) {
    auto parsed = Brelith::IsoDateText::Parse(text);
    if (!parsed) return std::nullopt;
    // The date the writer meant, not the one this zone makes of it: an older
    // build wrote "never" as the first day with its own offset, which a zone
    // further west would otherwise push before the first day there is.
    return parsed->value.Date();
}

std::string PlatformFeaturesData::Serialize() const {
    eng::Json j = eng::Json::object();
    j["Version"] = Version;
    j["IsClaimedFavoriteFirstReward"] = favoriteFirst_;
    j["IsClaimedSideBarFirstReward"] = sideBarFirst_;
    j["IsClaimedDesktopFirstReward"] = desktopFirst_;
    j["LastFavoriteRewardTime"] = DateText(lastFavorite_);
    j["LastSideBarRewardTime"] = DateText(lastSideBar_);
    j["LastDesktopRewardTime"] = DateText(lastDesktop_);
    // Written for the format; Deserialize does not read it back.
    j["FileName"] = Key;
    return eng::ToJsonText(j);
}

bool PlatformFeaturesData::Deserialize(const std::string& text) {
    bool clean = true;
    std::optional<eng::Json> j = ParseRecord(text, Key, clean);
    // Without an object no field is touched, and the result is whatever ParseRecord made of the
    // text.
    if (!j) return clean;
    eng::JsonReader r(*j, Key);
    // Members are read one by one over the values held. A bad one clears the flag but does not
    // stop the rest, so a damaged record still yields what can be read.
    ReadMember(r, "Version", Version, clean);
    ReadMember(r, "IsClaimedFavoriteFirstReward", favoriteFirst_, clean);
    ReadMember(r, "IsClaimedSideBarFirstReward", sideBarFirst_, clean);
    ReadMember(r, "IsClaimedDesktopFirstReward", desktopFirst_, clean);
    // Pairs each date's key with the field it fills, so the three share one path from text to day.
    for (auto [key, out] : {std::pair{"LastFavoriteRewardTime", &lastFavorite_},
                            std::pair{"LastSideBarRewardTime", &lastSideBar_},
                            std::pair{"LastDesktopRewardTime", &lastDesktop_}}) {
        std::string value;
        // No text was read for this key, so the field keeps its date and the loop goes on to the
        // next.
        if (!ReadMember(r, key, value, clean)) continue;
        if (auto day = ParseDate(value)) {
            *out = *day;
        } else {
            eng::Log::Warning(std::string("[Json] PlatformFeaturesData: member \"") + key + "\" \"" + value +
                              "\" is no date, default kept");
            clean = false;
        }
    }
    return clean;
}

void PlatformFeaturesData::Save() {
    Vessant::PersonalDataManagement::PersonalDataManager::Instance().SavePersonalData(*this);
}

void PlatformFeaturesData::SetIsClaimedFavoriteFirstReward(bool value) {
    favoriteFirst_ = value;
    Save();
}
void PlatformFeaturesData::SetIsClaimedSideBarFirstReward(bool value) {
    sideBarFirst_ = value;
    Save();
}
void PlatformFeaturesData::SetIsClaimedDesktopFirstReward(bool value) {
    desktopFirst_ = value;
    Save();
}
void PlatformFeaturesData::SetLastFavoriteRewardTime(const DateTime& value) {
    // The time of day is dropped: 23:50 and 08:00 on one day are stored as the same value.
    lastFavorite_ = value.Date();
    Save();
}
void PlatformFeaturesData::SetLastSideBarRewardTime(const DateTime& value) {
    lastSideBar_ = value.Date();
    Save();
}
void PlatformFeaturesData::SetLastDesktopRewardTime(const DateTime& value) {
    lastDesktop_ = value.Date();
    Save();
}

bool PlatformFeaturesData::IsClaimedFirstReward(PlatformFeaturesType type) const {
    switch (type) {
    case PlatformFeaturesType::DeskTop: return desktopFirst_;
    case PlatformFeaturesType::SideBar: return sideBarFirst_;
    case PlatformFeaturesType::Favorite: return favoriteFirst_;
    // Share, FeedBack and None keep no such flag here, so false does not mean that a first reward
    // is waiting for them.
    default: return false;
    }
}

DateTime PlatformFeaturesData::LastRewardTime(PlatformFeaturesType type) const {
    switch (type) {
    case PlatformFeaturesType::DeskTop: return lastDesktop_;
    case PlatformFeaturesType::SideBar: return lastSideBar_;
    case PlatformFeaturesType::Favorite: return lastFavorite_;
    // The same value that stands for "never rewarded", so callers need no special case for
    // features without a date.
    default: return DateTime::MinValue();
    }
}

// Records a reward in one step: flag and date change together and are saved once, where the two
// setters would save twice.
void PlatformFeaturesData::MarkRewarded(PlatformFeaturesType type, bool first, const DateTime& day) {
    switch (type) {
    case PlatformFeaturesType::DeskTop:
        // The flag can be set here but not cleared: once true, a later daily reward with first
        // false leaves it true and just moves the date.
        desktopFirst_ = desktopFirst_ || first;
        lastDesktop_ = day.Date();
        break;
    case PlatformFeaturesType::SideBar:
        sideBarFirst_ = sideBarFirst_ || first;
        lastSideBar_ = day.Date();
        break;
    case PlatformFeaturesType::Favorite:
        favoriteFirst_ = favoriteFirst_ || first;
        lastFavorite_ = day.Date();
        break;
    // Returns before the save, since nothing has changed for a feature that is not tracked.
    default: return;
    }
    Save();
}
