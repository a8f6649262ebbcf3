/*
 * Keeps a health value that Update drains at intervals and wrong calls cut at once; both go
 * through MinusHealth, which clamps it, reports the loss and redraws the bar. InitValue must come
 * first, since it fills the health and sets isStart, without which nothing drains by time. isPause
 * holds back the redraw alone, never the loss, while a wrong call's effect plays.
 */
#include "gameplay/HealthManager.h"

#include <algorithm>
#include <cstdio>

#include "core/ABTestManager.h"
#include "engine/core/Time.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "platform_sdk/RemoteConfig.h"

using namespace eng;

namespace {

std::string OneDecimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    return buf;
}

} // namespace

void HealthManager::Read(JsonReader& r) {
    r.Read("easyMaxHp", easyMaxHp);
    r.Read("midMaxHp", midMaxHp);
    r.Read("hardMaxHp", hardMaxHp);
    r.Read("minusPerSecond", minusPerSecond);
    r.Read("timeSpan", timeSpan);
    r.Read("minusPerWrong", minusPerWrong);
}

namespace {

bool IsHealthGroup() {
    ABTestManager* ab = ABTestManager::Instance();
    return ab && ab->AbGroup() == AbGroup::B;
}

} // namespace

// The rates are read when the component wakes, before any level start: the
// start of an early level zeroes them, and nothing may read them back over it.
void HealthManager::Awake() {
    if (!IsHealthGroup()) return;
    const Brelith::RemoteConfig& config = Brelith::RemoteConfig::Instance();
    minusPerSecond = config.GetCustomFloat(RemoteKeyMinusPerSecond, 0.4f);
    minusPerWrong = config.GetCustomFloat(RemoteKeyMinusPerWrong, 20);
}

void HealthManager::Start() {
    if (!IsHealthGroup()) gameObject().SetActive(false);
}

void HealthManager::InitValue(LevelDifficulty levelDifficulty) {
    _difficulty = levelDifficulty;
    // With the default values a daily challenge starts at 100 and every other difficulty at 50.
    const float full = levelDifficulty == LevelDifficulty::DailyChallenge ? hardMaxHp : easyMaxHp;
    currentHp = maxHp = full;
    curTime = 0;
    if (Text* t = value.Get()) t->SetText(OneDecimal(currentHp));
    // A bar tween left from the last level would otherwise go on moving the slider away from full.
    _barTween.Kill();
    if (Slider* bar = hpBar.Get()) {
        if (!hpBarBgs.empty())
            if (RectTransform* fill = bar->fillRect())
                if (auto* image = fill->gameObject().GetComponent<Image>()) image->SetSprite(hpBarBgs[0]);
        bar->SetValue(1);
    }
    isStart = true;
}

void HealthManager::Update() {
    if (!isStart) return;
    // The frame that brings curTime up to timeSpan only adds; the next one takes the health. The
    // excess is dropped, so the real interval is slightly longer than timeSpan.
    if (curTime < timeSpan) {
        curTime += Time::deltaTime();
        return;
    }
    curTime = 0;
    MinusHealth(minusPerSecond);
}

void HealthManager::MinusHealth(float amount) {
    currentHp = std::max(currentHp - amount, 0.f);
    if (currentHp <= 0) {
        IGameplayOpenState* gm = _gameplayManager.Get();
        // While a slot is opening the loss is not reported here, because the end of the opening
        // judges it. The timed drain stops in both cases.
        if (!gm || !gm->AnimatingOpenSlot()) CheckLoseCallback.Invoke();
        isStart = false;
    }
    // A loss taken during a hold is not drawn when the hold ends, but by the next MinusHealth call
    // outside one.
    if (!isPause) UpdateDisplay();
}

void HealthManager::UpdateDisplay() {
    if (Text* t = value.Get()) t->SetText(OneDecimal(currentHp));
    Slider* bar = hpBar.Get();
    if (!bar) return;
    const float ratio = maxHp > 0 ? currentHp / maxHp : 0;
    // Upper bounds belong to the lower band: 30 of 50 is 0.6 and takes the middle sprite, 15 of 50
    // is 0.3 and takes the low one. At zero the band stays -1 and the last sprite is kept.
    int band = -1;
    if (ratio > 0.6f && ratio <= 1) band = 0;
    else if (ratio > 0.3f && ratio <= 0.6f) band = 1;
    else if (ratio > 0 && ratio <= 0.3f) band = 2;
    if (band >= 0 && band < static_cast<int>(hpBarBgs.size()))
        if (RectTransform* fill = bar->fillRect())
            if (auto* image = fill->gameObject().GetComponent<Image>()) image->SetSprite(hpBarBgs[band]);
    _barTween.Kill();
    _barTween = tween::SliderValue(bar, ratio, 0.2f);
}

void HealthManager::ShowPopup() {
    // Stopped first, or a running tween would lift the bar off zero again.
    _barTween.Kill();
    if (Slider* bar = hpBar.Get()) bar->SetValue(0);
    if (Text* t = value.Get()) t->SetText("0");
    if (GameObject* popup = RevivePopup.Get()) popup->SetActive(true);
}

void HealthManager::MinusHealthOnWrongCall(Tween effect) {
    BeginWrongCall();
    HoldDisplayWhile(effect);
}

void HealthManager::BeginWrongCall() {
    // An older hold must end before the new one starts; otherwise its finish would clear isPause
    // in the middle of the new effect.
    StopRoutine(_holdRoutine);
    isPause = true;
    MinusHealth(minusPerWrong);
}

void HealthManager::HoldDisplayWhile(Tween effect) {
    StopRoutine(_holdRoutine);
    // With no effect to wait for, or an inactive object that cannot run the routine, the hold is
    // released at once.
    if (!effect.IsActive() || !gameObject().activeInHierarchy()) {
        isPause = false;
        return;
    }
    _holdRoutine = StartRoutine(HoldRoutine(effect));
}

Routine HealthManager::HoldRoutine(Tween effect) {
    // Built apart from the co_await: GCC 12 destroys temporaries made inside
    // a co_await expression twice.
    WaitWhile playing([effect] { return effect.IsActive(); });
    co_await playing;
    isPause = false;
}
