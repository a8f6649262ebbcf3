#pragma once
// The root of a level: it owns the grid of slots, builds it from the slot
// records, carries the level's tuning and decides the outcome: which state an
// opened slot takes, which opened slots are cleared, when the level is won or
// lost and how far the player has come. It completes once per attempt
// (CompletedCallback) and forwards every step of play to its add-ons, in list
// order. It reads no input; the gameplay manager drives and animates it.
// Geometry is in world units of 100 interface pixels.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameItem.h"
#include "core/L10NString.h"
#include "core/LevelCompleteStatus.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "engine/core/Template.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiBehaviour.h"
#include "level/LevelDifficulty.h"
#include "level/LevelSlotUtil.h"
#include "level/SlotMono.h"

class BaseLevelAddon;
class GameplayManager;
class LevelTemplate;
struct LevelValues;

class Level : public eng::UiBehaviour {
public:
    static constexpr std::string_view PrefKeySaveLevelName = "level";
    static constexpr std::string_view PrefKeySaveOpenedSlots = "opened_slots";
    static constexpr std::string_view PrefKeySaveLife = "life";

    // ---- read-only properties ----
    // The live slots, in creation order (holes made by set-up last).
    std::vector<SlotMono*> Slots() const;
    eng::Vec2 SlotDistance() const { return _slotDistance; }
    const L10NString& IntroL10NString() const { return _introL10NString; }
    bool IsShowCriminalCount() const { return _isShowCriminalCount; }
    LevelDifficulty Difficulty() const { return _levelDifficulty; }
    eng::Color InnocentOverrideBGTint() const { return _innocentOverrideBGTint; }
    eng::Color CriminalOverrideBGTint() const { return _criminalOverrideBGTint; }
    int32_t Life() const { return _life; }
    int32_t WitnessShownCount() const { return _witnessShownCount; }
    bool IsWinWhenCriminalsFound() const { return _isWinWhenCriminalsFound; }
    const std::string& LevelL10NKeySuffix() const { return _levelL10NKeySuffix; }
    // The template the level was made from; null for a level built by hand.
    const std::shared_ptr<const LevelTemplate>& Template() const { return template_; }

    // ---- read-write properties ----
    eng::Sprite LevelIcon;
    L10NString LevelTitleL10N;
    LevelCompleteStatus CompleteStatus = LevelCompleteStatus::None;
    L10NString InnocentToggleL10N;
    eng::Sprite InnocentToggleSprite;
    L10NString CriminalToggleL10N;
    eng::Sprite CriminalToggleSprite;
    float SlotRewardWeight = 0;
    // -1: not set by the template (play computes it); 0: none.
    int32_t WitnessLimitCount = -1;
    bool IsEditMode = false;
    int32_t InitOpenedSlotCount = 0;
    GameItemList WinReward;

    eng::Multicast<int32_t> LifeChangedCallback;
    eng::Multicast<int32_t> WitnessShownCountChangedCallback;
    eng::Multicast<SlotMono*> SlotOpenEndCallback;
    eng::Multicast<bool> CompletedCallback;

    // ---- building ----
    void ApplyValues(const LevelValues& values);
    void SetTemplate(std::shared_ptr<const LevelTemplate> levelTemplate) { template_ = std::move(levelTemplate); }
    // The template of slots made at run time (holes).
    void SetSlotPrefab(eng::Prefab prefab) { _slotPrefab = std::move(prefab); }
    void SetSlots(const std::vector<SlotMono*>& slots);
    void SetLevelAddons(const std::vector<BaseLevelAddon*>& addons);
    std::vector<BaseLevelAddon*> LevelAddons() const;
    void SetSlotDistance(eng::Vec2 distance) { _slotDistance = distance; }
    void SetSlotsDataString(std::string text) { _slotsDataString = std::move(text); }

    // Builds the grid from the slots' records: ids, places, names, states,
    // flags and clues, then the holes, then the answer lists. Every record is
    // read before anything changes, so a bad one leaves the grid as it was:
    // false, with one error naming the level and the record.
    bool SetupSlots();
    // Hands the records of the level record text to the non-empty slots, in order.
    void FillSlotsData();
    std::vector<std::string> GetSlotsDataString() const;
    // The live slots an answer list names, resolved against the grid.
    std::vector<SlotMono*> GetAnswerSlots(std::string_view answer, int32_t maxRowIndex, int32_t maxColIndex) const;
    std::pair<std::vector<int32_t>, std::vector<int32_t>> GetRowColIndexes(std::string_view piece, int32_t maxRowIndex,
                                                                           int32_t maxColIndex) const;
    std::vector<int32_t> GetRowColIndexes(std::string_view part, int32_t maxIndex) const;
    // Column letter from A, row digit from 1: S2-1 is B3. Past row 8 and
    // column 25 the characters simply run on (row 9 gives ':').
    static std::string GetSlotGridLabel(const SlotMono& slot);

    void InitializeAddon(eng::Ref<GameplayManager> gpManager);
    void SetWinReward(GameItemList reward) { WinReward = std::move(reward); }
    void MultiplyWinReward(int32_t factor);
    void SetSlotRewardWeight(float weight) { SlotRewardWeight = weight; }
    void SetWitnessLimitCount(int32_t count) { WitnessLimitCount = count; }
    void SetIsWinWhenCriminalsFound(bool value) { _isWinWhenCriminalsFound = value; }

