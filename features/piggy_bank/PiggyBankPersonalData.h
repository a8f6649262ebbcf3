#pragma once
// The stored piggy bank, "PiggyBank.dat": {"number":N,"current":C,
// "start_epoch":S,"claim_epoch":E}. No target and no version are written, so
// every loaded copy carries the initial version and a cloud copy never
// replaces a record this device has already stored (that is the format).
#include <string>
#include <string_view>

#include "core/BasePersonalData.h"
#include "features/piggy_bank/PiggyBankData.h"

class PiggyBankPersonalData : public BasePersonalData {
public:
    static constexpr std::string_view TypeFullName = "PiggyBankPersonalData";
    static constexpr const char* Key = "PiggyBank.dat";

    const ::PiggyBankData& PiggyBankData() const { return data_; }
    ::PiggyBankData& PiggyBankData() { return data_; }
    void SetData(const ::PiggyBankData& data) { data_ = data; }

    std::string FileName() const override { return Key; }
    std::string Serialize() const override;
    bool Deserialize(const std::string& text) override;

private:
    ::PiggyBankData data_;
};
