#pragma once
// The shop's temporary no-ads badge: the time left while no-ads runs,
// "INACTIVE" otherwise; a tap opens the no-ads offers.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Multicast.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class TemporaryNoAdsView : public eng::Component {
public:
    static constexpr const char* OffersPlacement = "TemporaryNoAds";

    // The parts a scene builder sets before the view wakes.
    struct Parts {
        eng::Text* titleText = nullptr;
        eng::Button* button = nullptr;
        eng::GameObject* plusIcon = nullptr;
        eng::Image* noAdsImage = nullptr;
        std::optional<eng::Sprite> noAdsActiveSprite;
        std::optional<eng::Sprite> noAdsDisabledSprite;
    };
    void SetParts(const Parts& parts);

    void OnButtonClick();
    void UpdateNoAdsStatus(bool isActive);
    bool IsActive() const { return _isActive; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    eng::Ref<eng::Text> _titleText;
    eng::Ref<eng::Button> _button;
    eng::Ref<eng::GameObject> _plusIcon;
    eng::Ref<eng::Image> _noAdsImage;
    std::optional<eng::Sprite> _noAdsActiveSprite;
    std::optional<eng::Sprite> _noAdsDisabledSprite;
    // The subscription to the shop's no-ads service while enabled.
    eng::Connection _noAdsService;
    bool _isActive = false;
};
