/*
 * Gives a level's slots their people and their words. ApplyCardValues supplies the repositories,
 * Initialize then deals names to the cards, and from there any clue can be resolved into names and
 * labels. Opening a slot picks its own clue or a template, and both routes end in ShowClue. Loaded
 * witness cards are only stored until the witness row is built from them, so progress has to be
 * loaded before the row is made. Names, templates and witness targets share one random source, so
 * the order of draws decides the outcome for a given seed.
 */
#include "level/LevelCard.h"

#include <algorithm>
#include <cctype>

#include "core/StringExtension.h"
#include "core/StringUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "level/LevelValues.h"
#include "level/SeededDraws.h"
#include "level/SlotMonoCard.h"
#include "level/SlotPrefabs.h"
#include "level/WitnessCard.h"
#include "level/WitnessCardGroup.h"

namespace {

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// An empty search text would match without end, so it changes nothing. Each search resumes behind
// the inserted text, so a replacement that contains the searched text is not replaced again.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

// Seeds from one draw of the shared source; a fixed seed has to be set after this, or it is
// overwritten.
void LevelCard::Awake() {
    Level::Awake();
    random_.InitState(eng::Random::Shared().NextU64());
}

// Belongs before Initialize, which reads the colours, the jail switch and the name repository. An
// empty _witnessGroupPrefab is stored as it is and gets its default when the row is built.
void LevelCard::ApplyCardValues(const LevelValues& v) {
    InnocentOpenColor = v.InnocentOpenColor;
    CriminalOpenColor = v.CriminalOpenColor;
    IsShowJail = v.IsShowJail;
    _isLastSlotForceTemplate = v._isLastSlotForceTemplate;
    _witnessGroupPrefab = v._witnessGroupPrefab;
    _portraitRepo = PortraitRepo::Load(v._portraitRepo.empty() ? PortraitRepo::DefaultName : v._portraitRepo);
    _nameRepo = PersonNameRepo::Load(v._nameRepo.empty() ? PersonNameRepo::DefaultName : v._nameRepo);
    _templateTextRepo = LevelTemplateTextRepo::Load(v._templateTextRepo.empty() ? LevelTemplateTextRepo::DefaultName
                                                                                : v._templateTextRepo);
}

std::vector<SlotMonoCard*> LevelCard::Cards() const {
    std::vector<SlotMonoCard*> out;
    for (SlotMono* s : Slots())
        if (auto* card = dynamic_cast<SlotMonoCard*>(s)) out.push_back(card);
    return out;
}

void LevelCard::Initialize() {
    for (SlotMono* s : Slots()) {
        auto* card = dynamic_cast<SlotMonoCard*>(s);
        if (!card) continue;
        card->SetJailBarImagesEnabled(IsShowJail);
        card->SetOpenedBorderColor(s->IsCriminal() ? CriminalOpenColor : InnocentOpenColor);
        card->SetEmojiSprite(s->IsCriminal() ? CriminalToggleSprite : InnocentToggleSprite);
    }

    // Names are dealt in two passes: the first sets authored names and counts the need per gender,
    // the second hands out the drawn ones. The authored names must be known before the draw so
    // that it can leave them out.
    std::vector<std::string> maleExclude, femaleExclude;
    int maleNeeded = 0, femaleNeeded = 0;
    std::vector<SlotMonoCard*> cards = Cards();
    auto genderOf = [](SlotMonoCard* c) { return c->PersonPortrait() ? c->PersonPortrait()->Gender() : Gender::None; };
    for (SlotMonoCard* c : cards) {
        Gender g = genderOf(c);
        if (!c->FixedClosedName().empty()) {
            c->SetPersonName(c->FixedClosedName());
            if (g == Gender::Male) maleExclude.push_back(c->FixedClosedName());
            if (g == Gender::Female) femaleExclude.push_back(c->FixedClosedName());
        } else if (g == Gender::Male) {
            ++maleNeeded;
        } else if (g == Gender::Female) {
            ++femaleNeeded;
        }
    }
    PersonNameRepo empty;
    const PersonNameRepo& names = _nameRepo ? *_nameRepo : empty;
    std::vector<std::string> male = names.GetMaleNames(maleNeeded, maleExclude, random_);
    std::vector<std::string> female = names.GetFemaleNames(femaleNeeded, femaleExclude, random_);
    size_t nextMale = 0, nextFemale = 0;
    for (SlotMonoCard* c : cards) {
        if (!c->FixedClosedName().empty()) continue;
        Gender g = genderOf(c);
        // If fewer names were drawn than needed, the remaining cards keep the name they had, as
        // does a card without a gender.
        if (g == Gender::Male && nextMale < male.size()) c->SetPersonName(male[nextMale++]);
        if (g == Gender::Female && nextFemale < female.size()) c->SetPersonName(female[nextFemale++]);
    }

    Level::Initialize();
    // Comes last because a clue can name any card, and by now every name has been dealt.
    for (SlotMono* s : Slots())
        if (s->IsOpened() && dynamic_cast<SlotMonoCard*>(s)) ShowClue(s);
}

std::string LevelCard::ReplaceSlotVar(const std::string& text, const SlotMono& slot) {
    std::vector<SlotMono*> answers = slot.AnswerSlots();
    std::string text2 = text;
    // Only the opening is replaced: with S2-1 as first answer, {SLOT:LABEL} becomes {S2-1:LABEL},
    // which FormatClueText can resolve.
    ReplaceAll(text2, "{SLOT", "{" + (answers.empty() ? std::string("-") : answers.front()->SlotId()));
    return text2;
}

void LevelCard::ShowClue(SlotMono* slot) {
    // The same replacement on every path, so a raw {SLOT} never shows.
    slot->SetClueText(FormatClueText(ReplaceSlotVar(slot->RawL10NString().LocalizedValue(), *slot), "", ""));
}

eng::Vec2 LevelCard::GetLevelSize() const {
    eng::Vec2 size = GetLevelOnlySize();
    if (WitnessCardGroup* row = _witnessCardGroup.Get()) size.y += row->GetSize().y;
    return size;
}

// Moving the centre by half the row's height makes the level grow on one side only: 900 high with
// a row of 200 gives 1100 and a centre 100 higher, so the lower edge stays where it was.
eng::Vec2 LevelCard::GetLevelCenterPos() const {
    eng::Vec2 centre = GetLevelOnlyCenterPos();
    if (WitnessCardGroup* row = _witnessCardGroup.Get()) centre.y += row->GetSize().y / 2.f;
    return centre;
}

SlotState LevelCard::InternalPrepareOpenSlot(SlotMono* slot, bool isCorrect) {
    if (!slot) return SlotState::Opened;
    if (slot->RawL10NString().Value.empty() || (_isLastSlotForceTemplate && IsLastClosedSlot(slot)))
        UseTemplateForSlotToBeOpened(slot, isCorrect);
    else
        ShowClue(slot);
    // On both paths: a criminal whose record names no answers is answered
    // only once every other card is open, so it stays Opened until then.
    if (slot->IsCriminal() && !slot->IsAnswerSet()) slot->SetAnswerSlots(Slots());
    return SlotState::Opened;
}

// The repository works on the slot before ShowClue reads its raw text, so this order matters.
// Without a repository the slot shows the text it already has.
SlotState LevelCard::UseTemplateForSlotToBeOpened(SlotMono* slot, bool isCorrect) {
    if (_templateTextRepo) _templateTextRepo->PrepareToBeOpenedSlotText(*this, *slot, isCorrect, random_);
    ShowClue(slot);
    return SlotState::Opened;
}

// Touches only variables that start with {S and hold a dash, such as {S2-1}; other words in braces
// stay as they are. Each distinct word is resolved once and ReplaceAll covers its repeats.
std::string LevelCard::FormatClueText(const std::string& origText, const std::string& addPrefix,
                                      const std::string& addSuffix) {
    std::string text = origText;
    for (const std::string& word : StringExtension::ExtractUniqueVarWords(origText)) {
        if (!word.starts_with("{S") || word.find('-') == std::string::npos) continue;
        ReplaceAll(text, word, addPrefix + "<u>" + ParseSlotVarWord(word) + "</u>" + addSuffix);
    }
    return text;
}

// In {S2-1:LABEL} the colon is at 5, so characters 1 to 4 give the id S2-1; without a colon the
// closing brace ends the id. LABEL in upper or lower case asks for the grid label, anything else
// for the person's name. An id that is not on the grid gives an empty string.
std::string LevelCard::ParseSlotVarWord(const std::string& word) const {
    size_t a = word.find("{S");
    if (a == std::string::npos || word.size() < a + 3) return {};
    size_t colon = word.find(':');
    size_t end = colon != std::string::npos ? colon : word.size() - 1;
    if (end <= a + 1) return {};
    std::string id = word.substr(a + 1, end - (a + 1));
    SlotMono* slot = GetSlot(id);
    if (!slot) return {};
    if (Upper(word).find("LABEL") != std::string::npos) return slot->GetGridLabel();
    auto* card = dynamic_cast<SlotMonoCard*>(slot);
    return card ? card->GetPersonName() : std::string();
}

// Cards without a full-body sprite are left out, so this list can be shorter than that of
// GetSlotNames and the two cannot be paired by index.
std::vector<std::string> LevelCard::GetSlotSprites() const {
    std::vector<std::string> out;
    for (SlotMonoCard* c : Cards()) {
        Portrait* p = c->PersonPortrait();
        PortraitPart* body = p ? p->GetPart(PortraitPartType::FullBody) : nullptr;
        if (body && !body->GetSprite().empty()) out.push_back(body->GetSprite());
    }
    return out;
}

std::vector<std::string> LevelCard::GetSlotNames() const {
    std::vector<std::string> out;
    for (SlotMonoCard* c : Cards()) out.push_back(c->GetPersonName());
    return out;
}

Level::ClearSlots LevelCard::AnimateClearSlots(SlotMono* excluded) {
    ClearSlots result = Level::AnimateClearSlots(excluded);
    if (WitnessCardGroup* row = _witnessCardGroup.Get()) {
        // Witness cards join the same sequence and so change along with the slots, but they are
        // not added to result.slots.
        for (WitnessCard* w : row->WitnessCards())
            if (w->IsClearable()) result.sequence.Join(w->AnimateChangeState(SlotState::Cleared));
    }
    return result;
}

// Letting go of the row after a win also takes its height out of GetLevelSize and its cards out of
// the progress string. After a loss the row stays.
void LevelCard::OnLevelCompleted() {
    if (CompleteStatus != LevelCompleteStatus::Win) return;
    if (WitnessCardGroup* row = _witnessCardGroup.Get()) row->AnimateHide();
    _witnessCardGroup = nullptr;
}

std::string LevelCard::GetSlotFocusedLabel(SlotMono* slot) {
    if (dynamic_cast<WitnessCard*>(slot)) return "Witness";
    auto* card = dynamic_cast<SlotMonoCard*>(slot);
    if (!card || !_portraitRepo || !card->PersonPortrait()) return {};
    PortraitPart* body = card->PersonPortrait()->GetPart(PortraitPartType::FullBody);
    if (!body) return {};
    // The occupation is found through the full-body sprite, so a portrait whose sprite has no
    // entry in the repository gets no label.
    PortraitRepo::ConfigRef config = _portraitRepo->GetConfig(PortraitPartType::FullBody, body->GetSprite());
    if (!config || config->Occupation() == Occupation::None) return {};
    return OccupationExtension::ToDisplayName(config->Occupation());
}

bool LevelCard::InternalLoadLevelProgress(const eng::Json& progress) {
    if (!Level::InternalLoadLevelProgress(progress)) return false;
    auto opened = progress.find(PrefKeySaveOpenedSlots);
    if (opened != progress.end()) {
        if (!opened->is_object()) return false;
        for (const auto& [id, key] : opened->items()) {
            SlotMono* slot = GetSlot(id);
            if (!slot) continue;
            if (!key.is_string()) return false;
            const std::string k = key.get<std::string>();
            // The saved template is put back before the slot is opened, because
            // InternalPrepareOpenSlot draws a new one for a slot with empty raw text. A key the
            // repository no longer knows is replaced by a fresh clue of the same kind, criminal or
            // innocent.
            if (!k.empty() && slot->RawL10NString().Value.empty() && _templateTextRepo) {
                const L10NString* found = _templateTextRepo->GetL10NString(k);
                slot->SetRawL10NString(found ? *found : _templateTextRepo->GetCardClueL10N(slot->IsCriminal(), random_));
            }
            slot->SetState(PrepareOpenSlot(slot, true));
        }
        // Judged only after all saved slots are open, since whether a slot is answered depends on
        // others being open.
        for (SlotMono* s : GetOpenedSlots())
            if (s->IsCompleted()) s->SetState(SlotState::Cleared);
    }
    auto witnesses = progress.find(PrefKeySaveWitnessCards);
    if (witnesses != progress.end()) {
        if (!witnesses->is_array()) return false;
        _savedWitnessCardsData.clear();
        for (const eng::Json& w : *witnesses) _savedWitnessCardsData.emplace_back(w);
    }
    return true;
}

bool LevelCard::IsProgressSavable() const {
    if (Level::IsProgressSavable()) return true;
    WitnessCardGroup* row = _witnessCardGroup.Get();
    return row && row->AnyOpenedWitness();
}

// Opened slots are stored as id and template key. The key is empty for a slot whose text is
// authored in its record, because the level itself supplies that text again on loading. Witness
// cards are written only while the row exists.
std::string LevelCard::GetLevelProgressString() const {
    eng::Json j = eng::Json::object();
    j[std::string(PrefKeySaveLevelName)] = gameObject().name();
    j[std::string(PrefKeySaveLife)] = Life();
    eng::Json opened = eng::Json::object();
    for (SlotMono* s : GetOpenedSlots()) {
        bool authored = s->DataMap().contains(std::string(LevelSlotUtil::DataKeyText));
        opened[s->SlotId()] = authored || s->RawL10NString().Value.empty() ? std::string() : s->RawL10NString().Key;
    }
    j[std::string(PrefKeySaveOpenedSlots)] = opened;
    if (WitnessCardGroup* row = _witnessCardGroup.Get()) {
        eng::Json cards = eng::Json::array();
        PortraitRepo none;
        for (WitnessCard* w : row->WitnessCards()) cards.push_back(w->ToData(_portraitRepo ? *_portraitRepo : none).ToJSON());
        j[std::string(PrefKeySaveWitnessCards)] = cards;
    }
    return eng::ToJsonText(j);
}

// Picks the group first, then a slot in it. With 5 closed slots, 2 of them criminals, the criminal
// group is rolled at 2/5 = 0.4. The roll is skipped when only one kind is left, so the chosen
// group is never empty. With nothing closed, any non-empty slot may be the target, and null means
// the level has none.
SlotMono* LevelCard::GetWitnessTargetSlot() {
    std::vector<SlotMono*> closed = GetClosedSlots();
    if (closed.empty()) {
        std::vector<SlotMono*> any = GetNonEmptySlots();
        return any.empty() ? nullptr : any[static_cast<size_t>(SeededDraws::Index(random_, static_cast<int>(any.size())))];
    }
    std::vector<SlotMono*> criminals, innocents;
    for (SlotMono* s : closed) (s->IsCriminal() ? criminals : innocents).push_back(s);
    const float n = static_cast<float>(closed.size()), k = static_cast<float>(criminals.size());
    bool pickCriminal = criminals.size() == closed.size() || (!criminals.empty() && SeededDraws::Roll(random_, k / n));
    const std::vector<SlotMono*>& group = pickCriminal ? criminals : innocents;
    return group[static_cast<size_t>(SeededDraws::Index(random_, static_cast<int>(group.size())))];
}

std::pair<std::vector<SlotMono*>, L10NString> LevelCard::GenerateWitnessData() {
    SlotMono* target = GetWitnessTargetSlot();
    if (!target) return {};
    L10NString clue = _templateTextRepo ? _templateTextRepo->GetWitnessClueL10N(target->IsCriminal(), random_) : L10NString();
    return {{target}, clue};
}

// Both 0 and the unset limit of -1 build no row, so the limit has to be settled before this call.
void LevelCard::InitializeLevelWitnessCard(const GameItem& cost) {
    if (WitnessLimitCount <= 0) return;
    const eng::Prefab* prefab =
        SlotPrefabs::Find(_witnessGroupPrefab.empty() ? SlotPrefabs::WitnessGroup : std::string_view(_witnessGroupPrefab));
    if (!prefab) {
        eng::Log::Error("[LevelCard] \"" + gameObject().name() + "\": no witness row template \"" + _witnessGroupPrefab +
                        "\"");
        return;
    }
    eng::GameObject* go = eng::Instantiate(*prefab, &gameObject(), "WitnessCardGroup");
    auto* row = go ? go->GetComponent<WitnessCardGroup>() : nullptr;
    if (!row) {
        // An instance without the row component is destroyed at once, so that it does not stay
        // behind under the level.
        if (go) eng::DestroyImmediate(go);
        return;
    }
    _witnessCardGroup = row;
    row->Initialize(*this, _savedWitnessCardsData, cost);
}
