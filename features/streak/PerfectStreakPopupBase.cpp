/*
 * Runs the show and hide cycle the streak popups share: each show starts Popup's own part, then
 * fills in ladder and timer and restarts a repeating one-second tick. That tick is the state the
 * methods have in common. Both hides and the destruction kill it, and it ends the popup itself
 * through the virtual AnimateHide.
 */
#include "features/streak/PerfectStreakPopupBase.h"

#include "core/DateTimeExtension.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "features/FeatureLinks.h"
#include "features/streak/GamePerfectStreakManager.h"

using namespace eng;

GamePerfectStreakManager* PerfectStreakPopupBase::Manager() {
    FeatureLinks::GameManager* game = FeatureLinks::GetGameManager();
    return game ? game->GetPerfectStreakManager() : nullptr;
}

Sequence PerfectStreakPopupBase::AnimateShow(Action onHide) {
    Sequence s = Popup::AnimateShow(std::move(onHide));
    PrepareView();
    return s;
}

void PerfectStreakPopupBase::ImmediateShow(Action onHide) {
    Popup::ImmediateShow(std::move(onHide));
    PrepareView();
}

Sequence PerfectStreakPopupBase::AnimateHide() {
    // Stopped first: with the count below 0, each further tick would call AnimateHide again while
    // the hide plays.
    _tick.Kill();
    return Popup::AnimateHide();
}

void PerfectStreakPopupBase::ImmediateHide() {
    _tick.Kill();
    Popup::ImmediateHide();
}

void PerfectStreakPopupBase::OnDestroy() {
    _tick.Kill();
    Popup::OnDestroy();
}

void PerfectStreakPopupBase::PrepareView() {
    GamePerfectStreakManager* manager = Manager();
    // Without a manager _built stays false, so a later show tries again; the time then reads 0 and
    // the first tick hides the popup.
    if (manager && !_built) BuildLadder(*manager);
    _count = manager ? manager->GetSecondsLeft() : 0;
    ShowTime(_count);
    // A show repeated without a hide in between must not leave two ticks counting down together.
    _tick.Kill();
    _tick = tween::DelayedCall(this, 1.f, [this] { OnTick(); });
    _tick.SetLoops(-1);
}

void PerfectStreakPopupBase::OnTick() {
    // Counted down first, so the text always shows the time left now.
    --_count;
    // 0 still stays up for a full second: a start at 2 shows 2, 1, 0 and hides on the third tick.
    if (_count < 0) {
        AnimateHide();
        return;
    }
    ShowTime(_count);
}

void PerfectStreakPopupBase::ShowTime(int64_t seconds) {
    if (Text* t = _timerText.Get()) t->SetText(DateTimeExtension::ToPrettyShortTimeString(TimeSpan::FromSeconds(seconds)));
}

void PerfectStreakPopupBase::BuildLadder(const GamePerfectStreakManager& manager) {
    RectTransform* parent = _nodesParent.Get();
    if (!parent) return;
    // Set only once the parent is known, so a missing parent leaves the build to a later show.
    _built = true;
    Engine::BuildScope scope(Engine::Current());
    auto node = [&](int32_t count, bool active, bool reward, const GameItemList& items) {
        GameObject* go = Instantiate(_nodePrefab, &parent->gameObject(), "Node" + std::to_string(_nodes.size()));
        if (PerfectStreakNode* n = go ? go->GetComponent<PerfectStreakNode>() : nullptr) {
            n->SetupNode(count, active, reward);
            n->SetRewards(items);
            _nodes.emplace_back(n);
        }
    };
    node(0, true, false, {});
    int32_t previous = 0;
    for (const IntGameItemGens& milestone : manager.Milestones()) {
        GameObject* go = Instantiate(_linePrefab, &parent->gameObject(), "Line" + std::to_string(_lines.size() + 1));
        if (PerfectStreakLine* line = go ? go->GetComponent<PerfectStreakLine>() : nullptr) {
            line->SetupLine(previous, milestone.IntValue);
            _lines.emplace_back(line);
        }
        // The balloon shows the reward's smallest amounts.
        GameItemList items;
        for (const GameItemGen& gen : milestone.ItemGens)
            items.push_back(std::make_shared<GameItem>(gen.ItemType, gen.IntValueGen.MinValue()));
        node(milestone.IntValue, false, true, items);
        previous = milestone.IntValue;
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
}
