/*
 * Fills a toast line with icon and amount, and updates the size fitters last, when both contents
 * are in place.
 */
#include "ui_kit/RewardParticleItem.h"

#include <charconv>

std::string RewardParticleItem::CountText(float rewardCount) {
    char buf[32];
    // Writes the shortest text that reads back as the same float, so 5 gives "+5" and 0.5 gives
    // "+0.5". No terminator is written; res.ptr marks the end.
    auto res = std::to_chars(buf, buf + sizeof buf, rewardCount);
    return "+" + std::string(buf, res.ptr);
}

void RewardParticleItem::Init(const std::optional<eng::Sprite>& rewardIcon, float rewardCount) {
    if (_rewardIcon) {
        _rewardIcon->SetSprite(rewardIcon);
        _rewardIcon->SetNativeSize();
        auto& rt = _rewardIcon->rectTransform();
        eng::Vec2 size = rt.sizeDelta();
        constexpr float kMaxHeight = 52;
        // 100 by 104 becomes 50 by 52.
        if (size.y > kMaxHeight) rt.SetSizeDelta({size.x * kMaxHeight / size.y, kMaxHeight});
    }
    if (_rewardCount) _rewardCount->SetText(CountText(rewardCount));
    if (_contentSizeFitterUpdater) _contentSizeFitterUpdater->UpdateAll();
}
