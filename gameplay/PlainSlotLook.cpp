/*
 * Gives a bare slot a face, a grid label and a clue text, and repaints them from the slot's state.
 * AddTo builds the parts once and subscribes Refresh to state changes. Refresh reads the state
 * from the slot instead of taking it from the callback, so it can be called at any time.
 */
#include "gameplay/PlainSlotLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "level/Level.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"

namespace {
eng::Color StateColor(const SlotMono& s) {
    switch (s.SlotState()) {
    case SlotState::Empty: return eng::Color::Clear();
    case SlotState::Opened: return s.IsCriminal() ? KitArt::kRed : KitArt::kEnergy;
    case SlotState::Cleared: return s.IsCriminal() ? eng::Color::Hex(0xB0585B) : eng::Color::Hex(0x8FBF9F);
    default: return KitArt::kSteel;
    }
}
} // namespace

void PlainSlotLook::AddTo(SlotMono& slot) {
    // This test must come before Sliced, which puts an image on the slot itself; a second call
    // then finds the look and does nothing.
    if (slot.GetComponent<eng::Graphic>() || slot.GetComponent<PlainSlotLook>()) return;
    auto* look = slot.gameObject().AddComponent<PlainSlotLook>();
    look->slot_ = &slot;
    eng::Image* face = KitTemplates::Sliced(&slot.gameObject(), KitArt::Rounded(), KitArt::kSteel);
    look->face_ = face;
    eng::Vec2 size = slot.GetSlotSize();
    auto* label = KitTemplates::Label(KitTemplates::Element("Label", &slot.gameObject(), {0, size.y * 0.3f}, {size.x, 40}),
                                      Level::GetSlotGridLabel(slot), 30, KitArt::kLight);
    label->SetRaycastTarget(false);
    look->label_ = label;
    auto* clue = KitTemplates::Label(KitTemplates::Element("Clue", &slot.gameObject(), {0, -12}, {size.x - 12, size.y - 56}),
                                     "", 17, KitArt::kInk, false);
    clue->SetRaycastTarget(false);
    look->clue_ = clue;
    // The lambda holds a bare pointer to the look, so the connection is kept and cut in OnDestroy.
    look->stateChanged_ = slot.SlotStateChangedCallback.Add(look, [look](SlotMono*, SlotState, SlotState) { look->Refresh(); });
    // The callback reports later changes, so the starting state is painted here.
    look->Refresh();
}

void PlainSlotLook::Refresh() {
    SlotMono* s = slot_.Get();
    if (!s) return;
    if (auto* f = face_.Get()) {
        f->SetColor(StateColor(*s));
        f->SetRaycastTarget(!s->IsEmptySlot());
    }
    if (auto* l = label_.Get()) l->gameObject().SetActive(!s->IsEmptySlot());
    if (auto* c = clue_.Get()) {
        c->gameObject().SetActive(s->IsOpened());
        c->SetText(s->IsOpened() ? s->RawL10NString().LocalizedValue() : "");
    }
}
