/*
 * Wires the display's buttons and popups to one shared click feedback, switches the views' objects
 * on, and afterwards serves small updates such as the bar text, the toggles and a timed notice.
 * Elements are looked up at the moment of use and skipped when absent, so a scene may leave some
 * unassigned. The sound and haptic settings live in the game manager; the display only flips them
 * there and redraws the settings popup from the result. The A/B group decides which loss display
 * is shown and whether the level bar is written.
 */
#include "gameplay/GameplayViewManager.h"

#include "features/energy/EnergyUsePrompt.h"
#include "gameplay/BoosterBuyPopup.h"
#include "gameplay/FailResultView.h"
#include "gameplay/FocusSlotView.h"
#include "gameplay/HintButton.h"
#include "gameplay/ReviveView.h"
#include "gameplay/WinResultView.h"

#include "core/ABTestManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "gameplay/GameplayLinks.h"
#include "services/GameInventoryManager.h"
#include "ui_kit/CurrencyView.h"
#include "ui_kit/FullLoadingView.h"
#include "ui_kit/HorizontalSizeBarView.h"
#include "ui_kit/KitLinks.h"

namespace {
// Without a test manager the group reads A: the chances row is shown instead of the health bar,
// and the level bar text is still updated.
AbGroup FirstGroup() {
    ABTestManager* ab = ABTestManager::Instance();
    return ab ? ab->AbGroup() : AbGroup::A;
}
void SetActive(const eng::Ref<eng::GameObject>& go, bool value) {
    if (auto* g = go.Get()) g->SetActive(value);
}
} // namespace

void GameplayViewManager::Feedback() {
    if (auto* gm = GameplayLinks::GameManager()) gm->TriggerButtonFeedback();
}

