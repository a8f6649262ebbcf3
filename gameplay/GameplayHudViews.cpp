/*
 * Drives the views of the gameplay screen: background tint, counters, the row of images, the input
 * toggle, the intro bar and the settings popup. The views hold no game rules: clicks leave through
 * callbacks, and the owner pushes the new state back in through setters. Where a change exists
 * both as an instant and an animated call, both aim at the same end state. Tints, image values and
 * focus moves keep their running sequence in a field and kill it before starting another, so two
 * of them never write to the same images at once. Parts are held by reference and checked on use,
 * so a missing one is skipped.
 */
#include "gameplay/GameplayHudViews.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "gameplay/GameplayLinks.h"

using eng::Sequence;
namespace tw = eng::tween;

// ---- GameplayBackground ----

eng::Color GameplayBackground::GetBGColor(std::optional<bool> isInnocent) const {
    // No verdict yet is a state of its own and shows the default colour, so an empty value must
    // not be treated as false.
    if (!isInnocent) return _defColor;
    return *isInnocent ? _innocentBGColor : _criminalBGColor;
}

// Grows the effect image from nothing in the new colour, and only then recolours the background
// beneath it. The colour thus seems to spread over the screen rather than switch. Without an
// effect image the background changes as soon as the callback runs.
Sequence GameplayBackground::AnimateTint(eng::Color color) {
    _bgTween.Kill();
    Sequence s = Sequence::Create(this);
    eng::Image* effect = _effectImage.Get();
    if (effect) {
        effect->SetColor(color);
        effect->transform().SetLocalScale({0, 0, 1});
        s.Append(tw::Scale(&effect->transform(), _toEffectScale, _animDuration).SetEase(eng::Ease::Linear));
    }
    // The images are looked up again here because they may be gone by the time the growth ends.
    // Painting the background and shrinking the effect in one callback keeps the old colour from
    // showing in between.
    s.AppendCallback(this, [this, color] {
        if (auto* bg = _bgImage.Get()) bg->SetColor(color);
        if (auto* e = _effectImage.Get()) e->transform().SetLocalScale({0, 0, 1});
    });
    _bgTween = s;
    return s;
}

void GameplayBackground::ImmediateTint(eng::Color color) {
    // A sequence left running would reach its callback later and paint its own colour over this
    // one.
    _bgTween.Kill();
    if (auto* bg = _bgImage.Get()) bg->SetColor(color);
    if (auto* e = _effectImage.Get()) e->transform().SetLocalScale({0, 0, 1});
}

// ---- GameplayTopBackground ----

void GameplayTopBackground::ThemeData::ApplyTheme(const std::vector<eng::Ref<eng::Image>>& lightImages,
                                                  const std::vector<eng::Ref<eng::Image>>& darkImages) const {
    ApplyColors(lightImages, LightColor);
    ApplyColors(darkImages, DarkColor);
}

void GameplayTopBackground::ThemeData::ApplyColors(const std::vector<eng::Ref<eng::Image>>& images, eng::Color color) {
    for (const auto& i : images)
        if (auto* img = i.Get()) img->SetColor(color);
}

GameplayTopBackground::ThemeData GameplayTopBackground::GetTheme(LevelDifficulty difficulty) const {
    for (const auto& t : _themes)
        if (t.Difficulty == difficulty) return t;
    // A difficulty without its own theme takes the last in the list, so the order of the themes
    // matters.
    if (!_themes.empty()) return _themes.back();
    return ThemeData{};
}

// ---- CriminalBarView ----

void CriminalBarView::SetIconSprite(const std::optional<eng::Sprite>& sprite) {
    if (auto* i = _icon.Get()) i->SetSprite(sprite);
}

void CriminalBarView::SetCountText(std::optional<int> count) {
    // An empty count shows the unknown text, while a count of zero shows "0".
    if (auto* t = _text.Get()) t->SetText(count ? std::to_string(*count) : _unknownText);
}

// ---- HorizontalImagesView ----

void HorizontalImagesView::SetValue(int value) {
    _valueTween.Kill();
    // Out-of-range values are clamped: with 3 images, 5 lights them all and -1 none. A value of 2
    // leaves the first two white and the third black.
    _value = std::clamp(value, 0, Count());
    for (int i = 0; i < Count(); ++i)
        if (auto* img = _images[i].Get()) img->SetColor(i < _value ? eng::Color::White() : eng::Color::Black());
}

