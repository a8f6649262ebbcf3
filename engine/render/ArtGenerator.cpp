/*
 * Turns the signed distance from each pixel centre to a rounded outline into the alpha of a white
 * pixel. Circle and Ring only pick a radius of half the side and go through RoundedRect, while
 * Placeholder fills an opaque checkerboard of its own.
 */
#include "engine/render/ArtGenerator.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Distance from a pixel centre to a rounded rectangle's edge, negative inside.
float RoundedRectDistance(float px, float py, float w, float h, float r) {
    // Symmetry about the centre lets one corner stand for all four; the arc decides only where qx
    // and qy are both positive.
    float qx = std::fabs(px - w / 2) - (w / 2 - r);
    float qy = std::fabs(py - h / 2) - (h / 2 - r);
    float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

// An edge through the pixel centre gives lround(127.5) = 128; half a pixel outside gives 0, half a
// pixel inside 255.
uint8_t Coverage(float distance) {
    // One pixel wide ramp centred on the edge.
    float a = std::clamp(0.5f - distance, 0.f, 1.f);
    return static_cast<uint8_t>(std::lround(a * 255.f));
}

} // namespace

PixelImage ArtGenerator::Placeholder(int size, int cell) {
    size = std::max(1, size);
    cell = std::max(1, cell);
    PixelImage img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            img.Set(x, y, ((x / cell) + (y / cell)) % 2 == 0 ? Rgba8{255, 0, 255, 255} : Rgba8{0, 0, 0, 255});
    return img;
}

PixelImage ArtGenerator::RoundedRect(int width, int height, float radius, float border) {
    PixelImage img(std::max(1, width), std::max(1, height));
    float w = static_cast<float>(img.width()), h = static_cast<float>(img.height());
    float r = std::clamp(radius, 0.f, std::min(w, h) / 2);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            float dist = RoundedRectDistance(x + 0.5f, y + 0.5f, w, h, r);
            // Carves out the middle: with border 2, a pixel 1 deep stays at -1, while one 5 deep
            // becomes 3 and is transparent.
            if (border > 0) dist = std::max(dist, -dist - border);
            img.Set(x, y, {255, 255, 255, Coverage(dist)});
        }
    return img;
}

PixelImage ArtGenerator::Circle(int diameter) {
    diameter = std::max(1, diameter);
    return RoundedRect(diameter, diameter, diameter / 2.f);
}

PixelImage ArtGenerator::Ring(int diameter, float thickness) {
    diameter = std::max(1, diameter);
    return RoundedRect(diameter, diameter, diameter / 2.f, std::max(0.5f, thickness));
}

} // namespace eng
