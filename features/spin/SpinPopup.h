#pragma once
// The spin wheel's popup: the wheel of eight slots with its pointer, the
// cycle's bar and texts, and the spin button. The owner runs a spin:
// AnimateSpin turns the wheel whole turns plus a little to the picked slot
// (slot i comes to rest under the pointer at a clockwise turn of i x 45
// degrees, within 11 degrees); every peg of the rim that passes the pointer
// shakes it with a tick. AnimateReward then celebrates the slot and flies its
// coins or hammers to counters that appear for it. While a spin is due the
// popup can only be left by spinning.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/GameItem.h"
#include "core/L10NString.h"
#include "core/RandomRangeInt.h"
#include "engine/core/Multicast.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/GameItemView.h"
#include "ui_kit/CurrencyView.h"
#include "ui_kit/DockEdgeButton.h"
#include "ui_kit/Popup.h"
#include "ui_kit/SpawnExplodeSpawner.h"

class AudioManager;

class SpinPopup : public Popup {
public:
    static constexpr int SlotCount = 8;
    static constexpr float SlotAngle = 45;
    // The pegs sit between the slots.
    static constexpr float PegOffset = 22.5f;
    static constexpr float MaxJitter = 11;

    eng::Ref<DockEdgeButton> _closeButton;
    eng::Ref<CurrencyView> _coinView;
    eng::Ref<CurrencyView> _hammerView;
    std::vector<eng::Ref<eng::RectTransform>> _currencyRebuildTransforms;
    eng::Ref<SpawnExplodeSpawner> _coinExploder;
    eng::Ref<SpawnExplodeSpawner> _hammerExploder;
    eng::Ref<eng::Slider> _barSlider;
    eng::Ref<eng::Text> _barText;
    std::string _barValueFormat = "<color=#FFFF00>{0}</color>/{1}";
    eng::Ref<eng::RectTransform> _wheelRectTransform;
    eng::Ref<eng::RectTransform> _pointerRectTransform;
    RandomRangeInt _spinCycleRandomRange{4, 5, 1};
    float _spinDuration = 6;
    eng::EaseCurve _spinCurve;
    float _pointerShakeDuration = 0.1f;
    float _pointerShakeRot = 15;
    float _pointerShakeScale = 0.94f;
    std::vector<eng::Ref<GameItemView>> _wheelItemViews;
    eng::Ref<eng::Text> _descWinText;
    std::string _descWinFormat = "再赢 <color=#FFFF00>{0} 关</color> 来转轮盘!";
    eng::Ref<eng::Text> _descSpinText;
    std::string _descSpinFormat = "你完成了 <color=#FFFF00>{0} 关</color>!";
    // Kept for the template; the plain formats above are the ones in use.
    L10NString _descWinL10N{"UI/spin.subtitle.win", "Win <color=#FFFF00>{0} levels</color> to spin the wheel!"};
    L10NString _descSpinL10N{"UI/spin.subtitle.spin", "You completed <color=#FFFF00>{0} levels</color>!"};
    eng::Ref<eng::Button> _spinButton;
    eng::Ref<eng::Button> _disabledSpinButton;
    eng::Ref<::AudioManager> _audioManager;
    eng::Ref<eng::GameObject> _confettiGO;
    void Read(eng::JsonReader& r);

    eng::Multicast<> CloseClickedCallback;
    eng::Multicast<> SpinClickedCallback;

    // Tokens flown for a reward of that many coins or hammers.
    static int CoinTokenCount(int32_t coins);
    static int HammerTokenCount(int32_t hammers);

    // Bar, texts, slots and the close button from the running cycle; nothing
    // without the game manager or its spin manager.
    void UpdateViewByCurrentData();
    void SetBarPct(float pct);
    void SetBarText(int32_t fromValue, int32_t toValue);
    void SetBarText(const std::string& text);
    // Full: the spin text and button; otherwise the wins still needed and
    // the greyed button.
    void SetFullViewActive(bool isFull);
    void SetSpinButtonActive(bool active);
    // Closable slides the close button in; otherwise it stays hidden.
    void SetClosable(bool closable);

    // Turns the wheel from rest to slot `targetIndex` over `_spinDuration`.
    eng::Tween AnimateSpin(int targetIndex);
    // `preInventories`: the holdings before the reward was granted.
    eng::Sequence AnimateReward(const GameItemList& preInventories, int rewardIndex, const GameItem& rewardItem);
    eng::Sequence AnimatePointer();

    // How far the wheel has turned clockwise, in degrees (whole turns kept).
    float WheelAngle() const { return _wheelAngle; }
    // Pegs that passed the pointer since the popup was built.
    int PegsPassed() const { return _pegsPassed; }
    // The spin's turns and jitter come from a source of the popup's own,
    // seeded so, instead of the engine's.
    void SetRandomSeed(uint64_t seed) { _random.emplace(seed); }

protected:
    void Start() override;
    void OnPopupPreshow() override;
    void OnDestroy() override;

private:
    void SetWheelAngle(float angle);
    void OnPegPassed();
    eng::Random& RandomSource() { return _random ? *_random : eng::Random::Shared(); }

    float _wheelAngle = 0;
    int _pegsPassed = 0;
    std::optional<eng::Random> _random;
    eng::Tween _spinTween;
    eng::Sequence _pointerTween;
};