eng::Image* HorizontalImagesView::GetImage(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return _images[index].Get();
}

// Plays the change one image after another, starting from the stored value. Equal values give an
// empty sequence.
Sequence HorizontalImagesView::AnimateValueChange(int value) {
    _valueTween.Kill();
    Sequence s = Sequence::Create(this);
    if (value > _value) {
        // Going from 1 to 3 lights index 1 and then index 2. Each takes 0.2 s to swell and 0.15 s
        // to settle, so the whole gain lasts 0.7 s.
        for (int i = std::max(_value, 0); i < std::min(value, Count()); ++i) {
            eng::Image* img = GetImage(i);
            if (!img) continue;
            eng::Ref<eng::Image> ref(img);
            s.AppendCallback(this, [ref] {
                if (auto* p = ref.Get()) p->SetColor(eng::Color::White());
            });
            s.Append(tw::Scale(&img->transform(), 1.25f, 0.2f).SetEase(eng::Ease::OutSine));
            s.Append(tw::Scale(&img->transform(), 1.f, 0.15f).SetEase(eng::Ease::InSine));
        }
    } else {
        // Losses run from the right: going from 3 to 1 darkens index 2, then index 1, which keeps
        // the lit images in one block at the left.
        for (int i = std::min(_value, Count()) - 1; i >= std::max(value, 0); --i) {
            eng::Image* img = GetImage(i);
            if (!img) continue;
            if (_breakPrefab.build) {
                eng::Ref<eng::Image> ref(img);
                // The effect is created when this image's turn comes, not when the sequence is
                // built, and is placed where the image is at that moment.
                s.AppendCallback(this, [this, ref] {
                    auto* p = ref.Get();
                    if (!p) return;
                    eng::GameObject* fx = eng::Instantiate(_breakPrefab, &gameObject());
                    fx->transform().SetPosition(p->transform().position());
                });
            }
            s.Append(tw::ShakeRotation(&img->transform(), _reduceAnimDuration, {0, 0, 15}, 30, 90, false));
            // Joined, so the image darkens while it shakes; appending it would double the time per
            // image.
            s.Join(tw::ColorTo(img, eng::Color::Black(), _reduceAnimDuration).SetEase(eng::Ease::InBack, 3));
        }
    }
    _valueTween = s;
    // Stored at once, not when the animation ends, so a call made meanwhile starts from the new
    // target.
    _value = std::clamp(value, 0, Count());
    return s;
}

namespace {
// Only the alpha is animated. Touch handling switches at the start, so a group that is fading out
// already lets touches through. Without a group the tween returned is empty.
eng::Tween FadeGroup(eng::CanvasGroup* g, bool show, float duration) {
    if (!g) return {};
    g->SetInteractable(show);
    g->SetBlocksRaycasts(show);
    return tw::Fade(g, show ? 1.f : 0.f, duration);
}
void SetGroup(eng::CanvasGroup* g, bool show) {
    if (!g) return;
    g->SetInteractable(show);
    g->SetBlocksRaycasts(show);
    g->SetAlpha(show ? 1.f : 0.f);
}
} // namespace

eng::Tween HorizontalImagesView::AnimateShow(float duration) { return FadeGroup(_canvasGroup.Get(), true, duration); }
eng::Tween HorizontalImagesView::AnimateHide(float duration) { return FadeGroup(_canvasGroup.Get(), false, duration); }
void HorizontalImagesView::ImmediateShow() { SetGroup(_canvasGroup.Get(), true); }
void HorizontalImagesView::ImmediateHide() { SetGroup(_canvasGroup.Get(), false); }

// ---- InputToggleView ----

void InputToggleView::Start() {
    // A click only reports the wanted mode, true for open and false for capture. The view stays as
    // it is until SetFocus or AnimateFocus is called.
    if (auto* b = _openButton.Get()) b->onClick.Add(this, [this] { ToggleClickedCallback.Invoke(true); });
    if (auto* b = _captureButton.Get()) b->onClick.Add(this, [this] { ToggleClickedCallback.Invoke(false); });
}

namespace {
// The button's picture: its target graphic when that is an image, else its
// own image. A picture of its own shows only with a sprite, while the
// button's own image keeps taking touches without one.
void SetButtonSprite(const eng::Ref<eng::Button>& b, const std::optional<eng::Sprite>& sprite) {
    eng::Button* button = b.Get();
    if (!button) return;
    auto* img = dynamic_cast<eng::Image*>(button->targetGraphic());
    if (!img) img = button->GetComponent<eng::Image>();
    if (!img) return;
    img->SetSprite(sprite);
    if (&img->gameObject() != &button->gameObject()) img->gameObject().SetActive(sprite.has_value());
}
} // namespace

