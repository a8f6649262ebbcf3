/*
 * Keeps one on-screen witness in step with the game: it picks a face, fills in the clue and the
 * price, and hands back the animations as sequences for the caller to play. The witness, the
 * main-level manager and the face repository are looked up at each call. Where the witness is
 * missing, queries answer false or an empty list and animations return an empty sequence, so
 * callers need no check of their own. Portrait and clue updates act on card levels alone and leave
 * the witness as it was otherwise.
 */
#include "gameplay/WitnessManager.h"

#include <algorithm>

#include "level/GameMainLevelManager.h"
#include "level/Level.h"
#include "level/LevelCard.h"
#include "level/PortraitRepo.h"

using namespace eng;

namespace {

template <class T>
void Shuffle(std::vector<T>& items, Random& random) {
    // The size becomes a signed int before one is taken off, so an empty list starts at -1 and
    // skips the loop instead of wrapping round.
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[random.Range(0, i + 1)]);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

void WitnessManager::SetMainLevelManager(GameMainLevelManager* manager) { _mainLevelManager = manager; }

const PortraitRepo* WitnessManager::Repo() {
    if (!_portraitRepo) _portraitRepo = PortraitRepo::Load();
    return _portraitRepo.get();
}

void WitnessManager::Initialize() {
    // The flag is set even when there is no witness yet, so _witness has to be assigned before the
    // first call; later calls add no second subscription.
    if (std::exchange(_initialized, true)) return;
    if (Witness* w = _witness.Get()) w->ClickedCallback += Delegate<void()>::Method(this, &WitnessManager::OnWitnessClicked);
}

void WitnessManager::ImmediateHideWitness() {
    if (Witness* w = _witness.Get()) w->ImmediateHide();
}

Sequence WitnessManager::AnimateShowWitness() {
    Witness* w = _witness.Get();
    if (!w) return Sequence::Create(this);
    // The price is set before the show animation is made.
    if (GameMainLevelManager* m = _mainLevelManager.Get()) w->SetCostView(m->GetWitnessCost());
    return w->AnimateShow();
}

Sequence WitnessManager::AnimateClueOpen() {
    Witness* w = _witness.Get();
    return w ? w->AnimateClueShow() : Sequence::Create(this);
}

bool WitnessManager::IsWitnessClueOpen() const {
    Witness* w = _witness.Get();
    return w && w->IsClueOpen();
}

bool WitnessManager::IsWitnessClueCompleted() const {
    Witness* w = _witness.Get();
    return w && w->IsClueOpen() && w->IsCompleted();
}

Sequence WitnessManager::AnimateHideWitness() {
    Sequence s = Sequence::Create(this);
    Witness* w = _witness.Get();
    if (!w) return s;
    s.Append(w->AnimateClueCleared());
    s.AppendCallback(this, [this] {
        // This runs when the sequence reaches it, not when it is built, so the witness is looked
        // up again. The clue counts as open until its clearing has played.
        if (Witness* wit = _witness.Get()) wit->SetIsClueOpen(false);
    });
    s.Append(w->AnimateSlide(w->_hideX));
    return s;
}

void WitnessManager::SetHighlightWitness(bool value) {
    if (Witness* w = _witness.Get()) w->SetAnimatorEnabled(value);
}

void WitnessManager::UpdateWitnessPortrait(Level* level) {
    auto* card = dynamic_cast<LevelCard*>(level);
    Witness* w = _witness.Get();
    const PortraitRepo* repo = Repo();
    if (!card || !w || !repo) return;
    const std::vector<std::string> onGrid = card->GetSlotSprites();
    std::vector<PortraitRepo::ConfigRef> faces;
    // Faces whose full-body sprite is already on the grid are left out. If that leaves none, the
    // former portrait stays.
    for (const PortraitRepo::ConfigRef& config : repo->GetOccupationConfigs(false))
        if (config && !config->IsPartsHasSprites(PortraitPartType::FullBody, onGrid)) faces.push_back(config);
    if (faces.empty()) return;
    Shuffle(faces, _random);
    w->ApplyPortraitModel(faces.front()->GetRandomPortraitModel(_random));
}

void WitnessManager::UpdateWitnessClue(Level* level) {
    auto* card = dynamic_cast<LevelCard*>(level);
    Witness* w = _witness.Get();
    if (!card || !w) return;
    auto [answers, clue] = card->GenerateWitnessData();
    // Only the first answer is named in the text, while every answer goes to SetAnswerSlots. With
    // "A1" as its slot id, "{SLOT}" becomes "{A1}"; with no usable answer it becomes "{-}".
    const std::string target = answers.empty() || !answers.front() ? "-" : answers.front()->SlotId();
    const std::string text = ReplaceAll(clue.LocalizedValue(), "{SLOT", "{" + target);
    w->SetClueText(card->FormatClueText(text, "", ""));
    w->SetAnswerSlots(answers);
}

std::vector<SlotMono*> WitnessManager::GetWitnessAnswers() const {
    std::vector<SlotMono*> slots;
    if (Witness* w = _witness.Get())
        for (const Ref<SlotMono>& s : w->AnswerSlots())
            if (SlotMono* slot = s.Get()) slots.push_back(slot);
    return slots;
}
