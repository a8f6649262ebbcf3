#pragma once
// Pictures made while the program runs (downloaded, decoded), put where
// sprites find them: a sprite whose path is a name given here draws these
// pixels. Names start with "runtime/"; a name is never given twice, so a
// renderer's cached texture of it stays right. Removing a picture lets every
// renderer drop its texture the next time it looks one up. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/PixelImage.h"

namespace eng {

class RuntimePictures {
public:
    static constexpr std::string_view Prefix = "runtime/";
    // A new name ("runtime/<stem>-<n>") under which the picture is found.
    static std::string Add(std::string_view stem, PixelImage image);
    static void Remove(const std::string& name);
    // Null when there is no such picture (never made, or removed).
    static const PixelImage* Find(std::string_view name);
    // Counts removals, so a cache knows when to look for stale entries.
    static uint64_t Removals();
    static size_t Count();
};

} // namespace eng
