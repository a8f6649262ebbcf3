#pragma once
// One active offer as popups, buttons, banners and the shop see it, whatever
// its kind: a single-item offer (TLOData) or an offer group (COData).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "liveops/LiveOpsRecords.h"
#include "sdk/liveops/Client.h"

class OfferData {
public:
    virtual ~OfferData() = default;

    // Ascending priority: negative when this one comes first.
    int CompareTo(const OfferData& other) const;
    virtual const std::string& GetInstanceID() const = 0;

    virtual int GetMissionStep() const { return -1; }
    virtual int GetPriority() const = 0;
    virtual const std::optional<OfferButtonUI>& GetOfferButtonUI() const = 0;
    // The template of its shop slot; none when the look or its asset is missing.
    virtual std::optional<std::string> GetShopSlotAssetName() const = 0;
    virtual std::string GetOfferVaviId() const = 0;
    virtual std::string GetGameEvent() const = 0;
    virtual std::string GetOfferName() const = 0;  // localisation key
    virtual bool HasPopupUI() const = 0;
    virtual bool HasButtonUI() const = 0;
    virtual bool HasShopSlotUI() const = 0;
    virtual bool HasBannerUI() const = 0;
};

class TLOData : public OfferData {
public:
    TLOData(::OfferTLO offer, sdk::liveops::OfferInfo info) : OfferTLO(std::move(offer)), OfferInfo(std::move(info)) {}

    const ::OfferTLO OfferTLO;
    const sdk::liveops::OfferInfo OfferInfo;
    const sdk::liveops::OfferInfo& GetOfferBase() const { return OfferInfo; }

    const std::string& GetInstanceID() const override { return OfferInfo.instanceId; }
    int GetPriority() const override { return OfferTLO.Priority; }
    const std::optional<OfferButtonUI>& GetOfferButtonUI() const override { return OfferTLO.ButtonUI; }
    std::optional<std::string> GetShopSlotAssetName() const override;
    std::string GetOfferVaviId() const override { return OfferInfo.vaviIdGameOffer; }
    std::string GetGameEvent() const override { return OfferInfo.vaviIdGameEvent; }
    std::string GetOfferName() const override { return OfferTLO.Name; }
    bool HasPopupUI() const override { return OfferTLO.PopupUI.has_value(); }
    bool HasButtonUI() const override { return GetOfferButtonUI().has_value(); }
    bool HasShopSlotUI() const override { return OfferTLO.ShopSlotUI.has_value(); }
    bool HasBannerUI() const override { return OfferTLO.BannerUI.has_value(); }
};

class COData : public OfferData {
public:
    COData(::OfferCO offer, ::OfferGroupInfo info) : OfferCO(std::move(offer)), OfferGroupInfo(std::move(info)) {}

    const ::OfferCO OfferCO;
    const ::OfferGroupInfo OfferGroupInfo;
    const ::OfferGroupInfo& GetOfferBase() const { return OfferGroupInfo; }

    const std::string& GetInstanceID() const override { return OfferGroupInfo.instanceId; }
    // The first store item of the group still to buy; the item count once all are bought; -1 for an empty group.
    int GetMissionStep() const override;
    int GetPriority() const override { return OfferCO.Priority; }
    const std::optional<OfferButtonUI>& GetOfferButtonUI() const override { return OfferCO.ButtonUI; }
    std::optional<std::string> GetShopSlotAssetName() const override;
    std::string GetOfferVaviId() const override { return OfferCO.id; }
    std::string GetGameEvent() const override { return OfferGroupInfo.vaviIdGameEvent; }
    std::string GetOfferName() const override { return OfferCO.Name; }
    bool HasPopupUI() const override { return OfferCO.PopupUI.has_value(); }
    bool HasButtonUI() const override { return GetOfferButtonUI().has_value(); }
    bool HasShopSlotUI() const override { return OfferCO.ShopSlotUI.has_value(); }
    bool HasBannerUI() const override { return false; }
};

using OfferList = std::vector<std::shared_ptr<OfferData>>;

namespace OfferDataExtension {
// Both present, with the same instance id.
bool IsEqual(const OfferData* a, const OfferData* b);
// Priority order kept, a fresh random order among offers of one priority.
OfferList RandomizeOrderByPriority(const OfferList& list);
} // namespace OfferDataExtension
