#include "liveops/OfferPopupViews.h"

#include "engine/core/GameObject.h"
#include "liveops/LiveOpsSystem.h"
#include "liveops/OfferPopupService.h"
#include "liveops/OfferService.h"

void BaseOfferPopup::Init(std::shared_ptr<OfferData> offerData, OfferService* offerService,
                          OfferPopupService* offerPopupService) {
    offerData_ = std::move(offerData);
    offerService_ = eng::Ref<OfferService>(offerService);
    offerPopupService_ = eng::Ref<OfferPopupService>(offerPopupService);
}

void BaseOfferPopup::CloseOffer() {
    if (OfferPopupService* service = offerPopupService_.Get()) service->DestroyCurrentPopup();
}

void OfferPopupContainer::ShowBackground() {
    if (eng::Image* b = background.Get()) b->gameObject().SetActive(true);
}

void OfferPopupContainer::HideBackground() {
    if (eng::Image* b = background.Get()) b->gameObject().SetActive(false);
}

void OfferPopupContainer::Awake() {
    if (auto* service = LiveOpsSystem::Find<OfferPopupService>()) service->SetPopupContainer(this);
}

void OfferPopupContainer::OnDestroy() {
    if (auto* service = LiveOpsSystem::Find<OfferPopupService>())
        if (service->PopupContainer() == this) service->SetPopupContainer(nullptr);
}
