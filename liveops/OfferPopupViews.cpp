/*
 * Puts offer popups on screen and closes them. A popup gets its offer and both services through
 * Init, plays its appear animation and fills in its header, limit text and slot view. Closing goes
 * back through the popup service, so the queue there moves on. While enabled, the single-item
 * popup also listens for store purchases, and then either rewrites its remaining count or closes.
 * The container makes itself known to the same service when it awakes.
 */
#include "liveops/OfferPopupViews.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "liveops/LiveOpsSystem.h"
#include "liveops/OfferData.h"
#include "liveops/OfferPopupService.h"
#include "liveops/OfferService.h"
#include "liveops/PurchaseService.h"
#include "liveops/SlotParts.h"
#include "liveops/SlotView.h"

namespace AnimationExtensions {
void AnimateOrComplete(UIAnimation* animation, eng::Transform* target, eng::Delegate<void()> onCompleted) {
    if (animation)
        animation->Animate(target, std::move(onCompleted));
    else
        onCompleted.Run();
}
} // namespace AnimationExtensions

void PopupAppearZoomIn::Animate(eng::Transform* target, eng::Delegate<void()> onCompleted) {
    // With nothing to animate the action still runs, so a caller waiting for the end is not left
    // hanging.
    if (!target) {
        onCompleted.Run();
        return;
    }
    // Set at once rather than by the tween, so the target already stands at the larger scale
    // during the 0.03 s delay and does not jump when the zoom starts.
    target->SetLocalScale(_initialScale);
    eng::tween::Scale(target, eng::Vec3{1, 1, 1}, _zoomTime)
        .SetDelay(StartDelay)
        .SetEase(_ease)
        .SetLink(&target->gameObject())
        .OnComplete(eng::Unbound, [onCompleted] { onCompleted.Run(); });
}

const eng::EaseCurve& InOutSineCurve() {
    static const eng::EaseCurve curve = [] {
        std::vector<eng::EaseCurve::Key> keys;
        constexpr int steps = 24;
        // The end is included, so the last key falls exactly on t = 1.
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / steps;
            keys.push_back({t, -(std::cos(3.14159265f * t) - 1) / 2});
        }
        return eng::EaseCurve(std::move(keys));
    }();
    return curve;
}

void UIRotationPingPong::OnEnable() {
    eng::Transform& t = gameObject().transform();
    eng::Vec3 current = t.localEulerAngles();
    // Brings an angle into 0 up to 360: -30 becomes 330 and 370 becomes 10. The inner fmod keeps
    // the sign of its argument, hence the added 360 and the second fmod.
    auto wrap = [](float a) { return std::fmod(std::fmod(a, 360.f) + 360.f, 360.f); };
    current = {wrap(current.x), wrap(current.y), wrap(current.z)};
    t.SetLocalEulerAngles(current);
    // The target is relative to the angles found on enabling: from z = 330, the default `_euler`
    // swings to 300 and back.
    tween_ = eng::tween::LocalRotate(&t, current + _euler, _time, eng::RotateMode::FastBeyond360)
                 .SetEase(InOutSineCurve())
                 .SetLoops(-1, eng::LoopType::Yoyo)
                 .SetLink(this);
}

// The tween loops without end, so it has to be stopped here; OnEnable makes a new one.
void UIRotationPingPong::OnDisable() { tween_.Kill(); }

void BaseOfferPopup::Start() {
    if (eng::Button* close = _closeButton.Get()) close->onClick.Add(this, [this] { CloseOffer(); });
}

// Stores the offer and services before anything else; an override calls this first, because it
// reads offerData_ afterwards.
void BaseOfferPopup::Init(std::shared_ptr<OfferData> offerData, OfferService* offerService,
                          OfferPopupService* offerPopupService) {
    offerData_ = std::move(offerData);
    offerService_ = eng::Ref<OfferService>(offerService);
    offerPopupService_ = eng::Ref<OfferPopupService>(offerPopupService);
    AnimationExtensions::AnimateOrComplete(_appearAnimation.Get(), &gameObject().transform(), {});
}

