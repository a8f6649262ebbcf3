#include "engine/core/StateBoard.h"

namespace eng {

void StateBoard::Set(const std::string& key, Json value) {
    Engine::Current().GetService<StateBoard>().values_[key] = std::move(value);
}

void StateBoard::Remove(const std::string& key) {
    if (auto* b = Engine::Current().FindService<StateBoard>()) b->values_.erase(key);
}

Json StateBoard::All() {
    auto* b = Engine::Current().FindService<StateBoard>();
    return b ? b->values_ : Json::object();
}

} // namespace eng
