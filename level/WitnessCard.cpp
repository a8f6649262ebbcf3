/*
 * Adds price views to the person card and keeps them in step with its state: shown while closed,
 * hidden once opened or cleared. The looks themselves come from SlotMonoCard.
 */
#include "level/WitnessCard.h"

#include "core/IntExtension.h"
#include "engine/core/GameObject.h"
#include "level/PortraitRepo.h"

void WitnessCard::InternalSetStateTo(::SlotState state) {
    switch (state) {
    case ::SlotState::Closed:
        SetStateClosed();
        SetPayViewEnabled(true);
        break;
    case ::SlotState::Opened:
    case ::SlotState::Cleared:
        SlotMonoCard::InternalSetStateTo(state);
        SetPayViewEnabled(false);
        break;
    // Empty and ClosedMarked are ignored here and do not reach the parent's looks.
    default:
        break;
    }
}

eng::Sequence WitnessCard::InternalAnimateChangeState(::SlotState from, ::SlotState to) {
    if (to == ::SlotState::Opened)
        return AnimateOpen([this] {
            // The price goes away at the middle of the flip together with the closed look, so it
            // does not vanish early.
            SetStateOpened();
            SetPayViewEnabled(false);
        });
    return SlotMonoCard::InternalAnimateChangeState(from, to);
}

void WitnessCard::SetPayViewEnabled(bool enabled) {
    if (eng::Image* icon = _adIcon.Get()) icon->gameObject().SetActive(enabled);
    if (eng::GameObject* bar = _coinBar.Get()) bar->SetActive(enabled);
}

void WitnessCard::SetCostView(const GameItem& cost) {
    bool video = cost.ItemType == GameItemType::Ads;
    if (eng::GameObject* coins = _coinGroup.Get()) coins->SetActive(!video);
    if (eng::GameObject* ad = _adGroup.Get()) ad->SetActive(video);
    // For a video price the coin text keeps its old value, as its group is hidden.
    if (!video)
        if (eng::Text* t = _coinCostText.Get()) t->SetText(IntExtension::FormatNumber(cost.IntValue));
}

void WitnessCard::SetAnimatorEnabled(bool /*enabled*/) {}

// The portrait is saved by name, found by looking up the shown full-body sprite in the repo. If
// the part or a matching config is missing, the name stays empty.
WitnessCardData WitnessCard::ToData(const PortraitRepo& portraitRepo) const {
    std::string configName;
    if (Portrait* p = PersonPortrait())
        if (PortraitPart* body = p->GetPart(PortraitPartType::FullBody))
            if (auto config = portraitRepo.GetConfig(PortraitPartType::FullBody, body->GetSprite()))
                configName = config->ConfigName();
    std::vector<std::string> ids;
    for (SlotMono* s : AnswerSlots()) ids.push_back(s->SlotId());
    return WitnessCardData(configName, GetPersonName(), RawL10NString().Key, ids);
}
