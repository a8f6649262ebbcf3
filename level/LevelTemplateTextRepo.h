#pragma once
// The clue templates card levels draw from: clues for a card opened without
// an authored text, for the last closed card and for witnesses, and the
// weighted draw that decides whether an innocent opened mid-level pays a
// small coin reward. Its file is assets/clues/<name>.json with the
// repository's field names, each list of {"Key", "Value"} texts. Draws use
// the caller's random source.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/L10NString.h"
#include "engine/core/Random.h"

class Level;
class SlotMono;

class LevelTemplateTextRepo {
public:
    static constexpr std::string_view TemplateProgressInnocent = "progress_innocent";
    static constexpr std::string_view TemplateReward = "reward";
    static constexpr std::string_view DefaultName = "LevelTemplateTextRepo";
    static std::string PathOf(std::string_view name) { return "clues/" + std::string(name) + ".json"; }
    // assets/clues/<name>.json; null (with an error line) when missing or broken.
    static std::shared_ptr<const LevelTemplateTextRepo> Load(std::string_view name = DefaultName);
    static std::shared_ptr<const LevelTemplateTextRepo> FromText(std::string_view jsonText, std::string_view context);

    std::vector<L10NString> _criminalTemplateL10Ns;
    std::vector<L10NString> _lastInnocentTemplateL10Ns;
    std::vector<L10NString> _midInnocentCorrectTemplateL10Ns;
    std::vector<L10NString> _midInnocentWrongTemplateL10Ns;
    int32_t _maxRewardShown = 1;
    std::vector<L10NString> _rewardTemplateL10Ns;
    std::vector<L10NString> _witnessCriminalTemplateL10Ns;
    std::vector<L10NString> _witnessInnocentTemplateL10Ns;

    // Chooses the clue of a slot being opened (only for a slot without an
    // authored text, or the last closed slot): a hot-case authored clue and a
    // criminal's authored clue stay; else a criminal, last-innocent, reward
    // or mid-innocent template, marking a reward slot.
    void PrepareToBeOpenedSlotText(Level& level, SlotMono& slot, bool isCorrect, eng::Random& random) const;
    // A uniform entry; the empty text for an empty list.
    static L10NString GetRandomL10N(const std::vector<L10NString>& list, eng::Random& random);
    // r uniform in [0, total - 0.01]; the first candidate whose running sum
    // reaches r, else the last; "progress_innocent" for no candidates.
    static std::string GetRandomMidInnocentTemplateName(const std::vector<std::pair<std::string, float>>& candidates,
                                                        eng::Random& random);
    L10NString GetWitnessClueL10N(bool isCriminal, eng::Random& random) const;
    L10NString GetCardClueL10N(bool isCriminal, eng::Random& random) const;
    // By key, or by default text with the words in braces removed from both;
    // the lists in a fixed order. Null when nothing matches.
    const L10NString* GetL10NString(std::string_view searchText) const;
    static const L10NString* GetL10NString(std::string_view searchText, const std::vector<L10NString>& list);
    // Every list, for the content check.
    std::vector<const std::vector<L10NString>*> AllLists() const;
};
