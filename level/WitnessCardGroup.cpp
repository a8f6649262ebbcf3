/*
 * Lays out a level's witness row and answers questions about it afterwards. Initialize first
 * places the strip, then draws faces and names from the level's random source, and finally creates
 * the cards from left to right, laying the saved record of the same index over each one. The cards
 * are held through Refs that can go empty, so the queries go through WitnessCards, which drops the
 * dead ones.
 */
#include "level/WitnessCardGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "level/LevelCard.h"
#include "level/SeededDraws.h"
#include "level/WitnessCard.h"

// The pointers are plain and not null when returned; use them at once and don't store them, as a
// card may be destroyed later.
std::vector<WitnessCard*> WitnessCardGroup::WitnessCards() const {
    std::vector<WitnessCard*> out;
    for (const auto& w : _witnessCards)
        if (WitnessCard* c = w.Get()) out.push_back(c);
    return out;
}

// The rect counts 100 units to one world unit, the factor Initialize multiplies by: a width of 350
// comes back as 3.5.
eng::Vec2 WitnessCardGroup::GetSize() const { return rectTransform().size() / 100.f; }

bool WitnessCardGroup::AnyOpenedWitness() const {
    for (WitnessCard* w : WitnessCards())
        if (w->IsOpened()) return true;
    return false;
}

eng::Tween WitnessCardGroup::AnimateHide() {
    return eng::tween::Scale(&transform(), 0.f, 0.5f).SetEase(eng::Ease::InBack);
}

// Run this once per group: cards are appended to _witnessCards and earlier ones are not cleared.
void WitnessCardGroup::Initialize(LevelCard& level, const std::vector<WitnessCardData>& saved, const GameItem& cost) {
    const int n = level.WitnessLimitCount;
    eng::Vec2 size = level.GetLevelSize();
    eng::Vec2 centre = level.GetLevelCenterPos();
    eng::Vec2 slot = level.GetSlotSize();
    eng::RectTransform& rect = rectTransform();
    rect.SetSizeDelta({size.x * 100.f, rect.sizeDelta().y});
    // With centre.y = 3 and slot.y = 2 the row sits at y = -(6 + 1) * 100 = -700.
    rect.SetAnchoredPosition({centre.x * 100.f, -(centre.y * 2.f + slot.y * 0.5f) * 100.f});

    std::vector<PortraitRepo::ConfigRef> faces;
    if (const auto& repo = level.GetPortraitRepo()) {
        std::vector<std::string> shown = level.GetSlotSprites();
        for (const auto& c : repo->GetOccupationConfigs(false))
            if (!c->IsPartsHasSprites(PortraitPartType::FullBody, shown)) faces.push_back(c);
        // The shuffle, both name draws and the portrait draws all take from level.Random(), so
        // moving or adding a draw changes what the later ones get.
        faces = SeededDraws::Shuffle(faces, level.Random());
    }
    // Fewer unused faces than witnesses: the row is as long as the faces go.
    const int count = std::min<int>(n, static_cast<int>(faces.size()));
    if (count < n)
        eng::Log::Warning("[WitnessCardGroup] \"" + level.gameObject().name() + "\": faces for " +
                          std::to_string(count) + " of " + std::to_string(n) + " witnesses");
    std::vector<std::string> male, female;
    if (const auto& names = level.NameRepo()) {
        // Asks for n names of each gender because card i reads entry i of its own gender's list:
        // faces male, female, male use male[0], female[1], male[2].
        male = names->GetMaleNames(n, level.GetSlotNames(), level.Random());
        female = names->GetFemaleNames(n, level.GetSlotNames(), level.Random());
    }

    const float d = level.SlotDistance().x;
    // Centres the row on zero: three cards at distance 2 stand at -2, 0 and 2, and a single card
    // at 0.
    float x = d * static_cast<float>(count - 1) * -0.5f;
    eng::GameObject* parent = _witnessCardParent ? &_witnessCardParent->gameObject() : &gameObject();
    for (int i = 0; i < count; ++i, x += d) {
        eng::GameObject* go = eng::Instantiate(_witnessCardPrefab, parent, "WitnessCard");
        auto* card = go ? go->GetComponent<WitnessCard>() : nullptr;
        if (!card) {
            // A prefab without the component would fail for the later cards too, so the stray
            // object is removed and the loop ends.
            if (go) eng::DestroyImmediate(go);
            break;
        }
        card->SetCostView(cost);
        card->SetState(SlotState::Closed);
        PortraitRepo::ConfigRef face = faces[static_cast<size_t>(i)];
        const std::vector<std::string>& names = face->Gender() == Gender::Male ? male : female;
        std::string name = static_cast<size_t>(i) < names.size() ? names[static_cast<size_t>(i)] : std::string();
        std::vector<SlotMono*> answers;
        std::string clueKey;
        if (static_cast<size_t>(i) < saved.size()) {
            const WitnessCardData& record = saved[static_cast<size_t>(i)];
            // A portrait name the repository can't find leaves the drawn face in place.
            if (const auto& repo = level.GetPortraitRepo())
                if (auto named = repo->GetPortraitConfig(record.PortraitConfigName)) face = named;
            if (!record.PersonName.empty()) name = record.PersonName;
            clueKey = record.RawL10NKey;
            for (const std::string& id : record.AnswerSlotIds)
                if (SlotMono* s = level.GetSlot(id)) answers.push_back(s);
        }
        if (Portrait* p = card->PersonPortrait()) p->ApplyModel(face->GetRandomPortraitModel(level.Random()));
        card->SetPersonName(name);
        // Without a clue key and at least one slot found in the level, the card stays Closed.
        if (!answers.empty() && !clueKey.empty()) {
            const auto& repo = level.TemplateTextRepo();
            const L10NString* found = repo ? repo->GetL10NString(clueKey) : nullptr;
            card->SetRawL10NString(found ? *found
                                  : repo ? repo->GetWitnessClueL10N(answers.front()->IsCriminal(), level.Random())
                                         : L10NString());
            card->SetAnswerSlots(answers);
            // The text and answers are attached first, so PrepareOpenSlot receives a complete
            // card; Cleared is then set on top of the state it returns.
            card->SetState(level.PrepareOpenSlot(card, true));
            if (card->IsClearable()) card->SetState(SlotState::Cleared);
        }
        card->rectTransform().SetAnchoredPosition({x, card->rectTransform().anchoredPosition().y});
        _witnessCards.emplace_back(card);
    }
    level.SetWitnessShown(count);
}