void InputToggleView::SetOpenSprite(const std::optional<eng::Sprite>& sprite) { SetButtonSprite(_openButton, sprite); }

void InputToggleView::SetCaptureSprite(const std::optional<eng::Sprite>& sprite) {
    SetButtonSprite(_captureButton, sprite);
}

void InputToggleView::SetOpenText(const std::string& text) {
    // Empty text brings back the localized default, so callers can reset the label without knowing
    // it.
    if (auto* t = _openText.Get()) t->SetText(text.empty() ? _innocentDefL10N.LocalizedValue() : text);
}

void InputToggleView::SetCaptureText(const std::string& text) {
    if (auto* t = _captureText.Get()) t->SetText(text.empty() ? _criminalDefL10N.LocalizedValue() : text);
}

void InputToggleView::SetStatic(bool isOpenMode) {
    // The button of the current mode is disabled and the other enabled, so a click can only ask
    // for a change of mode. The texts and extra objects of the current mode are the ones shown.
    if (auto* b = _openButton.Get()) b->SetInteractable(!isOpenMode);
    if (auto* b = _captureButton.Get()) b->SetInteractable(isOpenMode);
    if (auto* t = _openText.Get()) t->gameObject().SetActive(isOpenMode);
    if (auto* t = _captureText.Get()) t->gameObject().SetActive(!isOpenMode);
    for (auto& g : _extraOpenGOs)
        if (auto* go = g.Get()) go->SetActive(isOpenMode);
    for (auto& g : _extraCaptureGOs)
        if (auto* go = g.Get()) go->SetActive(!isOpenMode);
}

float InputToggleView::GetAnchorPosX(bool isOpenMode) const {
    const eng::Ref<eng::Button>& b = isOpenMode ? _openButton : _captureButton;
    auto* button = b.Get();
    if (!button) return 0;
    auto* rt = button->gameObject().transformAs<eng::RectTransform>();
    return rt ? rt->anchoredPosition().x : 0;
}

namespace {
eng::RectTransform* RectOf(const eng::Ref<eng::Button>& b) {
    auto* button = b.Get();
    return button ? button->gameObject().transformAs<eng::RectTransform>() : nullptr;
}
} // namespace

void InputToggleView::SetFocus(bool isOpenMode) {
    _focusTween.Kill();
    SetStatic(isOpenMode);
    auto place = [&](eng::RectTransform* rt, bool active) {
        if (!rt) return;
        float s = active ? 1.f : _unfocusButtonScale;
        rt->SetLocalScale({s, s, 1});
        // Only the height changes. The x must stay, as GetAnchorPosX reads it to place the focus
        // marker.
        rt->SetAnchoredPosition({rt->anchoredPosition().x, active ? _iconFloatY : 0.f});
    };
    place(RectOf(_openButton), isOpenMode);
    place(RectOf(_captureButton), !isOpenMode);
    if (auto* f = _focusRectTransform.Get()) f->SetAnchoredPosition({GetAnchorPosX(isOpenMode), f->anchoredPosition().y});
}

Sequence InputToggleView::AnimateFocus(bool isOpenMode, std::optional<float> overrideDuration) {
    _focusTween.Kill();
    // The buttons and labels switch before the motion starts, so input already follows the new
    // mode while the marker slides.
    SetStatic(isOpenMode);
    Sequence s = Sequence::Create(this);
    if (auto* f = _focusRectTransform.Get())
        s.Append(tw::AnchorPosX(f, GetAnchorPosX(isOpenMode), overrideDuration.value_or(_focusMoveDuration)));
    auto move = [&](eng::RectTransform* rt, bool active) {
        if (!rt) return;
        // Joined to the slide so that marker and buttons move together.
        s.Join(tw::Scale(rt, active ? 1.f : _unfocusButtonScale, _focusMoveDuration).SetEase(eng::Ease::OutBack, 2.5f));
        s.Join(tw::AnchorPosY(rt, active ? _iconFloatY : 0.f, _focusMoveDuration));
    };
    move(RectOf(_openButton), isOpenMode);
    move(RectOf(_captureButton), !isOpenMode);
    _focusTween = s;
    return s;
}

