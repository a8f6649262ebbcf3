/*
 * Holds the four energy integers that are saved, with no rules of its own. Setters store whatever
 * they are given; the range check on the energy comes when EnergyData takes the record over.
 */
#pragma once
// The stored energy, "Energy": compact JSON of integers in this order:
//     {"version":V,"curr_energy":E,"refill_start_epoch":S,
//      "eternal_start_epoch":T,"eternal_duration":D}
// The maximum and the refill interval are template values, not stored.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/BasePersonalData.h"

class EnergyData;

class EnergyPersonalData : public BasePersonalData {
public:
    static constexpr std::string_view TypeFullName = "EnergyPersonalData";
    // Serves as the file name and as the label given to the parser and reader.
    static constexpr const char* Key = "Energy";

    int32_t CurrEnergy() const { return currEnergy_; }
    int32_t RefillStartEpoch() const { return refillStartEpoch_; }
    int32_t EternalStartEpoch() const { return eternalStartEpoch_; }
    int32_t EternalDuration() const { return eternalDuration_; }
    void SetCurrentEnergy(int32_t value) { currEnergy_ = value; }
    void SetRefillStartEpoch(int32_t value) { refillStartEpoch_ = value; }
    void SetEternalStartEpoch(int32_t value) { eternalStartEpoch_ = value; }
    void SetEternalDuration(int32_t value) { eternalDuration_ = value; }
    void SetFromData(const EnergyData& data);

    std::string FileName() const override { return Key; }
    std::string Serialize() const override;
    bool Deserialize(const std::string& text) override;

private:
    // A record left at these zeros soon reads as full: with a maximum of 5 and an interval of 180,
    // any clock from 900 on has gained five refills.
    int32_t currEnergy_ = 0;
    int32_t refillStartEpoch_ = 0;
    int32_t eternalStartEpoch_ = 0;
    int32_t eternalDuration_ = 0;
};
