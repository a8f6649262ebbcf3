#pragma once
// One row of the ad-free missions' popup: what the mission asks, the
// ad-free time it grants, and its state (in progress, claimable with a
// notice, claimed). Its button claims a claimable mission. The row follows
// the missions' changes while it is enabled, so a claim further down the
// list that marks it claimed shows at once.
#include <optional>
#include <string>

#include "engine/core/Multicast.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"
#include "features/ad_free/MissionState.h"
#include "features/ad_free/RemoveIntAdMissionConfig.h"

class RemoveIntAdMissionItem : public eng::UiBehaviour {
public:
    eng::Ref<eng::Image> _missionTextImage;
    eng::Ref<eng::Text> _rewardText;
    eng::Ref<eng::Button> _claimButton;
    eng::Ref<eng::GameObject> _notification;
    eng::Ref<eng::Image> _backgroundImage;
    eng::Ref<eng::Image> _labelImage;
    std::optional<eng::Sprite> _unClaimedSprite;
    std::optional<eng::Sprite> _claimedSprite;
    std::optional<eng::Sprite> _progressingTextSprite;
    std::optional<eng::Sprite> _completedTextSprite;
    std::optional<eng::Sprite> _claimedTextSprite;
    // Our rows: the mission's words where it has no text picture, and the
    // state's word on its label.
    eng::Ref<eng::Text> _missionText;
    eng::Ref<eng::Text> _labelText;
    std::string _missionFormat = "观看 {0} 次视频";
    std::string _progressingWord = "进行中";
    std::string _completedWord = "领取";
    std::string _claimedWord = "已领取";

    void Init(const RemoveIntAdMissionConfig& config, int index);
    void UpdateUI();
    // The row's button: claims the mission when it can be claimed.
    void OnClick();

    int RewardIndex() const { return _rewardIndex; }
    MissionState State() const { return _state; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _rewardIndex = -1;
    MissionState _state = MissionState::Progressing;
    eng::Connection _changed;
};
