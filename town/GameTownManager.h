#pragma once
// The town's settings on the persistent game manager (not saved): the star
// total over every town, the hammer cost of each birth, how person picks and
// buildings may be paid, the reshuffle price and the build-by-steps switch.
// Its template values are "GameTownManager"; the live-operations economy
// replaces the birth costs and the person pay option.
#include <cstdint>
#include <vector>

#include "core/CoinRVPayOption.h"
#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"

class Town;

class GameTownManager : public eng::Component {
public:
    struct Values {
        bool IsBuildUsingStep = false;
        CoinRVPayOption PersonPayOption;
        CoinRVPayOption BuildingPayOption;
        int32_t ReshuffleCoinPrice = 30;
        std::vector<int32_t> BirthCosts;
        void Read(eng::JsonReader& r);
    };
    void ApplyValues(const Values& values);

    // (old, new) at every change of the star total.
    eng::Multicast<int32_t, int32_t> TotalTownRatingChangedCallback;

    // -1 until the town page first computes it.
    int32_t TotalTownRating() const { return _totalTownRating; }
    // Stores the value and raises the callback, even when it is the same.
    void SetTotalTownRating(int32_t value);
    // Nothing for 0; else adds and raises the callback.
    void AddTotalTownRating(int32_t delta);

    const std::vector<int32_t>& BirthCosts() const { return _birthCosts; }
    void SetBirthCosts(const std::vector<int32_t>& costs) { _birthCosts = costs; }
    // The hammer cost of the town's next birth; a missing town logs and counts as no births yet.
    int32_t GetBirthCost(const Town* town) const;
    // The cost at that birth count, clamped into the list (the last cost
    // repeats); 1 with an error line when there are no costs.
    int32_t GetBirthCost(int32_t birthCount) const;

    bool IsBuildUsingStep() const { return _isBuildUsingStep; }
    void SetIsBuildUsingStep(bool value) { _isBuildUsingStep = value; }
    CoinRVPayOption PersonPayOption;
    CoinRVPayOption BuildingPayOption;
    int32_t ReshuffleCoinPrice = 30;

private:
    int32_t _totalTownRating = -1;
    std::vector<int32_t> _birthCosts;
    bool _isBuildUsingStep = false;
};
