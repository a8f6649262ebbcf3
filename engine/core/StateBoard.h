#pragma once
// Named values that game code publishes for the automation driver's dump
// (the level number, the current page, ...). Per engine; cleared with it.
// An entry lives as long as its publisher: once that object is destroyed
// (most often because its scene unloaded) the entry is gone from the board,
// so the board never shows a scene that is no longer there.
#include <map>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"

namespace eng {

class StateBoard : public EngineService {
public:
    explicit StateBoard(Engine&) {}
    // `publisher` is the object the value describes (eng::Unbound: an entry
    // that stays until removed). A later Set of the key replaces both.
    static void Set(Owner publisher, const std::string& key, Json value);
    static void Remove(const std::string& key);
    // The entries whose publishers live, in the order first published.
    static Json All();

private:
    void DropOrphans();

    Json values_ = Json::object();
    std::map<std::string, Owner> publishers_;
};

} // namespace eng
