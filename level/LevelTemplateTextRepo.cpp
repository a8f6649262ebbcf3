/*
 * Parses the clue lists from JSON and, when a slot is opened, picks one text at random and writes
 * it into that slot. Load reads the asset and hands its text to FromText, which returns a shared
 * read-only repository. PrepareToBeOpenedSlotText first narrows the case to one list, with a
 * weighted draw between reward and progress for an innocent that is not the last, and a second
 * draw then takes the entry. Both draws use the caller's random source, so their number and order
 * affect what a given seed yields.
 */
#include "level/LevelTemplateTextRepo.h"

#include "core/StringExtension.h"
#include "engine/core/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "level/Level.h"
#include "level/MainLevelLinks.h"
#include "level/SeededDraws.h"
#include "level/SlotMono.h"

namespace {

// Parse target that FromText moves the repository out of. A list with no line in Read stays empty
// whatever the file holds; the Has tests let a file leave out a key and keep the default.
struct RepoValues {
    LevelTemplateTextRepo repo;
    void Read(eng::JsonReader& r) {
        auto list = [&r](std::string_view key, std::vector<L10NString>& out) {
            if (r.Has(key)) r.Read(key, out);
        };
        list("_criminalTemplateL10Ns", repo._criminalTemplateL10Ns);
        list("_lastInnocentTemplateL10Ns", repo._lastInnocentTemplateL10Ns);
        list("_midInnocentCorrectTemplateL10Ns", repo._midInnocentCorrectTemplateL10Ns);
        list("_midInnocentWrongTemplateL10Ns", repo._midInnocentWrongTemplateL10Ns);
        if (r.Has("_maxRewardShown")) r.Read("_maxRewardShown", repo._maxRewardShown);
        list("_rewardTemplateL10Ns", repo._rewardTemplateL10Ns);
        list("_witnessCriminalTemplateL10Ns", repo._witnessCriminalTemplateL10Ns);
        list("_witnessInnocentTemplateL10Ns", repo._witnessInnocentTemplateL10Ns);
    }
};

} // namespace

std::shared_ptr<const LevelTemplateTextRepo> LevelTemplateTextRepo::Load(std::string_view name) {
    const std::string path = PathOf(name);
    auto text = eng::Assets::ReadText(path);
    if (!text) {
        eng::Log::Error("[LevelTemplateTextRepo] " + path + " not found");
        return nullptr;
    }
    return FromText(*text, path);
}

std::shared_ptr<const LevelTemplateTextRepo> LevelTemplateTextRepo::FromText(std::string_view jsonText,
                                                                             std::string_view context) {
    RepoValues values;
    if (!eng::ReadJsonText(jsonText, values, context, eng::LogLevel::Warning)) {
        eng::Log::Error("[LevelTemplateTextRepo] " + std::string(context) + " is not a clue template repository");
        return nullptr;
    }
    return std::make_shared<LevelTemplateTextRepo>(std::move(values.repo));
}