    // ---- queries (new lists, in slot order) ----
    std::vector<SlotMono*> GetClearableSlots() const;
    std::vector<SlotMono*> GetClearableInnocentSlots() const;
    std::vector<SlotMono*> GetCriminalSlots() const;
    std::vector<SlotMono*> GetClosedCriminalSlots() const;
    std::vector<SlotMono*> GetOpenedSlots() const;
    std::vector<SlotMono*> GetClosedSlots() const;
    std::vector<SlotMono*> GetNonEmptySlots() const;
    std::vector<SlotMono*> GetSlotsWithState(SlotState state) const;
    std::vector<SlotMono*> GetSlotsGivingReward(bool isGiveReward) const;
    SlotMono* GetSlot(std::string_view id) const;
    SlotMono* GetSlot(GridIndex index) const;
    // Breadth-first along answer lists from the opened slots.
    std::map<int32_t, std::vector<SlotMono*>> GetTieredSlots() const;
    bool IsLastClosedSlot(const SlotMono* slot) const;
    bool IsAllSlotOpened() const;
    eng::Vec2 GetSlotSize() const;
    eng::Vec2 GetLevelOnlySize() const;
    eng::Vec2 GetLevelOnlyCenterPos() const;

    // ---- play ----
    void OnLevelIntroStart();
    void OnLevelIntroEnd();
    bool CanSwitchToggle(bool isOpenMode);
    void OnOpenModeSwitched(bool isOpenMode);
    bool CanSelectSlot(SlotMono* slot);
    SlotState PrepareOpenSlot(SlotMono* slot, bool isCorrect);
    void OnSlotOpenEnd(SlotMono* slot);

    int32_t AddLife(int32_t value);
    int32_t SetLife(int32_t value);
    void AddWitnessShown(int32_t count);
    void SetWitnessShown(int32_t count);
    bool CanShowMoreWitness() const;

    bool CheckWin() const;
    bool CheckLose() const;
    bool IsWin() const { return CompleteStatus == LevelCompleteStatus::Win; }
    bool IsCompleted() const { return CompleteStatus != LevelCompleteStatus::None; }
    // Once per attempt: later calls do nothing until ResetCompletion.
    void CompleteLevel(bool isWin);
    void ResetCompletion() { CompleteStatus = LevelCompleteStatus::None; }
    float GetProgressPct() const;
    int32_t GetCurrProgressCount() const;
    int32_t GetMaxProgressCount() const;

    eng::Tween AnimateHighlightCriminals();
    void StartSlotsWinAnimation();
    void DebugOpenAllSlots();
    bool TryLoadLevelProgress(std::string_view progress);
    void DestroyLevel();

    // ---- the virtual operations the card level overrides ----
    virtual void Initialize();
    virtual eng::Vec2 GetLevelSize() const { return GetLevelOnlySize(); }
    virtual eng::Vec2 GetLevelCenterPos() const { return GetLevelOnlyCenterPos(); }
    virtual SlotState InternalPrepareOpenSlot(SlotMono* slot, bool isCorrect);
    virtual std::string FormatClueText(const std::string& origText, const std::string& addPrefix,
                                       const std::string& addSuffix);
    struct ClearSlots {
        eng::Sequence sequence;
        std::vector<SlotMono*> slots;
    };
    // The clearable slots but `excluded` (the one just opened) go to Cleared
    // together in one sequence.
    virtual ClearSlots AnimateClearSlots(SlotMono* excluded);
    virtual void OnLevelCompleted() {}
    virtual std::string GetSlotFocusedLabel(SlotMono* slot);
    // One "level.slot_id<TAB>text" line per slot with a clue text.
    virtual std::string GetLevelRawtexts() const;
    virtual bool InternalLoadLevelProgress(const eng::Json& progress);
    virtual bool IsProgressSavable() const;
    virtual std::string GetLevelProgressString() const;

protected:
    // The creation hook: the two-chance A/B groups (C, E, F) play with life 2.
    void Awake() override;
    // SetupSlots with the largest row and column index starting at these
    // instead of -1: the holes, and the answers' "*" ranges, reach at least
    // that far (the authoring twins keep the grid they were given).
    bool SetupSlotsFrom(int32_t maxRow, int32_t maxCol);

    // Add-ons in list order, or none before InitializeAddon.
    template <class F>
    void ForEachAddon(F&& fn);
    template <class F>
    bool AllAddonsAllow(F&& ask);

private:
    struct GridLookup;
    std::vector<SlotMono*> ResolveAnswer(std::string_view answer, const GridLookup& grid) const;
    bool FailSetup(int recordNumber, const SlotMono& slot, const std::string& error) const;
    std::vector<SlotMono*> Filter(bool (*keep)(const SlotMono&)) const;

    eng::Prefab _slotPrefab;
    std::vector<eng::Ref<SlotMono>> _slots;
    eng::Vec2 _slotDistance{150, 150};
    std::string _slotsDataString;
    int32_t _life = 3;
    L10NString _introL10NString;
    bool _isShowCriminalCount = true;
    LevelDifficulty _levelDifficulty = LevelDifficulty::None;
    eng::Color _innocentOverrideBGTint{0, 0, 0, 0};
    eng::Color _criminalOverrideBGTint{0, 0, 0, 0};
    int32_t _witnessShownCount = 0;
    bool _isWinWhenCriminalsFound = false;
    std::string _levelL10NKeySuffix;
    std::vector<eng::Ref<BaseLevelAddon>> _levelAddons;
    bool addonsStarted_ = false;
    std::shared_ptr<const LevelTemplate> template_;
};
