#pragma once
// The host-platform features screen: one object for the process with the
// popups of the three entry routes (add to desktop, enter from the sidebar,
// add to favourites), each with its action, its claim button and its close
// button, over a dimmed overlay; it also opens the feedback form and the
// host's share. The facade's entry events open the route's popup when its
// reward is due; home buttons (PlatformFeaturesButton) register here and show
// a red dot while a reward waits.
//
// A popup shows exactly while its route is the current one. Adding to the
// desktop or to favourites counts only when the host says it succeeded.
#include <map>
#include <optional>
#include <string>

#include "core/SimpleSingleton.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "features/platform_rewards/PlatformFeaturesRewardConfigs.h"
#include "features/platform_rewards/PlatformFeaturesType.h"

class PlatformFeaturesButton;
class PlatformFeaturesRewardItem;

// One route's popup as the screen drives it.
struct PlatformFeaturesPopup {
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Button> actionButton;  // add to desktop, go to the sidebar, add to favourites
    eng::Ref<eng::Button> claimButton;
    eng::Ref<eng::Image> claimLabel;     // the claim or come-back-tomorrow picture
    eng::Ref<eng::Text> claimText;       // what the picture says
    eng::Ref<eng::Button> closeButton;
    eng::Ref<eng::Text> rewardCaption;   // first or daily reward
    eng::Ref<eng::GameObject> rewardRow;
};

class PlatformFeaturesScreen : public SimpleSingletonMB<PlatformFeaturesScreen> {
public:
    static constexpr const char* TemplateName = "PlatformFeaturesScreen";
    static constexpr const char* ClaimText = "领取奖励";
    static constexpr const char* TomorrowText = "明日再来";

    // Template values.
    PlatformFeaturesRewardConfigs _rewardConfigs;
    eng::Ref<eng::Image> _overlay;
    eng::Sprite _tomorrowComeback;
    eng::Sprite _claim;
    PlatformFeaturesPopup _desktop, _sideBar, _favorite;
    bool _debugEnterScene = false;

    struct Values {
        PlatformFeaturesRewardConfigs _rewardConfigs;
        void Read(eng::JsonReader& r) { r.Read("_rewardConfigs", _rewardConfigs); }
    };

    void RegisterFeaturesButtons(PlatformFeaturesButton* button);
    void OnFeaturesButtonClick(PlatformFeaturesType type, eng::Delegate<void(bool)> onCompleted = {});

    void OnEnterFromDesktop();
    void OnEnterFromSidebar();
    void OnEnterFromFavorite();

    void OnAddToDesktopClick();
    void OnAddToFavoriteClick();
    void OnGoToSidebarClick();
    void OnDesktopRewardClaimButtonClick();
    void OnSidebarRewardClaimButtonClick();
    void OnFavoriteRewardClaimButtonClick();
    void HidePopup();

    // Brings the popups up to date (asks the host whether the game is on the desktop).
    void Refresh();
    void UpdateFeaturesButtons();
    bool NeedShowNotification(PlatformFeaturesType type) const;
    void HideButtonNotification(PlatformFeaturesType type);
    std::string GetLabelByFeaturesType() const;

    PlatformFeaturesType CurrentType() const { return _curFeaturesType; }
    bool Entered(PlatformFeaturesType type) const;
    bool Seen(PlatformFeaturesType type) const;
    // Refreshes started and not finished yet.
    int RefreshesRunning() const { return refreshes_; }

    // The screen's template: its own canvas over the menu, the three popups
    // ("PlatformFeaturesScreen/DesktopPopup/Panel/AddButton", ".../ClaimButton",
    // ".../CloseButton"; "SideBarPopup/Panel/GoToSideBarButton";
    // "FavoritePopup/Panel/AddButton"), the reward settings from
    // templates/PlatformFeaturesScreen.json.
    static eng::Prefab Prefab();

protected:
    void Awake() override;

private:
    eng::Routine RefreshRoutine();
    void ApplyPopup(const PlatformFeaturesPopup& popup, PlatformFeaturesType type, bool claimable,
                    bool looksClaimable, const char* waitingText);
    void ShowRewards(const PlatformFeaturesPopup& popup, PlatformFeaturesType type);
    void OnEnter(PlatformFeaturesType type, const char* label);
    void Claim(PlatformFeaturesType type);
    void Subscribe();

    PlatformFeaturesType _curFeaturesType = PlatformFeaturesType::None;
    std::map<PlatformFeaturesType, eng::Ref<PlatformFeaturesButton>> _featuresButtons;
    std::map<PlatformFeaturesType, bool> _featuresNotification;
    std::map<PlatformFeaturesType, bool> _enterScenes;
    int refreshes_ = 0;
};
