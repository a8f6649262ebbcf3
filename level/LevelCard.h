#pragma once
// The level of person cards, the form level templates take. On top of the
// grid rules of Level it gives every card its name (authored, or drawn by
// gender without repeats), its opened border tint and emoji; turns clue
// variables into underlined names and grid labels; lets the clue templates
// speak for cards without an authored clue and for the last closed card;
// picks witness targets and builds the row of card witnesses; and writes
// (and reads back) the level progress string. Draws use the level's own
// random source, seeded from the shared one unless a test seeds it.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GameItem.h"
#include "engine/core/Random.h"
#include "level/Level.h"
#include "level/LevelTemplateTextRepo.h"
#include "level/PersonNameRepo.h"
#include "level/PortraitRepo.h"
#include "level/WitnessCardData.h"
#include "level/WitnessCardGroup.h"

class SlotMonoCard;

class LevelCard : public Level {
public:
    static constexpr std::string_view PrefKeySaveWitnessCards = "witness_cards";

    eng::Color InnocentOpenColor{0.15f, 0.15f, 0.15f, 1};
    eng::Color CriminalOpenColor{0.75f, 0.03f, 0.03f, 1};
    bool IsShowJail = true;

    const std::shared_ptr<const PortraitRepo>& GetPortraitRepo() const { return _portraitRepo; }
    const std::shared_ptr<const PersonNameRepo>& NameRepo() const { return _nameRepo; }
    const std::shared_ptr<const LevelTemplateTextRepo>& TemplateTextRepo() const { return _templateTextRepo; }
    void SetPortraitRepo(std::shared_ptr<const PortraitRepo> repo) { _portraitRepo = std::move(repo); }
    void SetNameRepo(std::shared_ptr<const PersonNameRepo> repo) { _nameRepo = std::move(repo); }
    void SetTemplateTextRepo(std::shared_ptr<const LevelTemplateTextRepo> repo) { _templateTextRepo = std::move(repo); }
    WitnessCardGroup* GetWitnessCardGroup() const { return _witnessCardGroup.Get(); }
    void SetWitnessCardGroup(WitnessCardGroup* group) { _witnessCardGroup = group; }
    eng::Random& Random() { return random_; }
    void SetRandomSeed(uint64_t seed) { random_.InitState(seed); }
    // Repositories (by name, the default ones when empty), colours, jail
    // switch and the template-clue switch of a template.
    void ApplyCardValues(const LevelValues& values);

    void SetLastSlotForceTemplate(bool value) { _isLastSlotForceTemplate = value; }
    SlotState UseTemplateForSlotToBeOpened(SlotMono* slot, bool isCorrect);
    std::string ParseSlotVarWord(const std::string& word) const;
    // "{SLOT" becomes "{" and the id of the first answer ("{-" with none),
    // so {SLOT} names the first answer's person and {SLOT:LABEL} its label.
    static std::string ReplaceSlotVar(const std::string& text, const SlotMono& slot);
    std::vector<std::string> GetSlotSprites() const;
    std::vector<std::string> GetSlotNames() const;
    void InitializeLevelWitnessCard(const GameItem& cost);
    std::pair<std::vector<SlotMono*>, L10NString> GenerateWitnessData();
    SlotMono* GetWitnessTargetSlot();

    // ---- Level's virtual operations ----
    void Initialize() override;
    eng::Vec2 GetLevelSize() const override;
    eng::Vec2 GetLevelCenterPos() const override;
    SlotState InternalPrepareOpenSlot(SlotMono* slot, bool isCorrect) override;
    std::string FormatClueText(const std::string& origText, const std::string& addPrefix,
                               const std::string& addSuffix) override;
    ClearSlots AnimateClearSlots(SlotMono* excluded) override;
    void OnLevelCompleted() override;
    std::string GetSlotFocusedLabel(SlotMono* slot) override;
    bool InternalLoadLevelProgress(const eng::Json& progress) override;
    bool IsProgressSavable() const override;
    std::string GetLevelProgressString() const override;

protected:
    void Awake() override;

private:
    std::vector<SlotMonoCard*> Cards() const;
    // The clue a slot shows, variables resolved.
    void ShowClue(SlotMono* slot);

    std::shared_ptr<const PortraitRepo> _portraitRepo;
    std::shared_ptr<const PersonNameRepo> _nameRepo;
    std::shared_ptr<const LevelTemplateTextRepo> _templateTextRepo;
    std::string _witnessGroupPrefab;
    bool _isLastSlotForceTemplate = true;
    eng::Ref<WitnessCardGroup> _witnessCardGroup;
    std::vector<WitnessCardData> _savedWitnessCardsData;
    bool hasSavedWitnessCards_ = false;
    eng::Random random_;
};
