#pragma once
// The stored stories, "Story": the completed ids in completion order and the
// attempts started per id, as compact JSON in this order:
//     {"version":V,"completed_ids":["s1"],"attempt_map":{"s1":2}}
// Reading skips what cannot be right: empty or repeated ids, negative counts.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/BasePersonalData.h"

class StoryPersonalData : public BasePersonalData {
public:
    static constexpr std::string_view TypeFullName = "StoryPersonalData";
    static constexpr const char* Key = "Story";

    const std::vector<std::string>& CompletedIds() const { return completedIds_; }
    // Id to count, in the order the ids were first counted.
    const std::vector<std::pair<std::string, int32_t>>& AttemptMap() const { return attemptMap_; }

    bool IsStoryCompleted(std::string_view id) const;
    // False, changing nothing, for an empty id or one already completed.
    bool AddCompletedStory(const std::string& id);
    // 0 for an id without entry.
    int32_t GetAttemptCount(std::string_view id) const;
    // Below 0 counts as 0.
    void SetAttemptCount(const std::string& id, int32_t value);
    // Saturates at the 32-bit range.
    void AddAttemptCount(const std::string& id, int32_t value);

    std::string FileName() const override { return Key; }
    std::string Serialize() const override;
    bool Deserialize(const std::string& text) override;

private:
    std::vector<std::string> completedIds_;
    std::vector<std::pair<std::string, int32_t>> attemptMap_;
};
