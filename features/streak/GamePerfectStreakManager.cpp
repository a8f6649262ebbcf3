/*
 * Derives the streak event's status from two stored times, the offer and the join, and the present
 * game time; the status itself is not stored, so it moves on as the clock runs. The calls fit
 * together as CanGenerateNewEvent, GenerateNewEvent, CanOfferEvent, RecordOfferedEvent, then
 * JoinEvent. Generating and joining do not check the status themselves, so the caller has to ask
 * first. Both save the record, while streak changes only alter it in memory.
 */
#include "features/streak/GamePerfectStreakManager.h"

#include <algorithm>

#include "core/DateTimeExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "level/GameMainLevelManager.h"
#include "level/MainLevelLinks.h"
#include "services/GameInventoryManager.h"
#include "services/PersonalDataManager.h"

using Vessant::PersonalDataManagement::PersonalDataManager;

void GamePerfectStreakManager::Values::Read(eng::JsonReader& r) {
    r.Read("EventFlag", EventFlag);
    r.Read("MinLevel", MinLevel);
    r.Read("OfferDuration", OfferDuration);
    r.Read("ActiveDuration", ActiveDuration);
    r.Read("CooldownDuration", CooldownDuration);
    r.Read("_milestones", _milestones);
    r.Read("_joinInitialShield", _joinInitialShield);
}

void GamePerfectStreakManager::ApplyValues(const Values& v) {
    _eventFlag = v.EventFlag;
    _minLevel = v.MinLevel;
    _offerDuration = v.OfferDuration;
    _activeDuration = v.ActiveDuration;
    _cooldownDuration = v.CooldownDuration;
    _milestones = v._milestones;
    _joinInitialShield = v._joinInitialShield;
}

void GamePerfectStreakManager::SetMainLevelManager(GameMainLevelManager* manager) { _mainLevelManager = manager; }

void GamePerfectStreakManager::SetInventoryManager(GameInventoryManager* manager) { _inventoryManager = manager; }

PerfectStreakPersonalData& GamePerfectStreakManager::GetData() {
    return PersonalDataManager::Instance().GetPersonalData<PerfectStreakPersonalData>();
}

void GamePerfectStreakManager::Initialize() {
    // Without a stored key the flag keeps its present value, false at first; a stored value other
    // than 1 reads as false.
    if (eng::Prefs::HasKey(PrefKeyShieldIntroShown))
        _isShieldIntroShown = eng::Prefs::GetInt(PrefKeyShieldIntroShown, 0) == 1;
}

void GamePerfectStreakManager::SetShieldIntroShown(bool value) {
    _isShieldIntroShown = value;
    eng::Prefs::SetInt(PrefKeyShieldIntroShown, value ? 1 : 0);
}

int32_t GamePerfectStreakManager::MainLevelNumber() const {
    if (GameMainLevelManager* m = _mainLevelManager.Get()) return m->LevelNumber();
    return MainLevelLinks::PersonalData().GetLevelNumber();
}

int64_t GamePerfectStreakManager::Now() { return DateTimeExtension::ToEpoch(DateTimeExtension::GetGameNow()); }

EventStatus GamePerfectStreakManager::GetEventStatus() const { return GetEventStatus(Now()); }

// A join outranks the offer, so the windows run from JoinEpoch once it is set. The end of a window
// still belongs to it: with an unjoined offer at 1000 and the offer and cooldown windows at 86400
// each, the status is Offer up to 87400, Cooldown up to 173800 and ReadyToOffer from 173801.
EventStatus GamePerfectStreakManager::GetEventStatus(int64_t now) const {
    if (!_eventFlag) return EventStatus::None;
    const PerfectStreakEvent& e = GetData().EventData;
    if (e.OfferEpoch != 0) {
        if (now < e.OfferEpoch) return EventStatus::ReadyToOffer;
    } else if (now < 0 || e.JoinEpoch == 0) {
        return EventStatus::ReadyToOffer;
    }
    // 64-bit: two long windows added must not wrap.
    const int64_t cooldown = _cooldownDuration;
    if (e.JoinEpoch >= 1) {
        const int64_t d = now - e.JoinEpoch;
        if (d <= _activeDuration) return EventStatus::Active;
        if (d <= _activeDuration + cooldown) return EventStatus::Cooldown;
        return EventStatus::ReadyToOffer;
    }
    const int64_t d = now - e.OfferEpoch;
    if (d <= _offerDuration) return EventStatus::Offer;
    if (d <= _offerDuration + cooldown) return EventStatus::Cooldown;
    return EventStatus::ReadyToOffer;
}

