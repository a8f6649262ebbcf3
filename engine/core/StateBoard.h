#pragma once
// Named values that game code publishes for the automation driver's dump
// (the level number, the current page, ...). Per engine; cleared with it.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"

namespace eng {

class StateBoard : public EngineService {
public:
    explicit StateBoard(Engine&) {}
    static void Set(const std::string& key, Json value);
    static void Remove(const std::string& key);
    static Json All();

private:
    Json values_ = Json::object();
};

} // namespace eng
