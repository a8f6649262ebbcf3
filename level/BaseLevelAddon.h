#pragma once
// The base of the small behaviours a level template carries. The level calls
// every add-on's hooks in list order; an add-on may refuse a tap on a closed
// slot or a switch of the tap mode, and the first refusal ends the asking.
// OnGameplayAndLevelCreated is an add-on's start: until it has run no other
// hook is called.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"

class GameplayManager;
class Level;
class SlotMono;

class BaseLevelAddon : public eng::Component {
public:
    virtual void OnGameplayAndLevelCreated(eng::Ref<GameplayManager> gpManager, Level* level);
    virtual void OnLevelIntroStart() {}
    virtual void OnLevelIntroEnd() {}
    virtual bool CanSelectSlot(SlotMono* /*slot*/) { return true; }
    virtual void OnSlotOpenStart(SlotMono* /*slot*/) {}
    virtual void OnSlotOpenEnd(SlotMono* /*slot*/) {}
    virtual bool CanSwitchOpenMode(bool /*isOpenMode*/) { return true; }
    virtual void OnOpenModeSwitched(bool /*isOpenMode*/) {}

    // The add-on's values from its entry in the level template.
    virtual void ReadValues(eng::JsonReader& /*values*/) {}

protected:
    eng::Ref<GameplayManager> _gpManager;
    eng::Ref<Level> _level;
};

// Add-on types a level template may name in its "_levelAddons" entries.
class LevelAddonTypes {
public:
    using Factory = BaseLevelAddon* (*)(eng::GameObject& levelObject);

    template <class T>
    static void Register(std::string name) {
        Add(std::move(name), [](eng::GameObject& g) -> BaseLevelAddon* { return g.AddComponent<T>(); });
    }
    // Null for a type nobody registered.
    static Factory Find(std::string_view name);

private:
    static void Add(std::string name, Factory factory);
};
