/*
 * Handles an interstitial in one pass, raising the end event before the advert is requested.
 */
#include "services/TavixIntAdManager.h"

#include "platform_sdk/IAA.h"

bool TavixIntAdManager::Show(const std::string& placement, Callback showFailedCallback, Callback hiddenCallback) {
    AddWatchCounter(1);
    // The next line moves hiddenCallback away, so the close action runs from this copy.
    Callback closeAction = hiddenCallback;
    StoreRequest(placement, std::move(showFailedCallback), std::move(hiddenCallback));
    GlobalEndCallback.Invoke(this);
    eng::Guarded("[TavixIntAdManager] close action", [&] { closeAction.Run(); });
    Brelith::IAA::ShowInterstitialAd({}, placement);
    return true;
}
