#pragma once
// Checks of the authoring tool over a level's texts.
#include <map>
#include <string>

#include "core/L10NString.h"

class LevelExtensions {
public:
    // When the localisation package has no translation of the text's key in
    // the current language and a map is given, the map's entry for the key
    // becomes the text's default value.
    static void Check(const L10NString& text, std::map<std::string, std::string>* missing);
    static bool CanLocalize(const std::string& key);
};
