#pragma once
// A translatable text: a localisation key plus the text shown when no
// translation exists.
#include <functional>
#include <string>

#include "engine/core/Json.h"

class BaseL10NManager;

struct L10NString {
    std::string Key;
    std::string Value;

    L10NString() = default;
    L10NString(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}

    std::string LocalizedValue() const;
    bool IsEmpty() const { return Key.empty() && Value.empty(); }

    // Template form: {"Key": "...", "Value": "..."}.
    void Read(eng::JsonReader& r) {
        r.Read("Key", Key);
        r.Read("Value", Value);
    }

    // How texts find the game manager's language manager; the game manager
    // installs this. Null (or no lookup) means no game manager.
    static void SetManagerLookup(std::function<BaseL10NManager*()> lookup);
};
