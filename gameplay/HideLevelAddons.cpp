/*
 * Switches off the object of one display element when its level's intro starts, reaching it
 * through the gameplay manager's view manager.
 */
#include "gameplay/HideLevelAddons.h"

#include "gameplay/GameplayManager.h"
#include "gameplay/GameplayViewManager.h"
#include "ui_kit/CurrencyView.h"

using namespace eng;

namespace {

// Null when the gameplay manager or its view manager is missing; the add-on then hides nothing.
GameplayViewManager* Hud(const Ref<GameplayManager>& gm) { return gm ? gm->ViewManager.Get() : nullptr; }

void Off(Component* c) {
    if (c) c->gameObject().SetActive(false);
}

} // namespace

void HideChancesLevelAddon::OnLevelIntroStart() {
    if (GameplayViewManager* vm = Hud(_gpManager)) Off(vm->ChancesView.Get());
}

void HideCoinLevelAddon::OnLevelIntroStart() {
    if (GameplayViewManager* vm = Hud(_gpManager)) Off(vm->CoinView.Get());
}

void HideMenuLevelAddon::OnLevelIntroStart() {
    if (GameplayViewManager* vm = Hud(_gpManager)) Off(vm->SettingButton.Get());
}
