#pragma once
// Offers as buttons: a holder shows the offers of its button placement, one
// per container, and follows the catalog while enabled; a button shows the
// offer's name, icon and countdown (or its look's fixed title) and opens the
// offer's popup when pressed.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/LiveOpsRecords.h"
#include "liveops/OfferData.h"
#include "liveops/TimerView.h"

class OfferService;
class OfferPopupService;
class OfferButton;

class OfferButtonContainer : public eng::Component {
public:
    // On with an offer, off without; the same offer keeps its button.
    void SetOfferData(std::shared_ptr<OfferData> offer);
    OfferData* Offer() const { return offer_.get(); }
    OfferButton* Button() const { return button_.Get(); }

private:
    void DestroyButton();

    std::shared_ptr<OfferData> offer_;
    eng::Ref<OfferButton> button_;
    // Raised at every load: a late template for an older offer builds nothing.
    unsigned request_ = 0;
};

class OfferButtonHolder : public eng::Component {
public:
    std::string _placementName;
    std::vector<eng::Ref<OfferButtonContainer>> _buttonContainers;

    void UpdateButtonContainers();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    eng::Ref<OfferService> offerService_;
    eng::Connection offersUpdated_;
};

class OfferButton : public eng::Component {
public:
    eng::Ref<eng::Image> _background;
    eng::Ref<eng::Image> _icon;
    eng::Ref<eng::Image> _timerBackground;
    eng::Ref<TimerView> _timerView;
    eng::Ref<eng::Text> _offerName;
    eng::Ref<eng::Button> _button;

    void Init(std::shared_ptr<OfferData> offerData, OfferPopupService* offerPopupService);
    const OfferData* Offer() const { return offerData_.get(); }

protected:
    void Start() override;

private:
    std::shared_ptr<OfferData> offerData_;
    std::optional<OfferButtonUI> look_;
    eng::Ref<OfferPopupService> popupService_;
};
