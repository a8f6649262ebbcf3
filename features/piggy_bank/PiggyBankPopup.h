#pragma once
// The piggy bank's popup: the swaying piggy, the bank's bar and count, and
// either the progress description with the greyed break button, or, once the
// bank is full, the full description with the break button (the menu then
// asks for a rewarded video and pays the bank's target in coins). It reads
// the bank through the game manager's piggy-bank manager.
#include <string>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/piggy_bank/PiggyBankIdleMotion.h"
#include "ui_kit/Popup.h"

class PiggyBankPopup : public Popup {
public:
    eng::Ref<eng::Button> _closeButton;
    eng::Ref<eng::Button> _breakButton;
    eng::Ref<eng::Button> _disabledBreakButton;
    eng::Ref<eng::Slider> _barSlider;
    eng::Ref<eng::Text> _barText;
    std::string _barValueFormat = "<color=#FFFF00>{0}</color>/{1}";
    // Sways while the popup lives.
    eng::Ref<eng::RectTransform> _animatedIcon;
    // The picture the reward popup shows for a break.
    eng::Ref<eng::Image> _iconImage;
    eng::Ref<eng::GameObject> _progressDescText;
    eng::Ref<eng::GameObject> _fullDescText;
    std::vector<eng::Ref<eng::Text>> _priceTexts;
    void Read(eng::JsonReader& r);

    eng::Multicast<> CloseClickedCallback;
    eng::Multicast<> BreakClickedCallback;

    eng::Image* IconImage() const { return _iconImage.Get(); }

    // Bar, count (always the bar format, also when full), the full or
    // progress view and the prices; nothing without the game manager or its
    // piggy-bank manager.
    void UpdateViewByCurrentData();
    void SetFullViewActive(bool full);
    // Kept for the template; the piggy's look does not follow it.
    void SetIconAnimatorState(const std::string&) {}

protected:
    void Start() override;
    void Update() override;

private:
    PiggyBankIdleMotion idle_;
};
