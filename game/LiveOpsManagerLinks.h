#pragma once
// The shop's no-ads time and offer popups as the sound and advert managers
// read them (ManagerLinks): thin forwarders over the live-operations
// services, owned by the game manager, so the links read as absent once it is gone.
#include <string>

#include "engine/core/Object.h"
#include "liveops/NoAdsService.h"
#include "liveops/OfferPopupService.h"
#include "services/ManagerLinks.h"

class NoAdsServiceLink : public eng::Object, public ManagerLinks::NoAdsService {
public:
    explicit NoAdsServiceLink(::NoAdsService* service) : service_(service) {}
    bool IsInitialized() const override { return service_ && service_->IsInitialized(); }
    bool IsNoAdsActive() const override { return service_ && service_->IsNoAdsActive(); }
    eng::Multicast<bool>& OnNoAdsStatusChanged() override {
        return service_ ? service_->OnNoAdsStatusChanged : none_;
    }
    TimeSpan GetNoAdsTimeLeft() const override { return service_ ? service_->GetNoAdsTimeLeft() : TimeSpan(); }

private:
    eng::Ref<::NoAdsService> service_;
    eng::Multicast<bool> none_;
};

class OfferPopupServiceLink : public eng::Object, public ManagerLinks::OfferPopupService {
public:
    explicit OfferPopupServiceLink(::OfferPopupService* service) : service_(service) {}
    bool ShowOffers(const std::string& placement, eng::Delegate<void()> closingAction, bool force) override {
        if (service_) return service_->ShowOffers(placement, std::move(closingAction), force);
        closingAction.Run();
        return false;
    }

private:
    eng::Ref<::OfferPopupService> service_;
};
