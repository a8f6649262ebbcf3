#pragma once
// Keeps screen areas above the banner: their bottom edges follow the banner
// manager's show flag, animated together.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"

class BannerAdManager;

class BannerRectHandler : public eng::Component {
public:
    struct Values {
        float _animDuration = 0.2f;
        void Read(eng::JsonReader& r) { r.Read("_animDuration", _animDuration); }
    };
    void ApplyValues(const Values& values) { _animDuration = values._animDuration; }

    // Follows the game manager's banner manager from now on and moves the
    // areas to its current state. Without a game manager the areas go to the
    // bottom.
    void Initialize();
    eng::Sequence AnimateBannerRects(bool isShow);
    eng::Sequence AnimateBannerRects();
    void OnBannerAdManagerIsShowChanged(bool value);

    void AddSafeAreaRects(const std::vector<eng::RectTransform*>& rects);
    void AddSafeAreaRect(eng::RectTransform* rect, bool isUpdateRects);
    void RemoveSafeAreaRects(const std::vector<eng::RectTransform*>& rects);
    void RemoveSafeAreaRect(eng::RectTransform* rect);

    const std::vector<eng::Ref<eng::RectTransform>>& RectTransforms() const { return _rectTransforms; }

protected:
    void OnDestroy() override;

private:
    bool Contains(const eng::RectTransform* rect) const;
    float GetBannerCanvasHeight() const;

    std::vector<eng::Ref<eng::RectTransform>> _rectTransforms;
    float _animDuration = 0.2f;
    // The game manager's banner manager, found at initialisation.
    eng::Ref<BannerAdManager> _bannerAdManager;
};