// Scans the format once and builds a new string, so inserted numbers are not scanned again. With 3
// and 10, " {0} / {1}" gives " 3 / 10"; any other place, such as "{2}", is copied as it stands.
std::string GameplayViewManager::FormatLevelBar(const std::string& format, int fromValue, int toValue) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        // The length is tested before the two characters after the brace are read, so a format
        // that ends in "{0" is copied unchanged.
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' &&
            (format[i + 1] == '0' || format[i + 1] == '1')) {
            out += std::to_string(format[i + 1] == '0' ? fromValue : toValue);
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

void GameplayViewManager::Initialize() {
    // A second pass would add every handler again, and one click would then give feedback twice.
    if (_isInitialized) return;
    if (auto* coin = CoinView.Get()) {
        // The counter starts from the coins held; without an inventory manager it keeps the value
        // it has.
        if (auto* inv = KitLinks::InventoryManager()) coin->ImmediateValue(inv->GetItemQuantity(GameItemType::Coin));
        coin->ButtonClickedCallback.Add(this, [] { Feedback(); });
    }
    if (auto* b = SettingButton.Get()) {
        b->onClick.Add(this, [] { Feedback(); });
        b->onClick.Add(this, [this] {
            if (auto* p = SettingPopup.Get()) p->AnimateShow();
        });
    }
    if (auto* p = SettingPopup.Get()) {
        p->gameObject().SetActive(true);
        if (auto* gm = GameplayLinks::GameManager()) {
            // Both buttons get their first look here, because ToggleSound and ToggleHaptic redraw
            // only the button they change.
            p->SetSoundButtonView(gm->IsSoundEnabled());
            p->SetHapticButtonView(gm->IsHapticEnabled());
        }
        p->SoundClickedCallback.Add(this, [this] {
            Feedback();
            ToggleSound();
        });
        p->HapticClickedCallback.Add(this, [this] {
            Feedback();
            ToggleHaptic();
        });
        // These two handlers give feedback only; nothing here closes the popup or leaves the
        // level.
        p->CloseCallback.Add(this, [] { Feedback(); });
        p->QuitLevelCallback.Add(this, [] { Feedback(); });
    }
    // The views of the level's end answer with feedback before the gameplay
    // manager's own handlers.
    if (auto* w = WinResultView.Get()) {
        w->ContinueButtonCallback.Add(this, [] { Feedback(); });
        w->DoubleButtonCallback.Add(this, [] { Feedback(); });
        w->gameObject().SetActive(true);
    }
    if (auto* r = ReviveView.Get()) {
        r->ActionCallback.Add(this, [](GameItemType) { Feedback(); });
        r->CancelCallback.Add(this, [] { Feedback(); });
        r->gameObject().SetActive(true);
    }
    if (auto* f = FailResultView.Get()) {
        f->HomeButtonCallback.Add(this, [] { Feedback(); });
        f->RetryButtonCallback.Add(this, [] { Feedback(); });
        f->gameObject().SetActive(true);
    }
    if (auto* b = BoosterBuyPopup.Get()) {
        b->CloseClickedCallback.Add(this, [] { Feedback(); });
        b->BuyClickedCallback.Add(this, [](GameItemType) { Feedback(); });
        b->gameObject().SetActive(true);
    }
    if (auto* h = HintButton.Get()) {
        h->ButtonClickedCallback.Add(this, [](eng::Button*) { Feedback(); });
        h->gameObject().SetActive(true);
    }
    if (auto* e = EnergyUsePrompt.Get()) {
        e->CloseCallback.Add(this, [] { Feedback(); });
        e->ActionCallback.Add(this, [] { Feedback(); });
        e->gameObject().SetActive(true);
    }
    if (auto* f = FocusSlotView.Get()) f->gameObject().SetActive(true);
    if (auto* v = IntroBarView.Get()) v->gameObject().SetActive(true);
    if (auto* v = HardIntroBarView.Get()) v->gameObject().SetActive(true);
    if (auto* v = FullLoadingView.Get()) v->gameObject().SetActive(true);
    // The two loss displays exclude each other: group B gets the health bar, the other groups the
    // chances row.
    bool groupB = FirstGroup() == AbGroup::B;
    if (auto* c = ChancesView.Get()) c->gameObject().SetActive(!groupB);
    SetActive(HealthBarView, groupB);
    // Set last, so IsInitialized reads true only once all the wiring is in place.
    _isInitialized = true;
}

void GameplayViewManager::UpdateLevelBarText(int fromValue, int toValue) {
    AbGroup g = FirstGroup();
    if (g == AbGroup::D || g == AbGroup::E || g == AbGroup::F) return;
    if (auto* bar = LevelBarView.Get()) bar->SetBarText(FormatLevelBar(_levelBarFormat, fromValue, toValue));
}

void GameplayViewManager::SetCriminalObjectiveGOs(bool value) {
    for (auto& go : _criminalObjectiveGOs) SetActive(go, value);
}

void GameplayViewManager::ToggleSound() {
    auto* gm = GameplayLinks::GameManager();
    if (!gm) return;
    // The setting is read back from the manager after the flip, so the button shows what is really
    // stored.
    gm->SetSoundEnabled(!gm->IsSoundEnabled());
    if (auto* p = SettingPopup.Get()) p->SetSoundButtonView(gm->IsSoundEnabled());
}

void GameplayViewManager::ToggleHaptic() {
    auto* gm = GameplayLinks::GameManager();
    if (!gm) return;
    gm->SetHapticEnabled(!gm->IsHapticEnabled());
    if (auto* p = SettingPopup.Get()) p->SetHapticButtonView(gm->IsHapticEnabled());
}

void GameplayViewManager::ShowNotice(const std::string& text) {
    auto* t = NoticeText.Get();
    if (!t) return;
    t->SetText(text);
    t->gameObject().SetActive(true);
    // The label is looked up again when the two seconds are over instead of being captured, as it
    // may be gone by then.
    eng::Engine::Current().PostAfter(2, this, [this] {
        if (auto* n = NoticeText.Get()) n->gameObject().SetActive(false);
    });
}
