#pragma once
// The on-screen witness: a person who slides in at the side of the screen
// with a price tag, and once paid shows a speech balloon with a clue about a
// closed card; the balloon is stamped cleared when that card is opened.
#include <memory>
#include <vector>

#include "core/GameItem.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "engine/scene/Animator.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"
#include "level/SlotMono.h"

class Portrait;
class PortraitModel;

class Witness : public eng::UiBehaviour {
public:
    eng::Ref<eng::Button> _button;
    eng::Ref<eng::RectTransform> _rectTransform;
    float _hideX = -150;
    float _showX = 75;
    eng::Ref<::Portrait> _portrait;
    eng::Ref<eng::GameObject> _adGroup;
    eng::Ref<eng::GameObject> _adIcon;
    eng::Ref<eng::Animator> _adIconAnimator;
    eng::Ref<eng::GameObject> _coinGroup;
    eng::Ref<eng::Animator> _coinWitnessAnimator;
    eng::Ref<eng::GameObject> _coinBar;
    eng::Ref<eng::Text> _coinCostText;
    eng::Ref<eng::RectTransform> _balloonRectTransform;
    eng::Ref<eng::Text> _balloonText;
    eng::Color _balloonTextDefColor = eng::Color::Hex(0x2B2B2B);
    eng::Color _balloonTextClearedColor = eng::Color::Hex(0x9A9A9A);
    eng::Ref<eng::RectTransform> _balloonClearedRectTransform;
    void Read(eng::JsonReader& r) {
        r.Read("_hideX", _hideX);
        r.Read("_showX", _showX);
    }

    eng::Multicast<> ClickedCallback;

    const std::vector<eng::Ref<SlotMono>>& AnswerSlots() const { return _answerSlots; }
    bool IsClueOpen() const { return _isClueOpen; }

    void ApplyPortraitModel(const std::shared_ptr<PortraitModel>& model);
    void SetClueText(const std::string& text);
    void SetAnswerSlots(const std::vector<SlotMono*>& slots);
    // Never for no answers; else every answer slot a hole or at least ClosedMarked.
    bool IsCompleted() const;
    eng::Sequence AnimateShow();
    eng::Sequence AnimateHide();
    void ImmediateHide();
    eng::Sequence AnimateClueShow();
    eng::Sequence AnimateClueCleared();
    void SetPayViewEnabled(bool value);
    void SetCostView(const GameItem& cost);
    void SetAnimatorEnabled(bool value);

    void OnButtonClicked() { ClickedCallback.Invoke(); }
    // The slide alone (the manager's hide follows the cleared stamp with it).
    eng::Tween AnimateSlide(float toX);
    void SetIsClueOpen(bool value) { _isClueOpen = value; }

protected:
    void Start() override;
    void OnDestroy() override { _tween.Kill(); }

private:
    std::vector<eng::Ref<SlotMono>> _answerSlots;
    bool _isClueOpen = false;
    eng::Sequence _tween;
};
