/*
 * Declares the widgets that gameplay code drives during a level. Data flows in through setters:
 * the manager passes colours, texts, sprites and counts, and each view turns them into a still
 * state or an animation. Player taps flow out through multicast callbacks, so the toggle and the
 * popup change no game state themselves. Returned sequences and tweens are meant to be spliced
 * into larger ones, as the level intro does with the banner.
 */
#pragma once
// The small views of the gameplay heads-up display: the background tint that
// follows the tap mode, the top background themed by difficulty, the count of
// hidden criminals, the row of chance marks, the mode toggle, the intro
// banners and the in-level settings popup. Every animated operation returns
// the sequence it started; a view holding a running sequence kills it (left
// where it is) before starting the next.
#include <optional>
#include <string>
#include <vector>

#include "core/L10NString.h"
#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/core/Template.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"
#include "level/LevelDifficulty.h"
#include "ui_kit/Popup.h"

class GameplayBackground : public eng::UiBehaviour {
public:
    eng::Ref<eng::Image> _bgImage;
    eng::Ref<eng::Image> _effectImage;
    float _toEffectScale = 3;
    eng::Color _defColor = eng::Color::White();
    // Fallback for the innocent colour when a level brings no tint of its own. SetInnocentBGColor
    // reads it and leaves it unchanged.
    eng::Color _innocentDefBGColor = eng::Color::White();
    eng::Color _criminalDefBGColor = eng::Color::White();
    // The colour in force for the current level. It is overwritten at each level start, so one
    // level's override does not carry over to the next.
    eng::Color _innocentBGColor = eng::Color::White();
    eng::Color _criminalBGColor = eng::Color::White();
    float _animDuration = 0.2f;

    // True: the innocent colour, false: the criminal one, none: the default.
    eng::Color GetBGColor(std::optional<bool> isInnocent) const;
    // The mode is resolved to a colour at the call, so changing the mode colours later does not
    // redirect a tint that is already running.
    eng::Sequence AnimateTint(std::optional<bool> isInnocent) { return AnimateTint(GetBGColor(isInnocent)); }
    eng::Sequence AnimateTint(eng::Color color);
    void ImmediateTint(std::optional<bool> isInnocent) { ImmediateTint(GetBGColor(isInnocent)); }
    void ImmediateTint(eng::Color color);
    // Stores the colour without repainting anything. StartLevel therefore sets both mode colours
    // first and calls ImmediateTint afterwards.
    void SetInnocentBGColor(std::optional<eng::Color> color) { _innocentBGColor = color.value_or(_innocentDefBGColor); }
    void SetCriminalBGColor(std::optional<eng::Color> color) { _criminalBGColor = color.value_or(_criminalDefBGColor); }

protected:
    // The tween acts on images of this view, so it must not keep running once the view is gone.
    void OnDestroy() override { _bgTween.Kill(); }

private:
    eng::Sequence _bgTween;
};

class GameplayTopBackground : public eng::UiBehaviour {
public:
    struct ThemeData {
        std::string ThemeName;
        LevelDifficulty Difficulty = LevelDifficulty::None;
        // Zero alpha as well as zero colour: a default-constructed theme is fully transparent.
        eng::Color LightColor{0, 0, 0, 0};
        eng::Color DarkColor{0, 0, 0, 0};
        void ApplyTheme(const std::vector<eng::Ref<eng::Image>>& lightImages,
                        const std::vector<eng::Ref<eng::Image>>& darkImages) const;
        static void ApplyColors(const std::vector<eng::Ref<eng::Image>>& images, eng::Color color);
    };
    std::vector<eng::Ref<eng::Image>> _lightColoredImages;
    std::vector<eng::Ref<eng::Image>> _darkColoredImages;
    std::vector<ThemeData> _themes;

    // GetTheme returns a copy that lives until the end of this statement, long enough for
    // ApplyTheme to paint both image lists from it.
    void ChangeTheme(LevelDifficulty difficulty) { GetTheme(difficulty).ApplyTheme(_lightColoredImages, _darkColoredImages); }
    // The first theme of the difficulty, else the last one, else all colours zero.
    ThemeData GetTheme(LevelDifficulty difficulty) const;
};

class CriminalBarView : public eng::UiBehaviour {
public:
    eng::Ref<eng::Image> _icon;
    eng::Ref<eng::Text> _text;
    std::string _unknownText = "?";

    // StartLevel passes none when the level's criminal toggle sprite has an empty path.
    void SetIconSprite(const std::optional<eng::Sprite>& sprite);
    // No count shows the unknown text.
    void SetCountText(std::optional<int> count);
};

// A row of images that shows a count: images below it are lit.
class HorizontalImagesView : public eng::UiBehaviour {
public:
    eng::Ref<eng::CanvasGroup> _canvasGroup;
    std::vector<eng::Ref<eng::Image>> _images;
    float _reduceAnimDuration = 0.35f;
    eng::Prefab _breakPrefab;

