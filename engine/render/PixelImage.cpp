/*
 * Keeps packed RGBA pixels in CPU memory and moves them between image files, encoded bytes and
 * per-pixel access. LoadPng and Decode both end in FromSurface, which takes over the surface
 * SDL_image produced and copies it into a PixelImage. Decode first reads the size and format from
 * the header with ReadHeader, compares that with the caller's limit, and only then runs the
 * decoder. SavePng hands rows to PngWriter one at a time.
 */
#include "engine/render/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/PngWriter.h"

namespace eng {

// Rounds to the nearest step instead of truncating: 0.5 gives 127.5 and is stored as 128. The
// clamp comes first so that the narrowing to a byte cannot wrap.
Rgba8 Rgba8::From(Color c) {
    auto q = [](float v) { return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.f)); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

// Negative sides count as 0. The buffer size is taken from the clamped members, which works
// because width_ and height_ are declared before pixels_ and so are initialised first.
PixelImage::PixelImage(int width, int height, Rgba8 fill)
    : width_(std::max(0, width)), height_(std::max(0, height)), pixels_(static_cast<size_t>(width_) * height_ * 4) {
    for (size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], &fill, 4);
}

// Outside the image this reads as transparent black. Inside, the offset is in bytes: at width 10,
// pixel (3, 2) starts at (2 * 10 + 3) * 4 = 92.
Rgba8 PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void PixelImage::Set(int x, int y, Rgba8 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

namespace {

// Copies a loaded surface into RGBA pixels; frees the surface.
std::optional<PixelImage> FromSurface(SDL_Surface* loaded, const std::string& what, std::string* error) {
    // RGBA32 names a byte order, not a word layout, so the bytes come out R, G, B, A on any
    // processor.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = "cannot convert " + what + ": " + SDL_GetError();
        return std::nullopt;
    }
    PixelImage img(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may include padding, while the image's rows are
    // packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(img.data() + static_cast<size_t>(y) * img.pitch(),
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, img.pitch());
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

// Each byte is widened to unsigned before its shift; as a promoted int, a high byte of 128 or more
// would run into the sign bit.
uint32_t Big32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
uint32_t Big16(const unsigned char* p) { return (uint32_t{p[0]} << 8) | p[1]; }

struct Header {
    const char* type = nullptr;  // SDL_image's name of the format
    uint32_t width = 0, height = 0;
};

// The format and size a PNG or JPEG file says it has, from its header alone.
std::optional<Header> ReadHeader(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes cover the signature (8), the chunk's length and type (4 each), and the width and
    // height (4 each).
    if (n >= 24 && std::memcmp(p, kPng, 8) == 0 && std::memcmp(p + 12, "IHDR", 4) == 0)
        return Header{"PNG", Big32(p + 16), Big32(p + 20)};
    if (n >= 4 && p[0] == 0xff && p[1] == 0xd8) {
        // Walk the segments to the first start-of-frame, which holds the size.
        size_t i = 2;
        while (i + 4 <= n) {
            if (p[i] != 0xff) return std::nullopt;
            unsigned char m = p[i + 1];
            // Extra 0xff bytes may pad the space before a marker, so step one byte and look again.
            if (m == 0xff) { ++i; continue; }
            // These markers stand alone, with no length field after them.
            if (m == 0x01 || (m >= 0xd0 && m <= 0xd7)) { i += 2; continue; }
            uint32_t len = Big16(p + i + 2);
            if (len < 2) return std::nullopt;
            // C4, C8 and CC lie in the start-of-frame range but mark other things.
            bool frame = m >= 0xc0 && m <= 0xcf && m != 0xc4 && m != 0xc8 && m != 0xcc;
            if (frame) {
                // A frame holds marker (2), length (2), precision (1), height (2), width (2): nine
                // bytes, with height before width.
                if (i + 9 > n) return std::nullopt;
                return Header{"JPG", Big16(p + i + 7), Big16(p + i + 5)};
            }
            // The length counts its own two bytes but not the marker: a segment at 2 with length
            // 16 leads to 20.
            i += 2 + len;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<PixelImage> PixelImage::LoadPng(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) {
        Log::Warning("[PixelImage] cannot read " + path.string() + ": " + IMG_GetError());
        return std::nullopt;
    }
    std::string error;
    auto img = FromSurface(loaded, path.string(), &error);
    if (!img) Log::Warning("[PixelImage] " + error);
    return img;
}

std::optional<PixelImage> PixelImage::Decode(std::string_view bytes, int64_t maxPixels, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<PixelImage> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::optional<Header> h = ReadHeader(bytes);
    if (!h) return fail("not a PNG or JPEG picture");
    if (h->width == 0 || h->height == 0 || static_cast<int64_t>(h->width) * h->height > maxPixels)
        return fail("picture of " + std::to_string(h->width) + "x" + std::to_string(h->height) +
                    " pixels refused (at most " + std::to_string(maxPixels) + ")");
    // SDL takes the size of a memory block as an int.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return fail("picture file too large");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return fail(std::string("cannot read the picture: ") + SDL_GetError());
    // The 1 makes SDL_image close `rw` whether or not decoding succeeds, so no path here frees it.
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, h->type);
    if (!loaded) return fail(std::string("cannot decode the picture: ") + IMG_GetError());
    // The decoder's own size wins over the header's, but is held to the same cap.
    if (static_cast<int64_t>(loaded->w) * loaded->h > maxPixels) {
        SDL_FreeSurface(loaded);
        return fail("picture larger than its header says");
    }
    return FromSurface(loaded, "the picture", error);
}

bool PixelImage::SavePng(const std::filesystem::path& path) const {
    if (empty()) return false;
    // The callback runs on several threads at once, which works because it only reads the pixels;
    // they must not change until Write returns.
    return PngWriter::Write(path, width_, height_, [&](int y, uint8_t* out) {
        std::memcpy(out, data() + static_cast<size_t>(y) * pitch(), static_cast<size_t>(pitch()));
    });
}

} // namespace eng
