#pragma once
// The record of a failed main level that makes the next attempt easier: the
// level's name, the failed attempt's number and the ids of the slots that
// were still closed, shuffled within three tiers (innocents with an authored
// clue, other innocents, criminals). Stored as one JSON text under
// "PrefKey_RetryLevelData"; read leniently, so a broken or hand-edited record
// plays as far as it can be understood.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Level;
class SlotMono;

class RetryLevelData {
public:
    static constexpr std::string_view PrefKey = "PrefKey_RetryLevelData";
    static constexpr std::string_view KeyName = "name";
    static constexpr std::string_view KeyShuffledIds = "shuffled_ids";
    static constexpr std::string_view KeyAttemptCount = "attempt_count";
    // A stored count is held to this, so the next attempt's number never overflows.
    static constexpr int32_t MaxAttemptCount = 1000000;

    RetryLevelData() = default;
    explicit RetryLevelData(const std::string& jsonString) { Deserialize(jsonString); }
    RetryLevelData(const Level* level, int32_t attemptCount);

    const std::string& LevelName() const { return _levelName; }
    void SetLevelName(std::string v) { _levelName = std::move(v); }
    const std::vector<std::string>& ShuffledClosedSlotIds() const { return _shuffledClosedSlotIds; }
    void SetShuffledClosedSlotIds(std::vector<std::string> v) { _shuffledClosedSlotIds = std::move(v); }
    int32_t AttemptCount() const { return _attemptCount; }
    void SetAttemptCount(int32_t v) { _attemptCount = v; }

    static RetryLevelData NewFromPref();
    // Stores and flushes at once.
    void SaveToPref() const;
    bool IsEmpty() const { return _levelName.empty() && _shuffledClosedSlotIds.empty() && _attemptCount <= 0; }
    // 0: an innocent with an authored clue, 1: another innocent, 2: a criminal.
    static int GetSlotTier(const SlotMono& slot);
    std::string Serialize() const;
    void Deserialize(const std::string& value);

private:
    std::string _levelName;
    std::vector<std::string> _shuffledClosedSlotIds;
    int32_t _attemptCount = 0;
};
