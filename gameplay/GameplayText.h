#pragma once
// Fills the numbered places ("{0}", "{1}", ...) of a localised format; places
// without an argument stay as they are.
#include <initializer_list>
#include <string>

namespace GameplayText {

inline std::string Format(std::string format, std::initializer_list<std::string> args) {
    size_t i = 0;
    for (const std::string& arg : args) {
        const std::string token = "{" + std::to_string(i++) + "}";
        for (size_t at = format.find(token); at != std::string::npos; at = format.find(token, at + arg.size()))
            format.replace(at, token.size(), arg);
    }
    return format;
}

} // namespace GameplayText