int64_t GamePerfectStreakManager::GetOfferSecondsLeft() const {
    // Looks at the offer alone, so it can still count down after a join; GetSecondsLeft picks the
    // window that fits the status. At exactly OfferEpoch + _offerDuration this gives 0 while an
    // unjoined event is still in Offer.
    return std::max<int64_t>(0, int64_t{GetData().EventData.OfferEpoch} + _offerDuration - Now());
}

int64_t GamePerfectStreakManager::GetActiveSecondsLeft() const {
    return std::max<int64_t>(0, int64_t{GetData().EventData.JoinEpoch} + _activeDuration - Now());
}

int64_t GamePerfectStreakManager::GetSecondsLeft() const {
    switch (GetEventStatus()) {
    case EventStatus::Active:
        return GetActiveSecondsLeft();
    case EventStatus::Offer:
        return GetOfferSecondsLeft();
    default:
        return 0;
    }
}

bool GamePerfectStreakManager::CanGenerateNewEvent(std::optional<int32_t> level) const {
    return GetEventStatus() == EventStatus::ReadyToOffer && IsLevelReqFulfilled(level.value_or(MainLevelNumber()));
}

void GamePerfectStreakManager::GenerateNewEvent() {
    GetData().GenerateNewEvent(DateTimeExtension::GetGameNow());
    PersonalDataManager::Instance().SavePersonalData<PerfectStreakPersonalData>();
}

bool GamePerfectStreakManager::CanOfferEvent() const {
    // _lastOfferedEvent holds the offer time of the event last shown, so an event with another
    // OfferEpoch may be offered again. It is not part of the saved record and starts at 0 with
    // each new manager.
    return GetEventStatus() == EventStatus::Offer && _lastOfferedEvent != GetData().EventData.OfferEpoch;
}

void GamePerfectStreakManager::RecordOfferedEvent() { _lastOfferedEvent = GetData().EventData.OfferEpoch; }

void GamePerfectStreakManager::JoinEvent() {
    GetData().EventData.SetJoinEpoch(DateTimeExtension::ToEpoch(DateTimeExtension::GetGameNow()));
    // Saved before the shields are given, so the join stands even when there is no item store.
    PersonalDataManager::Instance().SavePersonalData<PerfectStreakPersonalData>();
    if (GameInventoryManager* inventory = _inventoryManager.Get())
        inventory->SetItem(GameItemType::Shield, _joinInitialShield);
    else
        eng::Log::Warning(std::string(Tag) + " no item store: the starting shields were not given");
}

int32_t GamePerfectStreakManager::GetStreakCount() const { return GetData().EventData.StreakCount(); }

void GamePerfectStreakManager::AddStreakCount(int32_t value) { GetData().EventData.AddStreakCount(value); }

void GamePerfectStreakManager::SetStreakCount(int32_t value) { GetData().EventData.SetStreakCount(value); }

void GamePerfectStreakManager::ResetStreakCount() {
    const int32_t count = GetStreakCount();
    int32_t to = 0;
    // The index stops at 1, so the first milestone is not tried, and an empty list ends the loop
    // at once. With milestones 3, 5 and 10, a streak of 7 falls to 5; a streak of 5 falls to 0, as
    // the test is strict and 3 is not compared.
    for (size_t i = _milestones.size(); i-- > 1;)
        if (_milestones[i].IntValue < count) {
            to = _milestones[i].IntValue;
            break;
        }
    SetStreakCount(to);
}
