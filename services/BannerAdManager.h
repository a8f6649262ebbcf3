#pragma once
// The game's banner: shown and hidden through the porting layer. This edition
// never learns the banner's height or raises its show flag, so screen areas
// kept above it stay at the bottom.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"

class BannerAdManager : public eng::Component {
public:
    using ManagerCallback = eng::Multicast<BannerAdManager*>;

    static inline ManagerCallback GlobalLoadCallback;
    static inline ManagerCallback GlobalLoadFailCallback;
    static inline ManagerCallback GlobalShowCallback;
    static inline eng::Multicast<BannerAdManager*, const eng::Json&> GlobalRevenuePaidCallback;

    virtual void Initialize() {}
    virtual bool IsReady() { return false; }
    virtual std::string GetAdUnitId() { return ""; }
    // The banner's height in canvas units; 0, as nothing reports it.
    virtual float GetBannerCanvasHeight() { return 0; }

    // The full-width banner.
    void Show();
    void Hide();

    bool IsShow() const { return _isShow; }
    void SetIsShow(bool value);
    eng::Multicast<bool> IsShowChangedCallback;

    // A height in screen pixels as canvas units of the reference canvas
    // (1920 high); 0 while the screen has no height.
    static float GetHeightInCanvas(float screenHeight);

    std::string CurrentPlacement;

private:
    bool _isShow = false;
};
