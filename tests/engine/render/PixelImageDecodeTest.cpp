/*
 * Writes a small picture through a temporary file, reads the encoded bytes back and decodes them
 * from memory. One test checks the pixel cap from both sides in both formats; the other checks
 * which error each kind of bad input gives.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "engine/render/PixelImage.h"

namespace {

using eng::PixelImage;

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A 6x4 picture's bytes as PNG or JPEG.
std::string Encoded(bool jpeg) {
    PixelImage img(6, 4, {0, 0, 255, 255});
    // The process id keeps test processes running at the same time from overwriting each other's
    // file.
    auto path = std::filesystem::temp_directory_path() /
                ("casetown-decode-" + std::to_string(::getpid()) + (jpeg ? ".jpg" : ".png"));
    if (jpeg) {
        // The surface borrows the image's pixels without copying them, so img must outlive it.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(img.data(), img.width(), img.height(), 32, img.pitch(),
                                                            SDL_PIXELFORMAT_RGBA32);
        EXPECT_EQ(IMG_SaveJPG(s, path.string().c_str(), 90), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    } else {
        EXPECT_TRUE(img.SavePng(path));
    }
    std::string bytes = ReadFile(path);
    std::filesystem::remove(path);
    return bytes;
}

TEST(PixelImageDecodeTest, DecodesPngAndJpegWithinThePixelCap) {
    for (bool jpeg : {false, true}) {
        std::string bytes = Encoded(jpeg);
        std::string error;
        // 6 x 4 is 24 pixels, so a cap of 24 just admits the picture.
        auto img = PixelImage::Decode(bytes, 24, &error);
        ASSERT_TRUE(img) << error;
        EXPECT_EQ(img->width(), 6);
        EXPECT_EQ(img->height(), 4);
        // JPEG is lossy, so blue is only required to stay near 255.
        EXPECT_GT(img->At(3, 2).b, 200);

        // One pixel over the cap: refused from the header, before decoding.
        EXPECT_FALSE(PixelImage::Decode(bytes, 23, &error));
        EXPECT_EQ(error, "picture of 6x4 pixels refused (at most 23)") << (jpeg ? "jpeg" : "png");
    }
}

TEST(PixelImageDecodeTest, RefusesOtherFormatsAndBrokenFiles) {
    std::string png = Encoded(false);
    struct Case {
        std::string name, bytes, error;
    };
    // Forty bytes keep the PNG signature and size header, 33 bytes together, so the cut file fails
    // later, in decoding.
    const std::vector<Case> cases = {
        {"empty", "", "not a PNG or JPEG picture"},
        {"text", "GIF89a....", "not a PNG or JPEG picture"},
        {"cut png", png.substr(0, 40), "cannot decode the picture: "},
        {"jpeg without a frame", std::string("\xff\xd8\xff\xd9", 4), "not a PNG or JPEG picture"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(PixelImage::Decode(c.bytes, 1 << 20, &error)) << c.name;
        // Only the start is compared, as the decoding error carries further detail after its
        // colon.
        EXPECT_TRUE(error.starts_with(c.error)) << c.name << ": " << error;
    }
}

} // namespace
