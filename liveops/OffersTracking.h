/*
 * Two plain structs mirror the stored JSON, and OffersTracking loads them once when it is built,
 * then hands them out read-only through Data.
 */
#pragma once
// The stored offer tracking record. It is only ever read (and deleted by the
// debug profile reset); the tracking operations do nothing.
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Object.h"

class OfferData;
class OfferService;

struct OfferTrackingInfo {
    int32_t VaviId = 0;
    int32_t MissionCounter = 0;
    int32_t AttemptCounter = 0;
    std::string InstanceId;
    // These names are the stored format: renaming one cuts off values saved earlier.
    void Read(eng::JsonReader& r) {
        r.Read("VaviId", VaviId);
        r.Read("MissionCounter", MissionCounter);
        r.Read("AttemptCounter", AttemptCounter);
        r.Read("InstanceId", InstanceId);
    }
};

struct OffersTrackingData {
    // Load and Save share this key, so changing it leaves an existing record behind.
    static constexpr const char* PrefKey = "PREF_OFFERS_TRACKING_DATA";
    std::vector<OfferTrackingInfo> OfferTrackingDataList;
    std::vector<int32_t> VaviIdList;
    void Read(eng::JsonReader& r) {
        r.Read("OfferTrackingDataList", OfferTrackingDataList);
        r.Read("VaviIdList", VaviIdList);
    }
    // Gives an empty record when nothing is stored or the text cannot be read, so callers need no
    // error check.
    static OffersTrackingData Load();
    void Save() const;
};

struct SourceTypes {
    static constexpr const char* Popup = "popup";
    static constexpr const char* Shop = "shop";
};

class OffersTracking {
public:
    explicit OffersTracking(OfferService* offerService);
    const OffersTrackingData& Data() const { return data_; }

    // This and the operations below have empty bodies: calling them changes neither data_ nor the
    // prefs.
    void TrackOfferImpression(const OfferData&, const std::string& /*source*/) {}
    void TrackOfferAbandoned(const OfferData&) {}
    void TrackOfferMissionCompleted(const OfferData&, const std::string& /*transactionId*/) {}
    void TrackOfferMissionStep(const OfferData&, const std::string& /*transactionId*/) {}
    void TrackOfferMissionFailed(const OfferData&) {}
    void TrackShopOffersImpressions() {}
    void TrackShopOffersAbandoned() {}

private:
    eng::Ref<OfferService> offerService_;
    // A copy taken at construction; a later change or deletion of the stored record does not show
    // here.
    OffersTrackingData data_;
    std::string lastSource_;
};
