#pragma once
// A home button of a host-platform feature (desktop, sidebar, share,
// favourites, feedback): registers itself with the screen when it starts and
// opens the feature when pressed; its red dot says a reward is waiting.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBehaviour.h"
#include "features/platform_rewards/PlatformFeaturesType.h"

class PlatformFeaturesButton : public eng::UiBehaviour {
public:
    PlatformFeaturesType _featuresType = PlatformFeaturesType::None;
    eng::Ref<eng::Button> _button;
    eng::Ref<eng::GameObject> _notification;

    PlatformFeaturesType FeaturesType() const { return _featuresType; }
    void SetNotification(bool on);
    bool NotificationShown() const;
    // Hides the button's object when there is no reward.
    void UpdateState(bool hasReward);
    // Hides the object after a successful add to favourites.
    void OnCompleted(bool success);

    // A round button with the feature's picture and name under it
    // ("<name>/Face", "<name>/Caption", "<name>/Notification"), its top-left
    // corner `pos` from the parent's (x right, y down).
    static PlatformFeaturesButton* Build(eng::GameObject* parent, const std::string& name, PlatformFeaturesType type,
                                         eng::Vec2 pos);
    // The feature's picture and caption.
    static eng::Sprite Picture(PlatformFeaturesType type);
    static const char* Caption(PlatformFeaturesType type);

protected:
    void Start() override;

private:
    void OnClick();
};
