#pragma once
// The streak event's manager, a component of the game manager. An event is
// offered, may be joined (the player then gets the starting shields), runs,
// cools down and can be offered again; the windows are measured on the game
// clock from the offer or the join. Nothing in play offers an event in this
// edition, so the record stays empty and the status ReadyToOffer; the rules
// work all the same. Its values are the template "GamePerfectStreakManager".
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/GameItem.h"
#include "core/IntGameItemGens.h"
#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "features/streak/EventStatus.h"
#include "features/streak/PerfectStreakPersonalData.h"

class GameInventoryManager;
class GameMainLevelManager;

class GamePerfectStreakManager : public eng::Component {
public:
    static constexpr const char* Tag = "[GamePerfectStreakManager]";
    static constexpr const char* PrefKeyShieldIntroShown = "PrefKey_ShieldIntroShown";

    struct Values {
        bool EventFlag = true;
        int32_t MinLevel = 9;
        int32_t OfferDuration = 86400;
        int32_t ActiveDuration = 345600;
        int32_t CooldownDuration = 86400;
        std::vector<IntGameItemGens> _milestones;
        int32_t _joinInitialShield = 2;
        void Read(eng::JsonReader& r);
    };
    void ApplyValues(const Values& values);
    // Unset, the main-level number is the core player record's.
    void SetMainLevelManager(GameMainLevelManager* manager);
    void SetInventoryManager(GameInventoryManager* manager);

    // The live record of the personal-data store.
    static PerfectStreakPersonalData& GetData();

    // Reads the shield intro flag when it is stored.
    void Initialize();
    bool IsShieldIntroShown() const { return _isShieldIntroShown; }
    void SetShieldIntroShown(bool value);

    bool EventFlag() const { return _eventFlag; }
    int32_t MinLevel() const { return _minLevel; }
    int32_t OfferDuration() const { return _offerDuration; }
    int32_t ActiveDuration() const { return _activeDuration; }
    int32_t CooldownDuration() const { return _cooldownDuration; }
    void SetEventFlag(bool value) { _eventFlag = value; }
    void SetMinLevel(int32_t value) { _minLevel = value; }
    void SetOfferDuration(int32_t seconds) { _offerDuration = seconds; }
    void SetActiveDuration(int32_t seconds) { _activeDuration = seconds; }
    void SetCooldownDuration(int32_t seconds) { _cooldownDuration = seconds; }
    const std::vector<IntGameItemGens>& Milestones() const { return _milestones; }

    EventStatus GetEventStatus() const;
    // At the game clock's epoch `now`.
    EventStatus GetEventStatus(int64_t now) const;
    // Of the running window: Active or Offer; 0 otherwise.
    int64_t GetSecondsLeft() const;
    int64_t GetOfferSecondsLeft() const;
    int64_t GetActiveSecondsLeft() const;

    bool IsLevelReqFulfilled() const { return IsLevelReqFulfilled(MainLevelNumber()); }
    bool IsLevelReqFulfilled(int32_t level) const { return level >= _minLevel; }
    // ReadyToOffer and the level (the main-level number when none) reaches MinLevel.
    bool CanGenerateNewEvent(std::optional<int32_t> level = std::nullopt) const;
    // A new event offered now, saved.
    void GenerateNewEvent();
    // An offer whose popup has not been shown yet.
    bool CanOfferEvent() const;
    // The current event's offer popup was shown.
    void RecordOfferedEvent();
    int32_t LastOfferedEvent() const { return _lastOfferedEvent; }
    // Joined now, saved, and the shields set to the starting amount.
    void JoinEvent();

    int32_t GetStreakCount() const;
    // Not saved.
    void AddStreakCount(int32_t value);
    void SetStreakCount(int32_t value);
    // Back to the last milestone below the streak, looking from the last
    // milestone down to the second; 0 when none is below.
    void ResetStreakCount();
    // No milestone is ever claimable: (-1, no items).
    std::pair<int, GameItemList> GetClaimableMilestone() const { return {-1, {}}; }

private:
    int32_t MainLevelNumber() const;
    static int64_t Now();

    bool _eventFlag = true;
    int32_t _minLevel = 9;
    int32_t _offerDuration = 86400;
    int32_t _activeDuration = 345600;
    int32_t _cooldownDuration = 86400;
    std::vector<IntGameItemGens> _milestones;
    int32_t _joinInitialShield = 2;
    eng::Ref<GameMainLevelManager> _mainLevelManager;
    eng::Ref<GameInventoryManager> _inventoryManager;
    bool _isShieldIntroShown = false;
    int32_t _lastOfferedEvent = 0;
};
