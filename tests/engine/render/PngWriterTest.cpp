// PNG files: what is written reads back, and a picture that cannot reach its
// file is a failure, however small.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/PixelImage.h"

namespace {

using eng::PixelImage;
namespace fs = std::filesystem;

TEST(PngWriterTest, WritesWhatReadsBackAndFailsWhereTheBytesCannotGo) {
    const fs::path dir = fs::temp_directory_path() / ("casetown-png-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    PixelImage img(3, 2, {10, 20, 30, 255});
    img.Set(2, 1, {200, 0, 0, 128});
    ASSERT_TRUE(img.SavePng(dir / "small.png"));
    auto back = PixelImage::LoadPng(dir / "small.png");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->At(0, 0).g, 20);
    EXPECT_EQ(back->At(2, 1).a, 128);

    // A picture this small fits the file's buffer: /dev/full refuses it only when it is flushed.
    for (const fs::path& file : {fs::path("/dev/full"), dir / "missing" / "x.png", dir}) {
        SCOPED_TRACE(file.string());
        eng::LogCapture log;
        EXPECT_FALSE(img.SavePng(file));
        EXPECT_EQ(log.Count("[PngWriter] cannot write " + file.string()), 1);
    }
    fs::remove_all(dir);
}

} // namespace
