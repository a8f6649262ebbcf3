/*
 * Answers "ZH" for every language, ignoring the argument.
 */
#include "core/LanguageHelper.h"

std::string LanguageHelper::To2LetterISOCode(SystemLanguage) { return "ZH"; }
