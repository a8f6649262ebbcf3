/*
 * Keeps values and their publishers under the same keys in two containers, so each change has to
 * touch both.
 */
#include "engine/core/StateBoard.h"

namespace eng {

void StateBoard::Set(Owner publisher, const std::string& key, Json value) {
    auto& board = Engine::Current().GetService<StateBoard>();
    board.values_[key] = std::move(value);
    board.publishers_.insert_or_assign(key, std::move(publisher));
}

void StateBoard::Remove(const std::string& key) {
    if (auto* b = Engine::Current().FindService<StateBoard>()) {
        b->values_.erase(key);
        b->publishers_.erase(key);
    }
}

Json StateBoard::All() {
    auto* b = Engine::Current().FindService<StateBoard>();
    if (!b) return Json::object();
    // Orphans are dropped only here, so a dead publisher's value stays stored until the board is
    // next read.
    b->DropOrphans();
    return b->values_;
}

void StateBoard::DropOrphans() {
    for (auto it = publishers_.begin(); it != publishers_.end();) {
        if (it->second.Alive()) {
            ++it;
            continue;
        }
        // The value goes first, because the key belongs to the publisher entry erased next.
        values_.erase(it->first);
        it = publishers_.erase(it);
    }
}

} // namespace eng
