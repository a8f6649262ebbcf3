#pragma once
// GUID texts for the layer's ids: 36 characters, lower-case hexadecimal
// groups 8-4-4-4-12 joined by hyphens (version 4, random).
#include <string>

namespace Brelith {

// From the device's random source, never the engine's seeded one: every
// device would otherwise make the same id.
std::string NewGuid();

// A text that may be an identity or a key, as log lines show it: a short
// prefix and the length, never the whole value.
std::string Masked(const std::string& secret);
// `text` with every occurrence of `secret` shown Masked, for a log line that
// carries a request or a reply holding it.
std::string WithMasked(std::string text, const std::string& secret);

} // namespace Brelith
