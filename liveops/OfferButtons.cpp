/*
 * Turns the offers of a button placement into buttons on screen. The holder asks the offer service
 * for its list on enable and again at each OnOffersUpdated while connected, then hands its
 * containers an offer or null. A container loads the offer's template, builds the button once the
 * load answers and calls Init, which fills the views and starts a fixed title or a countdown. A
 * press hands the stored offer to OfferPopupService.
 */
#include "liveops/OfferButtons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "liveops/BalancyService.h"
#include "liveops/LiveOpsSystem.h"
#include "liveops/OfferPopupService.h"
#include "liveops/OfferService.h"
#include "liveops/SlotParts.h"

void OfferButtonHolder::OnEnable() {
    offerService_ = eng::Ref<OfferService>(LiveOpsSystem::Find<OfferService>());
    if (OfferService* offers = offerService_.Get())
        offersUpdated_ = offers->OnOffersUpdated.Add(this, [this] { UpdateButtonContainers(); });
    // Offers may have changed while the holder was disabled and not connected, so it does not wait
    // for the next update.
    UpdateButtonContainers();
}

void OfferButtonHolder::OnDisable() { offersUpdated_.Disconnect(); }
void OfferButtonHolder::OnDestroy() { offersUpdated_.Disconnect(); }

// Offers and containers are paired by index: with three containers and two offers the third gets
// null and turns off, and offers beyond the last container are not shown. Without a service the
// list is empty, so the containers turn off.
void OfferButtonHolder::UpdateButtonContainers() {
    OfferService* offers = offerService_.Get();
    const OfferList list = offers ? offers->GetButtonOffers(_placementName) : OfferList{};
    for (size_t i = 0; i < _buttonContainers.size(); ++i)
        if (OfferButtonContainer* c = _buttonContainers[i].Get()) c->SetOfferData(i < list.size() ? list[i] : nullptr);
}

void OfferButtonContainer::DestroyButton() {
    if (OfferButton* b = button_.Get()) eng::Destroy(&b->gameObject());
    button_.Reset();
}

void OfferButtonContainer::SetOfferData(std::shared_ptr<OfferData> offer) {
    gameObject().SetActive(offer != nullptr);
    if (!offer) {
        // Makes the number held by a load still under way stale, so its template cannot build a
        // button in an emptied container.
        ++request_;
        DestroyButton();
        offer_.reset();
        return;
    }
    // Instance ids are compared, not pointers, so another object for the same offer does not
    // trigger a rebuild. On the first call offer_ is null, which never counts as equal.
    if (OfferDataExtension::IsEqual(offer.get(), offer_.get())) return;
    offer_ = offer;
    DestroyButton();
    const std::optional<OfferButtonUI>& look = offer->GetOfferButtonUI();
    BalancyService* bridge = LiveOpsSystem::Find<BalancyService>();
    if (!look || look->Asset.empty() || !bridge) {
        eng::Log::Warning("[OfferButtonContainer] offer " + offer->GetOfferVaviId() + " has no button template");
        return;
    }
    const unsigned request = ++request_;
    bridge->Client().LoadTemplate(look->Asset, eng::Delegate<void(const eng::Prefab*)>(
                                                   this, [this, request, offer](const eng::Prefab* prefab) {
                                                       if (request != request_ || !prefab) return;
                                                       DestroyButton();
                                                       eng::GameObject* go = eng::Instantiate(*prefab, &gameObject());
                                                       OfferButton* button = go ? go->GetComponent<OfferButton>() : nullptr;
                                                       if (!button) return;
                                                       button_ = eng::Ref<OfferButton>(button);
                                                       button->Init(offer, LiveOpsSystem::Find<OfferPopupService>());
                                                   }));
}

void OfferButton::Start() {
    // The handler reads the offer and the service at press time, so Init may run before or after
    // Start.
    if (eng::Button* b = _button.Get())
        b->onClick.Add(this, [this] {
            if (OfferPopupService* service = popupService_.Get(); service && offerData_) service->ShowOffer(offerData_);
        });
}

void OfferButton::Init(std::shared_ptr<OfferData> offerData, OfferPopupService* offerPopupService) {
    offerData_ = std::move(offerData);
    popupService_ = eng::Ref<OfferPopupService>(offerPopupService);
    if (!offerData_) return;
    look_ = offerData_->GetOfferButtonUI();
    if (auto* rt = gameObject().transformAs<eng::RectTransform>()) rt->SetAnchoredPosition({0, 0});
    if (eng::Text* name = _offerName.Get()) name->SetText(LiveOpsViews::Localize(offerData_->GetOfferName()));
    if (look_) {
        LiveOpsViews::LoadSprite(look_->Background, _background.Get());
        LiveOpsViews::LoadSprite(look_->Icon, _icon.Get());
        LiveOpsViews::LoadSprite(look_->TimerBackground, _timerBackground.Get());
    }
    TimerView* timer = _timerView.Get();
    if (!timer) return;
    if (look_ && !look_->TimerTitle.empty()) {
        timer->ShowTitle(LiveOpsViews::Localize(look_->TimerTitle));
        return;
    }
    auto* tlo = dynamic_cast<TLOData*>(offerData_.get());
    const sdk::liveops::OfferInfo info = tlo ? tlo->OfferInfo : sdk::liveops::OfferInfo{};
    // The lambda holds its own copy of info and looks the service up at each call; without a
    // service it reports 0 seconds left.
    timer->StartCountdown(
        [info] {
            BalancyService* bridge = LiveOpsSystem::Find<BalancyService>();
            return bridge ? bridge->Client().GetSecondsLeft(info) : int64_t{0};
        },
        eng::Delegate<void()>(this, [] {}));
}
