/*
 * Loads the offer tracking record from the prefs as JSON text, and can write it back under the
 * same key.
 */
#include "liveops/OffersTracking.h"

#include "engine/core/Engine.h"
#include "liveops/OfferService.h"

OffersTracking::OffersTracking(OfferService* offerService)
    : offerService_(offerService), data_(OffersTrackingData::Load()) {}

OffersTrackingData OffersTrackingData::Load() {
    OffersTrackingData data;
    std::string text = eng::Prefs::GetString(PrefKey);
    if (text.empty()) return data;
    // Read into a second object, so text that fails halfway returns the untouched empty record and
    // not a partly filled one.
    OffersTrackingData loaded;
    if (!eng::ReadJsonText(text, loaded, std::string("prefs:") + PrefKey)) return data;
    for (const auto& info : loaded.OfferTrackingDataList) loaded.VaviIdList.push_back(info.VaviId);
    return loaded;
}

void OffersTrackingData::Save() const {
    eng::Json list = eng::Json::array();
    // The keys written here must stay the same as those OfferTrackingInfo::Read looks for.
    for (const auto& i : OfferTrackingDataList)
        list.push_back({{"VaviId", i.VaviId},
                        {"MissionCounter", i.MissionCounter},
                        {"AttemptCounter", i.AttemptCounter},
                        {"InstanceId", i.InstanceId}});
    eng::Prefs::SetString(PrefKey, eng::ToJsonText({{"OfferTrackingDataList", list}, {"VaviIdList", VaviIdList}}));
}
