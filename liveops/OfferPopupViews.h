#pragma once
// The screen side of offer popups: the container that dims the screen and
// parents them, the popup base (close button, appear animation), the
// single-item offer popup, the animation contract popups play and two
// decorations offer templates carry (a ping-pong rotation; WarpText is in
// its own file).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/liveops/Catalogue.h"

class OfferData;
class OfferService;
class OfferPopupService;
class SlotView;
class TLOData;

// An animation of a transform, with an action when it ends.
class UIAnimation : public eng::Component {
public:
    virtual void Animate(eng::Transform* target, eng::Delegate<void()> onCompleted) = 0;
};

namespace AnimationExtensions {
// Plays the animation, or runs the action at once when there is none.
void AnimateOrComplete(UIAnimation* animation, eng::Transform* target, eng::Delegate<void()> onCompleted);
}

// Grows from a little over full size back to it, with a small overshoot.
class PopupAppearZoomIn : public UIAnimation {
public:
    static constexpr float StartDelay = 0.03f;
    eng::Ease _ease = eng::Ease::OutBack;
    eng::Vec3 _initialScale{1.05f, 1.05f, 1.05f};
    float _zoomTime = 0.2f;

    void Animate(eng::Transform* target, eng::Delegate<void()> onCompleted) override;
};

// Rocks its object from where it stands by `_euler` and back, for ever.
class UIRotationPingPong : public eng::Component {
public:
    eng::Vec3 _euler{0, 0, -30};
    float _time = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Tween tween_;
};

// Sine in and out, as key points of a curve.
const eng::EaseCurve& InOutSineCurve();

class BaseOfferPopup : public eng::Component {
public:
    eng::Ref<eng::Button> _closeButton;
    eng::Ref<UIAnimation> _appearAnimation;  // may be none

    virtual void Init(std::shared_ptr<OfferData> offerData, OfferService* offerService,
                      OfferPopupService* offerPopupService);
    // Called when the offers change while the popup is open.
    virtual void Refresh() {}
    // Both ask the service to destroy this popup, which shows the next queued offer.
    void CloseOffer();
    void ClosePopup() { CloseOffer(); }

    const std::shared_ptr<OfferData>& GetOfferData() const { return offerData_; }

protected:
    void Start() override;

    std::shared_ptr<OfferData> offerData_;
    eng::Ref<OfferService> offerService_;
    eng::Ref<OfferPopupService> offerPopupService_;
};

// The single-item offer popup: its header picture, the purchases left against
// the offer's limit, and the offer's slot view with its buy button.
class TLOPopup : public BaseOfferPopup {
public:
    eng::Ref<eng::Image> _headerImage;  // may be none
    eng::Ref<eng::Text> _limitText;     // may be none
    eng::Ref<SlotView> _slotView;

    void Init(std::shared_ptr<OfferData> offerData, OfferService* offerService,
              OfferPopupService* offerPopupService) override;
    // Closes the popup once its offer is no longer active.
    void Refresh() override;
    // "{left}/{limit}" for a limit from 1 to 99; hidden otherwise.
    static std::optional<std::string> LimitText(int limit, int purchases);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateHeader();
    void UpdateLimitText();
    void OnStoreItemPurchased(const sdk::liveops::StoreItem& item);

    std::shared_ptr<const TLOData> tloData_;
    std::string storeItemId_;
    eng::Connection purchased_;
};

// Registers itself with the popup service while it exists.
class OfferPopupContainer : public eng::Component {
public:
    eng::Ref<eng::Image> background;  // may be none
    void ShowBackground();
    void HideBackground();

protected:
    void Awake() override;
    void OnDestroy() override;
};
