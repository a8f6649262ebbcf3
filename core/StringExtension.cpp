/*
 * Turns raw text into words, numbers, JSON values and unescaped strings, scanning by bytes and
 * encoding UTF-8 only where a code point has to be written. Malformed input yields a fallback that
 * depends on the helper: the input itself, an empty value, 0 or -1. The public helpers keep no
 * state between calls and do not call one another; HexValue serves both GetUnicodeString and
 * Unescape.
 */
#include "core/StringExtension.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

#include "core/Utf8.h"
#include "engine/core/Log.h"

namespace {

// Callers test for -1 before relying on the digit, since a cast to unsigned would turn it into a
// huge number.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Bytes from 0x80 up belong to multi-byte UTF-8 characters; counting them as word characters makes
// Unescape keep a backslash that stands before one.
bool IsWordChar(unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; }

} // namespace

std::vector<std::string> StringExtension::ExtractUniqueVarWords(std::string_view text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '{') {
            ++i;
            continue;
        }
        size_t close = text.find('}', i + 1);
        // With no closing brace left, no later opening brace can match either, so the scan ends.
        if (close == std::string_view::npos) break;
        if (close == i + 1) {  // "{}" holds nothing
            ++i;
            continue;
        }
        // The match runs to the nearest closing brace, so "{a{b}" is one word with the inner brace
        // included.
        std::string word(text.substr(i, close - i + 1));
        if (std::find(out.begin(), out.end(), word) == out.end()) out.push_back(std::move(word));
        i = close + 1;
    }
    return out;
}

std::string StringExtension::RemoveVarWords(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('{', i);
        // A missing opening brace passes npos on, so one test covers both missing braces and the
        // tail is copied as it stands: "a{b}c{d" gives "ac{d".
        size_t close = open == std::string_view::npos ? open : text.find('}', open + 1);
        if (close == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, open - i));
        i = close + 1;
    }
    return out;
}

int StringExtension::ExtractNumber(std::string_view text) {
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    auto first = std::find_if(text.begin(), text.end(), isDigit);
    if (first == text.end()) return -1;
    auto last = std::find_if_not(first, text.end(), isDigit);
    int value = 0;
    // The end pointer is computed from first because last may be the end iterator, which must not
    // be dereferenced. "Level12b3" gives 12, and "-5" gives 5 since the sign is not a digit.
    auto [ptr, ec] = std::from_chars(&*first, &*first + (last - first), value);
    if (ec != std::errc() || ptr != &*first + (last - first)) return -1;
    return value;
}

std::string StringExtension::GetSubstringAfterLastChar(std::string_view text, char c) {
    size_t pos = text.rfind(c);
    // A missing c returns the whole text, while a c in last place returns an empty string.
    if (pos == std::string_view::npos) return std::string(text);
    return std::string(text.substr(pos + 1));
}

std::string StringExtension::GetSubstringBetween(std::string_view text, std::string_view open, std::string_view close) {
    size_t a = text.find(open);
    // This search also starts at the beginning, so an early close wins: "]a[b]" with "[" and "]"
    // gives an empty string, as do identical delimiters.
    size_t b = text.find(close);
    if (a == std::string_view::npos || b == std::string_view::npos) return std::string();
    size_t start = a + open.size();
    if (b < start) return std::string();
    return std::string(text.substr(start, b - start));
}

std::string StringExtension::GetUnicodeString(std::string_view hex) {
    // Eight hexadecimal digits fill exactly 32 bits, so the sum below cannot overflow.
    if (hex.empty() || hex.size() > 8) return std::string(hex);
    uint32_t cp = 0;
    for (char c : hex) {
        int v = HexValue(c);
        if (v < 0) return std::string(hex);
        cp = cp * 16 + static_cast<uint32_t>(v);
    }
    // Surrogates and values past the Unicode range are not encodable characters, so "D83D" comes
    // back unchanged.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::string(hex);
    std::string out;
    utf8::Append(out, cp);
    return out;
}

int StringExtension::ParseInt(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars accepts a leading minus but no plus, so the plus is stripped here; the inner test
    // keeps "+-5" from being read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return 0;
    }
    if (text.empty()) return 0;
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover characters reject the whole text, so "12abc" and "1.5" both give 0.
    if (ec != std::errc() || ptr != text.data() + text.size()) return 0;
    return value;
}

eng::Json StringExtension::ToJSONObject(std::string_view text) {
    if (text.empty()) return eng::Json::object();
    auto j = eng::ParseJson(text, "[StringExtension] ToJSONObject");
    if (!j || !j->is_object()) return eng::Json::object();
    return std::move(*j);
}

eng::Json StringExtension::ToJSONArray(std::string_view text) {
    if (text.empty()) return eng::Json::array();
    auto j = eng::ParseJson(text, "[StringExtension] ToJSONArray");
    if (!j || !j->is_array()) return eng::Json::array();
    return std::move(*j);
}

// Each escape sets used to the number of input bytes it took, so the loop resumes right after it.
// A rejected escape keeps two characters and leaves used at 2, so whatever follows is scanned
// afresh.
std::string StringExtension::Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool warned = false;
    auto keep = [&](size_t from, size_t count) {
        out.append(text.substr(from, count));
        if (!warned) {
            eng::Log::Warning("[StringExtension] unknown escape \"" + std::string(text.substr(from, count)) +
                              "\" kept as written");
            warned = true;
        }
    };
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c != '\\') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 >= text.size()) {
            keep(i, 1);
            break;
        }
        char e = text[i + 1];
        size_t used = 2;
        switch (e) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'a': out += '\a'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'v': out += '\v'; break;
            case 'e': out += '\x1B'; break;
            case 'x':
            case 'u': {
                size_t digits = e == 'x' ? 2 : 4;
                uint32_t cp = 0;
                bool ok = i + 2 + digits <= text.size();
                for (size_t k = 0; ok && k < digits; ++k) {
                    int v = HexValue(text[i + 2 + k]);
                    ok = v >= 0;
                    cp = cp * 16 + static_cast<uint32_t>(std::max(v, 0));
                }
                if (!ok) {
                    keep(i, 2);
                    break;
                }
                utf8::Append(out, cp);
                used = 2 + digits;
                break;
            }
            case 'c': {
                char l = i + 2 < text.size() ? text[i + 2] : '\0';
                if (!std::isalpha(static_cast<unsigned char>(l))) {
                    keep(i, 2);
                    break;
                }
                // '@' sits just below 'A' in ASCII, so "\cJ" gives 74 - 64 = 10, a newline.
                out += static_cast<char>(std::toupper(static_cast<unsigned char>(l)) - '@');
                used = 3;
                break;
            }
            default:
                if (e >= '0' && e <= '7') {
                    // Up to three octal digits.
                    uint32_t v = 0;
                    size_t n = 0;
                    while (n < 3 && i + 1 + n < text.size() && text[i + 1 + n] >= '0' && text[i + 1 + n] <= '7') {
                        v = v * 8 + static_cast<uint32_t>(text[i + 1 + n] - '0');
                        ++n;
                    }
                    // Three digits can exceed a byte: "\777" is 511, which the mask cuts to 255.
                    utf8::Append(out, v & 0xFF);
                    // The first digit is e itself, so the length is the backslash plus n digits.
                    used = 1 + n;
                } else if (!IsWordChar(static_cast<unsigned char>(e))) {
                    out += e;
                } else {
                    keep(i, 2);
                }
                break;
        }
        i += used;
    }
    return out;
}
