#pragma once
// How one action may be paid: with coins, by a rewarded video, or both.
#include <cstdint>

#include "engine/core/Json.h"

class CoinRVPayOption {
public:
    bool IsCoinActive() const { return isCoinActive_; }
    int32_t CoinRewardQty() const { return coinRewardQty_; }
    int32_t CoinCost() const { return coinCost_; }
    bool IsRVActive() const { return isRVActive_; }
    int32_t RVRewardQty() const { return rvRewardQty_; }

    void SetIsCoinActive(bool v) { isCoinActive_ = v; }
    void SetCoinRewardQty(int32_t v) { coinRewardQty_ = v; }
    void SetCoinCost(int32_t v) { coinCost_ = v; }
    void SetIsRVActive(bool v) { isRVActive_ = v; }
    void SetRVRewardQty(int32_t v) { rvRewardQty_ = v; }
    // Property-style setters, same effect as the Set* methods.
    void IsCoinActive(bool v) { SetIsCoinActive(v); }
    void CoinRewardQty(int32_t v) { SetCoinRewardQty(v); }
    void CoinCost(int32_t v) { SetCoinCost(v); }
    void IsRVActive(bool v) { SetIsRVActive(v); }
    void RVRewardQty(int32_t v) { SetRVRewardQty(v); }

    // Copies all five fields from a record of the same shape: the
    // live-operations economy record (plain fields) or another pay option
    // (getters).
    template <class Record>
    void UpdateData(const Record& record) {
#define COINRV_FIELD(name) [&] {                                    \
        if constexpr (requires { record.name(); }) return record.name(); \
        else return record.name;                                     \
    }()
        isCoinActive_ = static_cast<bool>(COINRV_FIELD(IsCoinActive));
        coinRewardQty_ = static_cast<int32_t>(COINRV_FIELD(CoinRewardQty));
        coinCost_ = static_cast<int32_t>(COINRV_FIELD(CoinCost));
        isRVActive_ = static_cast<bool>(COINRV_FIELD(IsRVActive));
        rvRewardQty_ = static_cast<int32_t>(COINRV_FIELD(RVRewardQty));
#undef COINRV_FIELD
    }

    void Read(eng::JsonReader& r) {
        r.Read("IsCoinActive", isCoinActive_);
        r.Read("CoinRewardQty", coinRewardQty_);
        r.Read("CoinCost", coinCost_);
        r.Read("IsRVActive", isRVActive_);
        r.Read("RVRewardQty", rvRewardQty_);
    }

private:
    bool isCoinActive_ = false;
    int32_t coinRewardQty_ = 0;
    int32_t coinCost_ = 0;
    bool isRVActive_ = false;
    int32_t rvRewardQty_ = 0;
};
