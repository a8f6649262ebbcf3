#include "ui_kit/RewardParticle.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

void RewardParticle::ShowParticle(RewardType rewardType, float count) { ShowParticle(RewardAmounts{{rewardType, count}}); }

void RewardParticle::ShowParticle(const RewardAmounts& rewards) {
    if (rewards.empty()) return;
    _rewardParticleQueue.push_back(rewards);
}

void RewardParticle::ShowTip(const std::string& content) {
    if (!_tipsQueue.empty() && _tipsQueue.front() == content) return;
    _tipsQueue.push_back(content);
}

void RewardParticle::Start() {
    // Set up before the routine starts: it runs at once to its first wait,
    // and a toast queued earlier must not be hidden again or start elsewhere.
    if (_root) _startPos = _root->anchoredPosition();
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    StartRoutine(Display());
}

eng::Routine RewardParticle::Display() {
    while (true) {
        if (!_rewardParticleQueue.empty()) {
            if (_content) _content->SetText(kRewardHeadline);
            RewardAmounts rewards = std::move(_rewardParticleQueue.front());
            _rewardParticleQueue.pop_front();
            std::vector<eng::Ref<RewardParticleItem>> items;
            for (const auto& [type, amount] : rewards) {
                eng::GameObject* go = eng::Instantiate(_rewardParticleItemPrefab, _root ? &_root->gameObject() : nullptr);
                auto* item = go ? go->GetComponent<RewardParticleItem>() : nullptr;
                if (!item) {
                    // A line template without a line: nothing to show for this reward.
                    if (go) eng::Destroy(go);
                    continue;
                }
                item->Init(_rewardParticleConfigs.GetRewardIcon(type), amount);
                items.emplace_back(item);
            }
            co_await DoAnim(std::move(items));
        } else if (!_tipsQueue.empty()) {
            if (_content) _content->SetText(_tipsQueue.front());
            co_await DoAnim({});
            // Taken only now, so a repeat of the tip on show is dropped.
            if (!_tipsQueue.empty()) _tipsQueue.pop_front();
        } else {
            co_await eng::NextFrame{};
        }
    }
}

eng::Routine RewardParticle::DoAnim(std::vector<eng::Ref<RewardParticleItem>> items) {
    if (_root) {
        _root->gameObject().SetActive(true);
        _root->SetAnchoredPosition(_startPos);
        eng::tween::LocalMoveY(_root.Get(), 200, _showDuration);
    }
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
    co_await eng::WaitForSeconds(_showDuration);
    co_await eng::WaitForSeconds(_stillDuration);
    // The toast fades out over the hide time.
    if (_canvasGroup) eng::tween::Fade(_canvasGroup.Get(), 0, _hideDuration);
    co_await eng::WaitForSeconds(_hideDuration);
    for (auto& item : items)
        if (item) eng::Destroy(&item->gameObject());
    if (_root) _root->gameObject().SetActive(false);
}
