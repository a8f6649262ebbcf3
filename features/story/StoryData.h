#pragma once
// One story: its id (the key of the stored record), the town stars it needs
// and its level template. The template lists them as {"StoryId",
// "StarReq", "LevelPrefab": a template name under assets/levels/}.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Json.h"

class LevelTemplate;

class StoryData {
public:
    std::string StoryId;
    int32_t StarReq = 0;
    std::shared_ptr<const LevelTemplate> LevelPrefab;
};

// A story as the template gives it, before its level is loaded.
struct StoryEntry {
    std::string StoryId;
    int32_t StarReq = 0;
    std::string LevelPrefab;
    void Read(eng::JsonReader& r) {
        r.Read("StoryId", StoryId);
        r.Read("StarReq", StarReq);
        r.Read("LevelPrefab", LevelPrefab);
    }
};

enum class StoryItemState : int32_t { Locked = 10, Unlocked = 20, Completed = 30 };
