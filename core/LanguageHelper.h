#pragma once
#include <string>

#include "core/SystemLanguage.h"

class LanguageHelper {
public:
    // The code handed to the localisation package and the live-operations
    // client. The game ships one language there, so every language maps to it.
    static std::string To2LetterISOCode(SystemLanguage language);
};
