#pragma once
// gzip for request bodies and replies (zlib).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Brelith::Gzip {

// A gzip stream of the bytes at zlib's default ("optimal") level.
std::string Compress(std::string_view bytes);

struct Inflated {
    std::string bytes;
    // Set when the stream is broken or truncated, or inflates past the limit.
    std::optional<std::string> error;
};
// Inflates a gzip stream (members one after another included), 4096 bytes
// at a time, stopping with an error past `maxBytes` of output.
Inflated Decompress(std::string_view gzip, size_t maxBytes);

} // namespace Brelith::Gzip
