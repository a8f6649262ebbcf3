/*
 * Keeps the badge in step with the no-ads service. A subscription held while the view is enabled
 * switches the icon and image, and Update rewrites the time left. The two meet in _isActive, which
 * UpdateNoAdsStatus sets and Update reads. A part that is absent is skipped.
 */
#include "services/TemporaryNoAdsView.h"

#include "services/ManagerLinks.h"

void TemporaryNoAdsView::SetParts(const Parts& parts) {
    _titleText = parts.titleText;
    _button = parts.button;
    _plusIcon = parts.plusIcon;
    _noAdsImage = parts.noAdsImage;
    _noAdsActiveSprite = parts.noAdsActiveSprite;
    _noAdsDisabledSprite = parts.noAdsDisabledSprite;
}

// SetParts has to come first: a button set after this gets no click handler.
void TemporaryNoAdsView::Start() {
    if (eng::Button* button = _button.Get()) button->onClick.Add(this, [this] { OnButtonClick(); });
}

void TemporaryNoAdsView::OnButtonClick() {
    if (ManagerLinks::OfferPopupService* offers = ManagerLinks::GetOfferPopupService())
        offers->ShowOffers(OffersPlacement, {}, true);
}

void TemporaryNoAdsView::OnEnable() {
    ManagerLinks::NoAdsService* service = ManagerLinks::GetNoAdsService();
    if (!service) {
        UpdateNoAdsStatus(false);
        return;
    }
    _noAdsService = service->OnNoAdsStatusChanged().Add(this, [this](bool isActive) { UpdateNoAdsStatus(isActive); });
    // The subscription covers later changes; reading the state here replaces whatever the badge
    // showed before it was disabled.
    UpdateNoAdsStatus(service->IsNoAdsActive());
}

void TemporaryNoAdsView::OnDisable() { _noAdsService.Disconnect(); }

void TemporaryNoAdsView::UpdateNoAdsStatus(bool isActive) {
    _isActive = isActive;
    if (eng::GameObject* plus = _plusIcon.Get()) plus->SetActive(!isActive);
    if (eng::Image* image = _noAdsImage.Get()) image->SetSprite(isActive ? _noAdsActiveSprite : _noAdsDisabledSprite);
    // While no-ads is active the title is left to Update, which writes the time.
    if (!isActive) {
        if (eng::Text* title = _titleText.Get()) title->SetText("INACTIVE");
    }
}

void TemporaryNoAdsView::Update() {
    if (!_isActive) return;
    ManagerLinks::NoAdsService* service = ManagerLinks::GetNoAdsService();
    eng::Text* title = _titleText.Get();
    if (!service || !title) return;
    title->SetText(ManagerLinks::FormatTime(service->GetNoAdsTimeLeft().TotalSecondsWhole()));
}
