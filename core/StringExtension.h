#pragma once
// Text helpers: clue variables, numbers inside names, substrings, escapes and
// JSON texts.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

class StringExtension {
public:
    // Distinct "{...}" parts (at least one character inside), braces kept, in
    // order of first appearance.
    static std::vector<std::string> ExtractUniqueVarWords(std::string_view text);
    // The text with every "{...}" part removed (shortest match, "{}" included).
    static std::string RemoveVarWords(std::string_view text);
    // The first run of decimal digits; -1 when none or it does not fit 32 bits.
    static int ExtractNumber(std::string_view text);
    static std::string GetSubstringAfterLastChar(std::string_view text, char c);
    // Between the first `open` and the first `close`; empty when either is
    // missing or that close does not follow that open.
    static std::string GetSubstringBetween(std::string_view text, std::string_view open, std::string_view close);
    // The character (UTF-8) of a hexadecimal code point such as "1F600"; the
    // input itself when it names none.
    static std::string GetUnicodeString(std::string_view hex);
    // 32-bit integer with optional sign and surrounding blanks; 0 otherwise.
    static int ParseInt(std::string_view text);
    // An object (empty on an empty or broken text, or one that is not an object).
    static eng::Json ToJSONObject(std::string_view text);
    // An array (empty when the text is not one).
    static eng::Json ToJSONArray(std::string_view text);
    // Regular-expression unescaping: \n \t \r \a \b \f \v \e, \\, \xHH,
    // \uHHHH, octal \0.., \cX, and a backslash before a non-word character.
    // An escape it does not know, or a lone backslash at the end, stays as
    // written (with one warning) rather than failing the whole text.
    static std::string Unescape(std::string_view text);
};
