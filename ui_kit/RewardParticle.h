#pragma once
// The one toast overlay: reward toasts ("获得奖励" and a line per reward)
// and tips, shown one after another, rewards first, each rising in, still,
// then fading out.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "core/SimpleSingleton.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui_kit/RewardParticleConfigs.h"
#include "ui_kit/RewardParticleItem.h"

// Reward amounts in the order given.
using RewardAmounts = std::vector<std::pair<RewardType, float>>;

class RewardParticle : public SimpleSingletonMB<RewardParticle> {
public:
    static constexpr const char* kRewardHeadline = "获得奖励";

    RewardParticleConfigs _rewardParticleConfigs;
    float _showDuration = 1;
    float _stillDuration = 1;
    float _hideDuration = 1;
    eng::Ref<eng::CanvasGroup> _canvasGroup;
    eng::Prefab _rewardParticleItemPrefab;
    eng::Ref<eng::RectTransform> _root;
    eng::Ref<eng::Text> _content;

    std::deque<RewardAmounts> _rewardParticleQueue;
    std::deque<std::string> _tipsQueue;
    eng::Vec2 _startPos{};

    void ShowParticle(RewardType rewardType, float count);
    void ShowParticle(const RewardAmounts& rewards);
    void ShowTip(const std::string& content);

protected:
    void Start() override;

private:
    eng::Routine Display();
    eng::Routine DoAnim(std::vector<eng::Ref<RewardParticleItem>> items);
};
