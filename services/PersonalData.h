#pragma once
// The core player record: the next main level, the login days and the item
// amounts by save key. Its text is compact JSON with the keys "LevelNumber",
// "LoginDays", "Inventories", "Version", "FileName", in that order.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/BasePersonalData.h"

namespace Vessant::PersonalDataManagement {

// Save key to amount, in the order the keys were first set (the stored order).
class InventoryAmounts {
public:
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // 0 when absent.
    int32_t Get(std::string_view key) const {
        const int32_t* v = Find(key);
        return v ? *v : 0;
    }
    void Set(std::string_view key, int32_t amount);
    bool Remove(std::string_view key);
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool operator==(const InventoryAmounts&) const = default;

private:
    const int32_t* Find(std::string_view key) const;
    std::vector<std::pair<std::string, int32_t>> entries_;
};

class PersonalData : public BasePersonalData {
public:
    static constexpr std::string_view TypeFullName = "Vessant.PersonalDataManagement.PersonalData";
    static constexpr const char* Key = "PersonalData";

    int32_t LevelNumber = 1;
    int64_t LoginDays = 0;
    InventoryAmounts Inventories;

    std::string FileName() const override { return Key; }
    std::string Serialize() const override;
    // "FileName" is ignored; a level below 1 counts as unusable.
    bool Deserialize(const std::string& text) override;
    // The login days become the larger of the record's and the porting
    // layer's count, and the layer is told.
    void OnLoaded() override;
};

} // namespace Vessant::PersonalDataManagement
