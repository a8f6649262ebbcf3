#pragma once
// UTF-8 decoding and encoding for the text helpers. Malformed bytes decode as
// U+FFFD one byte at a time, so a broken text never stops a scan.
#include <string>
#include <string_view>
#include <vector>

namespace utf8 {

std::vector<char32_t> Decode(std::string_view text);
void Append(std::string& out, char32_t cp);

} // namespace utf8