    int Value() const { return _value; }
    void SetValue(int value);
    eng::Sequence AnimateValueChange(int value);
    // Callers test the result for null. The wrong-call effect asks for index used - 1, which is -1
    // while no chance is used.
    eng::Image* GetImage(int index) const;
    eng::Tween AnimateShow(float duration);
    eng::Tween AnimateHide(float duration);
    void ImmediateShow();
    void ImmediateHide();

protected:
    void OnDestroy() override { _valueTween.Kill(); }

private:
    // Cast to int so that comparisons with the signed value and index do not mix signed and
    // unsigned numbers.
    int Count() const { return static_cast<int>(_images.size()); }
    int _value = 0;
    eng::Sequence _valueTween;
};

// Two buttons: the innocent ("open") and the criminal ("capture") call.
class InputToggleView : public eng::UiBehaviour {
public:
    eng::Ref<eng::CanvasGroup> _canvasGroup;
    eng::Ref<eng::Button> _openButton;
    // Shown when SetOpenText receives an empty text, which is the case for a level without its own
    // toggle wording.
    L10NString _innocentDefL10N{"LevelInfo/Toggle/level_toggle.good", "Good"};
    eng::Ref<eng::Text> _openText;
    std::vector<eng::Ref<eng::GameObject>> _extraOpenGOs;
    eng::Ref<eng::Button> _captureButton;
    L10NString _criminalDefL10N{"LevelInfo/Toggle/level_toggle.bad", "Bad"};
    eng::Ref<eng::Text> _captureText;
    std::vector<eng::Ref<eng::GameObject>> _extraCaptureGOs;
    eng::Ref<eng::RectTransform> _focusRectTransform;
    float _iconFloatY = 17;
    float _focusMoveDuration = 0.15f;
    float _unfocusButtonScale = 0.8f;

    // True: the innocent mode.
    eng::Multicast<bool> ToggleClickedCallback;

    void SetOpenSprite(const std::optional<eng::Sprite>& sprite);
    void SetCaptureSprite(const std::optional<eng::Sprite>& sprite);
    // Empty: the localised default.
    void SetOpenText(const std::string& text);
    void SetCaptureText(const std::string& text);
    void SetFocus(bool isOpenMode);
    eng::Sequence AnimateFocus(bool isOpenMode, std::optional<float> overrideDuration = std::nullopt);
    eng::Tween AnimateShow(float duration);
    eng::Tween AnimateHide(float duration);
    void ImmediateShow();
    void ImmediateHide();
    float GetAnchorPosX(bool isOpenMode) const;

protected:
    void Start() override;
    void OnDestroy() override { _focusTween.Kill(); }

private:
    void SetStatic(bool isOpenMode);
    eng::Sequence _focusTween;
};

class IntroBarView : public eng::UiBehaviour {
public:
    eng::Ref<eng::CanvasGroup> _canvasGroup;
    eng::Ref<eng::RectTransform> _barRectTransform;
    eng::Ref<eng::Text> _introText;

    void SetText(const std::string& text);
    // The intro joins this to the fading loading view and later joins AnimateHide to the camera
    // move, so both durations come from the caller.
    eng::Sequence AnimateShow(float duration);
    eng::Tween AnimateHide(float duration);
    void ImmediateHide();
};

class GameplaySettingPopup : public Popup {
public:
    eng::Ref<eng::Button> _soundButton;
    eng::Ref<eng::Image> _soundButtonBorder;
    eng::Ref<eng::Text> _soundStateText;
    eng::Ref<eng::Button> _hapticButton;
    eng::Ref<eng::Image> _hapticButtonBorder;
    eng::Ref<eng::Text> _hapticStateText;
    eng::Color _enabledBorderColor = eng::Color::White();
    eng::Color _disabledBorderColor{0.5f, 0.5f, 0.5f, 1};
    L10NString _onStateText{"UI/general.on", "ON"};
    L10NString _offStateText{"UI/general.off", "OFF"};
    eng::Ref<eng::Button> _quitLevelButton;
    eng::Color _quitLevelEnabledColor = eng::Color::White();
    eng::Color _quitLevelDisabledColor{0.5f, 0.5f, 0.5f, 1};
    eng::Ref<eng::Button> _closeButton;

    eng::Multicast<> SoundClickedCallback;
    eng::Multicast<> HapticClickedCallback;
    // The gameplay manager attaches two handlers, one that saves the level's progress and one that
    // quits. The save needs the level still in place.
    eng::Multicast<> QuitLevelCallback;
    eng::Multicast<> CloseCallback;

    void SetSoundButtonView(bool isEnabled);
    void SetHapticButtonView(bool isEnabled);
    // StartLevel passes the result of CanGoToMenu, so early levels that may not return to the menu
    // keep the button off.
    void SetQuitLevelButtonInteractable(bool value);
    std::string GetOnOffText(bool value) const;
    void OnLocalized();

protected:
    void Start() override;
};
