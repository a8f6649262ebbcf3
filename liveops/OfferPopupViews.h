#pragma once
// What the offer popup service shows popups through: the container that
// dims the screen and parents them, and the popup every offer popup template
// carries. Only what the service needs is here; the views build on it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

class OfferData;
class OfferService;
class OfferPopupService;

class BaseOfferPopup : public eng::Component {
public:
    virtual void Init(std::shared_ptr<OfferData> offerData, OfferService* offerService,
                      OfferPopupService* offerPopupService);
    // Called when the offers change while the popup is open.
    virtual void Refresh() {}
    // Both ask the service to destroy this popup, which shows the next queued offer.
    void CloseOffer();
    void ClosePopup() { CloseOffer(); }

    const std::shared_ptr<OfferData>& GetOfferData() const { return offerData_; }

protected:
    std::shared_ptr<OfferData> offerData_;
    eng::Ref<OfferService> offerService_;
    eng::Ref<OfferPopupService> offerPopupService_;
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
