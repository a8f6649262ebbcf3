#pragma once
// Writes 8-bit RGBA PNG files with zlib at a fast level, one row at a time
// from the caller's pixels, so a screenshot needs no copy of the frame.
#include <cstdint>
#include <filesystem>
#include <functional>

namespace eng {

class PngWriter {
public:
    // `row(y, out)` fills `out` with row y as width*4 bytes R, G, B, A.
    using RowSource = std::function<void(int y, uint8_t* out)>;
    // False (logged) when the file cannot be written.
    static bool Write(const std::filesystem::path& path, int width, int height, const RowSource& row);
};

} // namespace eng
