/*
 * Passes banner requests to the ad SDK and, separately, keeps a shown flag that is announced at
 * each set.
 */
#include "services/BannerAdManager.h"

#include "core/GameConstants.h"
#include "engine/core/Screen.h"
#include "platform_sdk/IAA.h"

void BannerAdManager::Show() { Brelith::IAA::ShowBannerAd(Brelith::IAA::BannerAdSize::MaxSizeBanner); }

void BannerAdManager::Hide() { Brelith::IAA::HideBannerAd(); }

void BannerAdManager::SetIsShow(bool value) {
    _isShow = value;
    IsShowChangedCallback.Invoke(value);
}

float BannerAdManager::GetHeightInCanvas(float screenHeight) {
    const int pixels = eng::Screen::height();
    if (pixels <= 0) return 0;
    // A height of 100 on a 2000 pixel screen gives a twentieth of DefCanvasSize.y.
    return screenHeight / static_cast<float>(pixels) * GameConstants::DefCanvasSize.y;
}
