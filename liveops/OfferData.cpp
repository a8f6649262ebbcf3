/*
 * Compares offers by priority or instance id, works out shop slot templates and the purchase step
 * of a group, and shuffles offer lists within each priority.
 */
#include "liveops/OfferData.h"

#include <algorithm>
#include <chrono>
#include <random>

int OfferData::CompareTo(const OfferData& other) const {
    int a = GetPriority(), b = other.GetPriority();
    return a < b ? -1 : (a > b ? 1 : 0);
}

std::optional<std::string> TLOData::GetShopSlotAssetName() const {
    if (!OfferTLO.ShopSlotUI || OfferTLO.ShopSlotUI->Asset.empty()) return std::nullopt;
    return OfferTLO.ShopSlotUI->Asset;
}

std::optional<std::string> COData::GetShopSlotAssetName() const {
    if (!OfferCO.ShopSlotUI || OfferCO.ShopSlotUI->Asset.empty()) return std::nullopt;
    return OfferCO.ShopSlotUI->Asset;
}

// With three store items, 0 purchases give step 0, 2 give step 2, and 3 or more give 3; a negative
// purchase count is read as 0.
int COData::GetMissionStep() const {
    int count = static_cast<int>(OfferCO.StoreItems.size());
    if (count == 0) return -1;
    int bought = std::max(OfferGroupInfo.purchasesCount, 0);
    return bought < count ? bought : count;
}

namespace OfferDataExtension {

bool IsEqual(const OfferData* a, const OfferData* b) { return a && b && a->GetInstanceID() == b->GetInstanceID(); }

// Groups stand in the order in which their priority first appears, with no sort by priority:
// priorities 2, 1, 2 come out as both 2s, then the 1. Null entries are dropped, so the result can
// be shorter than the input.
OfferList RandomizeOrderByPriority(const OfferList& list) {
    std::mt19937 gen(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::vector<std::pair<int, OfferList>> groups;
    for (const auto& offer : list) {
        if (!offer) continue;
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == offer->GetPriority(); });
        if (it == groups.end()) {
            groups.emplace_back(offer->GetPriority(), OfferList{});
            // Growing the vector may move the groups, so the iterator is taken anew.
            it = std::prev(groups.end());
        }
        it->second.push_back(offer);
    }
    OfferList out;
    for (auto& [priority, members] : groups) {
        std::vector<std::pair<uint32_t, std::shared_ptr<OfferData>>> keyed;
        for (auto& m : members) keyed.emplace_back(static_cast<uint32_t>(gen()), m);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [key, m] : keyed) out.push_back(m);
    }
    return out;
}

} // namespace OfferDataExtension
