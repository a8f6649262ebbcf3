/*
 * Decides at each show between the shield intro and the plain content. StartIntro, ShowContent and
 * AnimateFinishIntro share one timeline, _introTween, and each kills what is running on it before
 * going on. Whether the intro object is active doubles as the state IsIntroPlaying reads;
 * ShowContent clears it at once, the finishing sequence in its callback.
 */
#include "features/streak/PerfectStreakProgressPopup.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "features/streak/GamePerfectStreakManager.h"
#include "services/GameInventoryManager.h"
#include "ui_kit/KitLinks.h"

using namespace eng;

void PerfectStreakProgressPopup::Start() {
    PerfectStreakPopupBase::Start();
    if (Button* b = _closeButton.Get())
        b->onClick.Add(this, [this] {
            AnimateHide();
            CloseClickedCallback.Invoke();
        });
    if (Button* b = _introButton.Get()) b->onClick.Add(this, [this] { IntroClickedCallback.Invoke(); });
}

void PerfectStreakProgressPopup::OnDestroy() {
    _introTween.Kill();
    PerfectStreakPopupBase::OnDestroy();
}

void PerfectStreakProgressPopup::PrepareView() {
    PerfectStreakPopupBase::PrepareView();
    ShowShields();
    GamePerfectStreakManager* manager = Manager();
    // Without a manager the content is shown, as if the intro had been seen.
    if (manager && !manager->IsShieldIntroShown()) StartIntro();
    else ShowContent();
}

void PerfectStreakProgressPopup::ShowShields() {
    GameInventoryManager* store = KitLinks::InventoryManager();
    const int32_t shields = store ? store->GetItemQuantity(GameItemType::Shield) : 0;
    for (const auto& t : _shieldTexts)
        if (Text* text = t.Get()) text->SetText("x" + std::to_string(shields));
}

// Stays true through the finishing animation as well, until its callback deactivates the group.
bool PerfectStreakProgressPopup::IsIntroPlaying() const {
    const CanvasGroup* intro = _introGroup.Get();
    return intro && intro->gameObject().activeSelf();
}

void PerfectStreakProgressPopup::StartIntro() {
    _introTween.Kill();
    if (CanvasGroup* intro = _introGroup.Get()) {
        intro->gameObject().SetActive(true);
        // AnimateFinishIntro leaves the group at alpha 0, so an intro played again has to restore
        // it.
        intro->SetAlpha(1);
    }
    if (GameObject* content = _contentGO.Get()) content->SetActive(false);
    RectTransform* shield = _introShieldView.Get();
    if (RectTransform* ref = _introShieldRef.Get(); shield && ref) {
        // The popup is still growing from nothing as it shows, so world
        // places all meet in its centre: beside its mark, take the mark's own.
        if (shield->parent() == ref->parent()) shield->SetLocalPosition(ref->localPosition());
        else shield->SetPosition(ref->position());
        shield->SetLocalScale(ref->localScale());
    }
    // Scaled to nothing rather than deactivated, so that the finishing sequence can grow it back.
    if (Button* close = _closeButton.Get()) close->transform().SetLocalScale({0, 0, 0});
    if (Button* b = _introButton.Get()) b->SetInteractable(false);
    _introTween = Sequence::Create(this);
    _introTween.AppendInterval(0.2f);
    for (const auto& t : _introTexts)
        if (CanvasGroup* text = t.Get()) {
            text->SetAlpha(0);
            _introTween.Append(tween::Fade(text, 1, 0.5f).SetEase(Ease::Linear));
            _introTween.AppendInterval(0.6f);
        }
    // With three texts the button unlocks after 0.2 + 3 * (0.5 + 0.6) = 3.5 seconds.
    _introTween.AppendCallback(this, [this] {
        if (Button* b = _introButton.Get()) b->SetInteractable(true);
    });
}

void PerfectStreakProgressPopup::ShowContent() {
    _introTween.Kill();
    if (CanvasGroup* intro = _introGroup.Get()) intro->gameObject().SetActive(false);
    if (GameObject* content = _contentGO.Get()) content->SetActive(true);
    if (Button* close = _closeButton.Get()) close->transform().SetLocalScale({1, 1, 1});
}

Sequence PerfectStreakProgressPopup::AnimateFinishIntro() {
    _introTween.Kill(true);
    // Comes after the kill so that the intro's closing callback cannot leave the button enabled.
    if (Button* b = _introButton.Get()) b->SetInteractable(false);
    _introTween = Sequence::Create(this);
    _introTween.Append(tween::Fade(_introGroup.Get(), 0, 0.3f).SetEase(Ease::Linear));
    RectTransform* shield = _introShieldView.Get();
    if (RectTransform* target = _contentShieldView.Get(); shield && target) {
        // Joined to the fade, so both start together; the flight takes 0.5 seconds against 0.3,
        // and the swap to the content waits for the longer one.
        _introTween.Join(tween::Move(shield, target->position(), 0.5f));
        _introTween.Join(tween::Scale(shield, target->localScale(), 0.5f));
    }
    _introTween.AppendCallback(this, [this] {
        if (CanvasGroup* intro = _introGroup.Get()) intro->gameObject().SetActive(false);
        if (GameObject* content = _contentGO.Get()) content->SetActive(true);
    });
    // Grows from the scale 0 set by StartIntro, once the content is in place; with the flight the
    // whole takes 0.5 + 0.3 = 0.8 seconds.
    if (Button* close = _closeButton.Get())
        _introTween.Append(tween::Scale(&close->transform(), 1.f, 0.3f).SetEase(Ease::OutBack));
    return _introTween;
}
