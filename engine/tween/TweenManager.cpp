/*
 * Steps the live tweens of one engine from a system registered in its update stage. New nodes wait
 * in pending_, move to active_ at the start of the next Update, are advanced there, and are swept
 * out at its end once killed or taken over by a parent. The lists share ownership of the nodes,
 * and the killed flag is what marks a node as over.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenNode.h"

namespace eng {

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
    active_.reserve(static_cast<size_t>(tweenCapacity_ + sequenceCapacity_));
    engine_.AddSystem(SystemStage::Update, 0, "tween", [this] { Update(); });
}

TweenManager::~TweenManager() {
    // The system goes first because its lambda captures this manager.
    engine_.RemoveSystem("tween");
    // Nothing runs on the way out: nodes go without callbacks.
    for (auto& n : active_) n->killed = true;
    for (auto& n : pending_) n->killed = true;
}

TweenManager* TweenManager::Current() {
    Engine* e = Engine::TryCurrent();
    if (!e) {
        Log::Error("[TweenManager] no engine is running; the tween is ignored");
        return nullptr;
    }
    return &e->GetService<TweenManager>();
}

void TweenManager::SetCapacity(int tweens, int sequences) {
    if (tweens < 0 || sequences < 0) {
        Log::Warning("[TweenManager] capacity must not be negative; kept " + std::to_string(tweenCapacity_) + " tweens and " +
                     std::to_string(sequenceCapacity_) + " sequences");
        return;
    }
    tweenCapacity_ = tweens;
    sequenceCapacity_ = sequences;
    // With the defaults this is 200 + 50 = 250 slots in one list, since tweens and sequences are
    // stored together. reserve never shrinks, so lowering the numbers frees nothing.
    size_t room = static_cast<size_t>(tweens) + static_cast<size_t>(sequences);
    active_.reserve(room);
    pending_.reserve(room);
}

// Killed nodes stay in active_ until the sweep in Update, and a node that joined a sequence can
// still sit in either list, so both kinds are filtered out.
int TweenManager::ActiveCount() const {
    auto live = [](const std::shared_ptr<detail::TweenNode>& n) { return !n->killed && !n->parent; };
    return static_cast<int>(std::count_if(active_.begin(), active_.end(), live) +
                            std::count_if(pending_.begin(), pending_.end(), live));
}

void TweenManager::KillAll(bool complete) {
    // Works on a copy because Kill(true) can run a completion callback that makes a tween, and the
    // push to pending_ would invalidate the iteration. Tweens made that way are not killed.
    auto all = active_;
    all.insert(all.end(), pending_.begin(), pending_.end());
    for (auto& n : all)
        if (!n->parent) n->Kill(complete);
}

void TweenManager::Add(std::shared_ptr<detail::TweenNode> node) {
    if (node) pending_.push_back(std::move(node));
}

void TweenManager::Update() {
    const TimeState& time = engine_.GetTime();
    for (auto& n : pending_)
        if (!n->killed && !n->parent) active_.push_back(std::move(n));
    pending_.clear();
    // Tweens made by callbacks below wait in pending_ for the next update.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        // The index and this shared_ptr stay valid even if a callback calls SetCapacity and
        // active_ reallocates.
        std::shared_ptr<detail::TweenNode> node = active_[i];
        if (node->killed || node->parent || node->paused) continue;
        try {
            node->Advance(node->unscaled ? time.unscaledDeltaTime : time.deltaTime);
        } catch (...) {
            Log::Error(std::string("[TweenManager] a tween failed and was killed: ") + DescribeCurrentException());
            // The exception skipped the reset at the end of Advance.
            node->rendering = false;
            node->killed = true;
        }
    }
    std::erase_if(active_, [](const std::shared_ptr<detail::TweenNode>& n) { return n->killed || n->parent; });
}

} // namespace eng
