#pragma once
// Writes 8-bit RGBA PNG files with zlib at a fast level, one row at a time
// from the caller's pixels, so a screenshot needs no copy of the frame.
// Bands of rows are compressed on up to kMaxThreads threads at once.
#include <cstdint>
#include <filesystem>
#include <functional>

namespace eng {

class PngWriter {
public:
    static constexpr int kMaxThreads = 4;
    // `row(y, out)` fills `out` with row y as width*4 bytes R, G, B, A. It is
    // called from several threads at once (for different rows), and for some
    // rows twice.
    using RowSource = std::function<void(int y, uint8_t* out)>;
    // False (logged) when the file cannot be written.
    static bool Write(const std::filesystem::path& path, int width, int height, const RowSource& row);
};

} // namespace eng
