/*
 * Runs the level's countdown and passes the popup's taps on as callbacks. InitValue picks the
 * total time and starts the clock, Update takes off frame time and refreshes the bar, and at zero
 * it raises the lose check once and stops. Start wires the popup only in the countdown groups.
 */
#include "gameplay/CountDownManager.h"

#include <cmath>
#include <cstdio>

#include "core/ABTestManager.h"
#include "engine/core/Delegate.h"
#include "engine/core/Time.h"
#include "platform_sdk/RemoteConfig.h"

using namespace eng;

namespace {

bool IsCountdownGroup(AbGroup g) { return g == AbGroup::D || g == AbGroup::E || g == AbGroup::F; }

AbGroup CurrentGroup() {
    ABTestManager* ab = ABTestManager::Instance();
    return ab ? ab->AbGroup() : AbGroup::A;
}

} // namespace

void CountDownManager::Start() {
    // Without a test manager the group counts as A, so the object goes inactive here too.
    if (!IsCountdownGroup(CurrentGroup())) {
        gameObject().SetActive(false);
        return;
    }
    if (RevivePopupCountDown* popup = RevivePopup.Get()) {
        if (Button* b = popup->coinButton.Get())
            b->onClick += Delegate<void()>::Method(this, &CountDownManager::ShowCoinReward);
        if (Button* b = popup->rvButton.Get())
            b->onClick += Delegate<void()>::Method(this, &CountDownManager::ShowAdReward);
        if (Button* b = popup->closeButton.Get()) b->onClick += Delegate<void()>::Method(this, &CountDownManager::Close);
        popup->InitUI();
    }
}

void CountDownManager::InitValue(LevelDifficulty levelDifficulty) {
    difficulty = levelDifficulty;
    const Brelith::RemoteConfig& config = Brelith::RemoteConfig::Instance();
    easyMaxTime = config.GetCustomFloat(RemoteKeyEasyMaxTime, 120);
    hardMaxTime = config.GetCustomFloat(RemoteKeyHardMaxTime, 300);
    // Group F replaces the hard time only; an easy level there keeps easyMaxTime. With no remote
    // values, a daily challenge in F gets 480 s and an easy level 120 s.
    if (CurrentGroup() == AbGroup::F) hardMaxTime = config.GetCustomFloat(RemoteKeyHardMaxTimeF, 480);
    const bool hard = levelDifficulty == LevelDifficulty::Hard || levelDifficulty == LevelDifficulty::DailyChallenge;
    countDownTime = currentTime = hard ? hardMaxTime : easyMaxTime;
    isStart = true;
    RefreshProgressBar();
}

void CountDownManager::Update() {
    if (!isStart) return;
    currentTime -= Time::deltaTime();
    RefreshProgressBar();
    if (currentTime > 0) return;
    IGameplayOpenState* gm = _gameplayManager.Get();
    // While a slot opening animates the callback is skipped but the clock still stops; CheckLose
    // stays true from then on, until currentTime is set again.
    if (!gm || !gm->AnimatingOpenSlot()) CheckLoseCallback.Invoke();
    isStart = false;
}

void CountDownManager::RefreshProgressBar() {
    HorizontalSizeBarView* bar = progressBar.Get();
    if (!bar) return;
    bar->SetBarText(ToTimeFormat(currentTime));
    // The last frame can take currentTime below zero, hence the clamp; a zero total would divide
    // by zero. 30 s left of 120 fills 0.25.
    bar->ImmediateFillR(countDownTime > 0 ? std::max(currentTime, 0.f) / countDownTime : 0);
}

std::string CountDownManager::ToTimeFormat(float seconds) {
    // NaN and negative times both read as no time left.
    const long long s = seconds > 0 ? static_cast<long long>(std::min(seconds, 1e9f)) : 0;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld : %02lld", s / 60, s % 60);
    return buf;
}

void CountDownManager::ShowPopup() {
    if (RevivePopupCountDown* popup = RevivePopup.Get()) popup->gameObject().SetActive(true);
}