eng::Tween InputToggleView::AnimateShow(float duration) { return FadeGroup(_canvasGroup.Get(), true, duration); }
eng::Tween InputToggleView::AnimateHide(float duration) { return FadeGroup(_canvasGroup.Get(), false, duration); }
void InputToggleView::ImmediateShow() { SetGroup(_canvasGroup.Get(), true); }
void InputToggleView::ImmediateHide() { SetGroup(_canvasGroup.Get(), false); }

// ---- IntroBarView ----

void IntroBarView::SetText(const std::string& text) {
    if (auto* t = _introText.Get()) t->SetText(text);
}

Sequence IntroBarView::AnimateShow(float duration) {
    Sequence s = Sequence::Create(this);
    // AnimateHide and ImmediateHide leave the alpha at 0, so without this the bar would unfold
    // unseen.
    if (auto* g = _canvasGroup.Get()) g->SetAlpha(1);
    if (auto* bar = _barRectTransform.Get()) {
        // Flattened in height only, so the bar opens vertically at full width; the OutBack ease
        // carries it a little past full height before it settles.
        bar->SetLocalScale({1, 0, 1});
        s.Append(tw::Scale(bar, eng::Vec3{1, 1, 1}, duration).SetEase(eng::Ease::OutBack, 2.5f));
    }
    return s;
}

eng::Tween IntroBarView::AnimateHide(float duration) {
    auto* g = _canvasGroup.Get();
    if (!g) return {};
    return tw::Fade(g, 0, duration).SetEase(eng::Ease::Linear);
}

void IntroBarView::ImmediateHide() {
    if (auto* g = _canvasGroup.Get()) g->SetAlpha(0);
}

// ---- GameplaySettingPopup ----

void GameplaySettingPopup::Start() {
    Popup::Start();
    if (auto* b = _soundButton.Get()) b->onClick.Add(this, [this] { SoundClickedCallback.Invoke(); });
    if (auto* b = _hapticButton.Get()) b->onClick.Add(this, [this] { HapticClickedCallback.Invoke(); });
    if (auto* b = _quitLevelButton.Get()) b->onClick.Add(this, [this] { QuitLevelCallback.Invoke(); });
    if (auto* b = _closeButton.Get())
        b->onClick.Add(this, [this] {
            // Closing is the one click the popup acts on itself. The callback follows in the same
            // click, so it must not count on the hide animation having ended.
            AnimateHide();
            CloseCallback.Invoke();
        });
}

std::string GameplaySettingPopup::GetOnOffText(bool value) const {
    std::string s = (value ? _onStateText : _offStateText).LocalizedValue();
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes of non-ASCII text can be. In the default C locale only ASCII letters change, so
    // accented or non-Latin text passes through as it is.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

void GameplaySettingPopup::SetSoundButtonView(bool isEnabled) {
    if (auto* b = _soundButtonBorder.Get()) b->SetColor(isEnabled ? _enabledBorderColor : _disabledBorderColor);
    if (auto* t = _soundStateText.Get()) t->SetText(GetOnOffText(isEnabled));
}

void GameplaySettingPopup::SetHapticButtonView(bool isEnabled) {
    if (auto* b = _hapticButtonBorder.Get()) b->SetColor(isEnabled ? _enabledBorderColor : _disabledBorderColor);
    if (auto* t = _hapticStateText.Get()) t->SetText(GetOnOffText(isEnabled));
}

void GameplaySettingPopup::SetQuitLevelButtonInteractable(bool value) {
    auto* b = _quitLevelButton.Get();
    if (!b) return;
    // The colours are the button's own look per state: a button of layers
    // takes them as a whole, so it stays rounded, with nothing behind it.
    eng::Selectable::ColorBlock colors = b->colors();
    // Normal and pressed share a colour, so pressing causes no tint. Starting from the button's
    // current block keeps its other settings.
    colors.normal = colors.pressed = _quitLevelEnabledColor;
    colors.disabled = _quitLevelDisabledColor;
    b->SetColors(colors);
    b->SetInteractable(value);
}

// The on and off texts are set from code, so they are rebuilt here from the game manager's current
// settings. Without a game manager they keep what they last showed.
void GameplaySettingPopup::OnLocalized() {
    if (auto* gm = GameplayLinks::GameManager()) {
        SetSoundButtonView(gm->IsSoundEnabled());
        SetHapticButtonView(gm->IsHapticEnabled());
    }
}
