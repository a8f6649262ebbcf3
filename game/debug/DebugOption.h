#pragma once
// One entry of the debug console: a number, a switch, a choice or an action
// button, under a category and shown under its display name. The functions
// look up the live value each time the console shows or changes it; they
// capture nothing, so an option never outlives what it touches.
#include <string>
#include <utility>
#include <vector>

struct DebugOption {
    enum class Kind { Number, Switch, Choice, Action };

    std::string category;
    std::string name;
    std::string displayName;  // empty: the name
    Kind kind = Kind::Action;

    float (*getNumber)() = nullptr;
    void (*setNumber)(float) = nullptr;
    bool (*getSwitch)() = nullptr;
    void (*setSwitch)(bool) = nullptr;
    std::vector<std::pair<std::string, int>> choices;  // label, value
    int (*getChoice)() = nullptr;
    void (*setChoice)(int) = nullptr;
    void (*action)() = nullptr;

    const std::string& Label() const { return displayName.empty() ? name : displayName; }
};
