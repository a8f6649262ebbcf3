#pragma once
// The stored spin cycle, "Spin.dat": {"number":N,"current":C,"start_epoch":S,
// "claim_epoch":E}. The text holds neither the target nor a version, so every
// loaded copy carries the initial version and a cloud copy never replaces a
// record this device has already stored (that is the record's format).
#include <string>
#include <string_view>

#include "core/BasePersonalData.h"
#include "features/spin/SpinProgressData.h"

class SpinPersonalData : public BasePersonalData {
public:
    static constexpr std::string_view TypeFullName = "SpinPersonalData";
    static constexpr const char* Key = "Spin.dat";

    const ::SpinProgressData& SpinProgressData() const { return data_; }
    ::SpinProgressData& SpinProgressData() { return data_; }
    void SetData(const ::SpinProgressData& data) { data_ = data; }

    std::string FileName() const override { return Key; }
    std::string Serialize() const override;
    bool Deserialize(const std::string& text) override;

private:
    ::SpinProgressData data_;
};