// The popup does not destroy itself: the service owns the step to the next offer. Without a
// service nothing happens.
void BaseOfferPopup::CloseOffer() {
    if (OfferPopupService* service = offerPopupService_.Get()) service->DestroyCurrentPopup();
}

// A limit of 5 with 2 purchases gives "3/5"; a limit of 0 or 100 gives no text.
std::optional<std::string> TLOPopup::LimitText(int limit, int purchases) {
    if (limit < 1 || limit > 99) return std::nullopt;
    return std::to_string(limit - purchases) + "/" + std::to_string(limit);
}

void TLOPopup::Init(std::shared_ptr<OfferData> offerData, OfferService* offerService,
                    OfferPopupService* offerPopupService) {
    BaseOfferPopup::Init(offerData, offerService, offerPopupService);
    // An offer of another kind leaves tloData_ null, and the popup then keeps only the base
    // behaviour; the methods below test for that.
    tloData_ = std::dynamic_pointer_cast<const TLOData>(offerData_);
    if (!tloData_) return;
    storeItemId_ = tloData_->OfferTLO.StoreItem;
    if (SlotView* slot = _slotView.Get())
        slot->InitTLOPopup(tloData_, tloData_->OfferTLO.PopupUI ? &*tloData_->OfferTLO.PopupUI : nullptr);
    UpdateHeader();
    UpdateLimitText();
}

void TLOPopup::UpdateHeader() {
    if (!tloData_ || !tloData_->OfferTLO.PopupUI) return;
    const std::string& header = tloData_->OfferTLO.PopupUI->HeaderBackground;
    if (!header.empty()) LiveOpsViews::LoadSprite(header, _headerImage.Get());
}

void TLOPopup::UpdateLimitText() {
    eng::Text* text = _limitText.Get();
    if (!text || !tloData_) return;
    const std::optional<std::string> limit = LimitText(tloData_->OfferTLO.Limit, tloData_->OfferInfo.purchasesCount);
    text->gameObject().SetActive(limit.has_value());
    if (limit) text->SetText(*limit);
}

// Does not depend on Init having run: the handler ignores purchases while tloData_ is null.
void TLOPopup::OnEnable() {
    if (PurchaseService* purchases = LiveOpsSystem::Find<PurchaseService>())
        purchased_ = purchases->OnStoreItemPurchased.Add(this, [this](const sdk::liveops::StoreItem& item) {
            OnStoreItemPurchased(item);
        });
}

void TLOPopup::OnDisable() { purchased_.Disconnect(); }

void TLOPopup::Refresh() {
    OfferService* offers = offerService_.Get();
    if (offers && offerData_ && !offers->IsOfferActive(*offerData_)) CloseOffer();
}

// An offer that is no longer active is left alone here; Refresh is what closes its popup. With a
// limit of 9 or less, a purchase of whichever item rewrites the count; above that, only the
// popup's own store item closes it.
void TLOPopup::OnStoreItemPurchased(const sdk::liveops::StoreItem& item) {
    OfferService* offers = offerService_.Get();
    if (!tloData_ || (offers && !offers->IsOfferActive(*offerData_))) return;
    if (tloData_->OfferTLO.Limit <= 9)
        UpdateLimitText();
    else if (item.id == storeItemId_)
        CloseOffer();
}

void OfferPopupContainer::ShowBackground() {
    if (eng::Image* b = background.Get()) b->gameObject().SetActive(true);
}

void OfferPopupContainer::HideBackground() {
    if (eng::Image* b = background.Get()) b->gameObject().SetActive(false);
}

// The last container to awake wins, replacing the one registered before.
void OfferPopupContainer::Awake() {
    if (auto* service = LiveOpsSystem::Find<OfferPopupService>()) service->SetPopupContainer(this);
}

void OfferPopupContainer::OnDestroy() {
    // A newer scene's container may have registered since: only our own registration goes.
    if (auto* service = LiveOpsSystem::Find<OfferPopupService>())
        if (service->PopupContainer() == this) service->SetPopupContainer(nullptr);
}