void LevelTemplateTextRepo::PrepareToBeOpenedSlotText(Level& level, SlotMono& slot, bool isCorrect,
                                                      eng::Random& random) const {
    if (MainLevelLinks::CurrentGameplayMode() == GameplayMode::HotCase && !slot.RawL10NString().LocalizedValue().empty())
        return;
    const std::vector<L10NString>* list = nullptr;
    // A criminal's authored clue is recognised by Value, the default text, whereas the hot-case
    // test above looks at the localized one.
    if (slot.IsCriminal()) {
        if (!slot.RawL10NString().Value.empty()) return;
        list = &_criminalTemplateL10Ns;
    } else if (level.IsLastClosedSlot(&slot)) {
        list = &_lastInnocentTemplateL10Ns;
    } else {
        float w = 0;
        std::vector<std::pair<std::string, float>> candidates;
        // A reward competes only on a correct opening, with a weight above 0.01 and fewer rewarded
        // slots than _maxRewardShown; at the default of 1, one such slot rules out another.
        if (isCorrect && level.SlotRewardWeight > 0.01f &&
            static_cast<int32_t>(level.GetSlotsGivingReward(true).size()) < _maxRewardShown) {
            w = level.SlotRewardWeight;
            candidates.emplace_back(std::string(TemplateReward), w);
        }
        // The weights add up to 100: a SlotRewardWeight of 30 leaves 70 here, and without a reward
        // candidate this one has all 100.
        candidates.emplace_back(std::string(TemplateProgressInnocent), 100 - w);
        // The draw is made even for a single candidate, so the random source advances here whether
        // or not a reward was possible.
        if (GetRandomMidInnocentTemplateName(candidates, random) == TemplateReward) {
            slot.SetIsGiveReward(true);
            list = &_rewardTemplateL10Ns;
        } else {
            list = isCorrect ? &_midInnocentCorrectTemplateL10Ns : &_midInnocentWrongTemplateL10Ns;
        }
    }
    // Each path that gets this far has set list, so the dereference never meets null.
    slot.SetRawL10NString(GetRandomL10N(*list, random));
}

L10NString LevelTemplateTextRepo::GetRandomL10N(const std::vector<L10NString>& list, eng::Random& random) {
    // An empty list returns before Index is called and so uses up no draw.
    if (list.empty()) return {};
    return list[static_cast<size_t>(SeededDraws::Index(random, static_cast<int>(list.size())))];
}

std::string LevelTemplateTextRepo::GetRandomMidInnocentTemplateName(
    const std::vector<std::pair<std::string, float>>& candidates, eng::Random& random) {
    if (candidates.empty()) return std::string(TemplateProgressInnocent);
    float total = 0;
    for (const auto& c : candidates) total += c.second;
    float r = random.Range(0.f, total - 0.01f);
    float sum = 0;
    // With reward 30 and progress 70, r lies between 0 and 99.99: r = 25 stops at the first sum,
    // 30, and gives the reward, while r = 60 passes it and stops at 100.
    for (const auto& c : candidates) {
        sum += c.second;
        if (sum >= r) return c.first;
    }
    return candidates.back().first;
}

L10NString LevelTemplateTextRepo::GetWitnessClueL10N(bool isCriminal, eng::Random& random) const {
    return GetRandomL10N(isCriminal ? _witnessCriminalTemplateL10Ns : _witnessInnocentTemplateL10Ns, random);
}

L10NString LevelTemplateTextRepo::GetCardClueL10N(bool isCriminal, eng::Random& random) const {
    return GetRandomL10N(isCriminal ? _criminalTemplateL10Ns : _midInnocentCorrectTemplateL10Ns, random);
}

const L10NString* LevelTemplateTextRepo::GetL10NString(std::string_view searchText,
                                                       const std::vector<L10NString>& list) {
    const std::string cleaned = StringExtension::RemoveVarWords(searchText);
    for (const L10NString& t : list)
        if (t.Key == cleaned || StringExtension::RemoveVarWords(t.Value) == cleaned) return &t;
    return nullptr;
}

// The result points into this repository's own lists, so it must not be used after the repository
// is gone.
const L10NString* LevelTemplateTextRepo::GetL10NString(std::string_view searchText) const {
    for (const auto* list : AllLists())
        if (const L10NString* found = GetL10NString(searchText, *list)) return found;
    return nullptr;
}

// This order decides which list wins when a text occurs in two of them. A new list must be added
// here as well as in RepoValues::Read, or searches miss it.
std::vector<const std::vector<L10NString>*> LevelTemplateTextRepo::AllLists() const {
    return {&_criminalTemplateL10Ns,       &_lastInnocentTemplateL10Ns, &_midInnocentCorrectTemplateL10Ns,
            &_midInnocentWrongTemplateL10Ns, &_rewardTemplateL10Ns,      &_witnessCriminalTemplateL10Ns,
            &_witnessInnocentTemplateL10Ns};
}
