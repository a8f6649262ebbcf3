#pragma once
// The town's look: the layers its 3D parts are drawn on, and the pictures
// drawn by assets/sprites/town/make_town_art.py, as sprites ready for
// images. The interface palette is the kit's (KitArt).
//
// A town is painted back to front triangle by triangle, so large flat parts
// would cover the small solids standing on them. Each kind gets a layer of
// its own and a camera of its own drawing it, in this order: the backdrop
// picture, the ground, the flat parts lying on it (roads, lots), then the
// solids (buildings, trees, props) with the icons over them.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace TownArt {

// ---- layers ----
inline constexpr int kLayerSolid = 8;
inline constexpr int kLayerFlat = 9;
inline constexpr int kLayerGround = 10;
inline constexpr int kLayerBackdrop = 11;
inline constexpr int kTownLayersMask = (1 << kLayerSolid) | (1 << kLayerFlat) | (1 << kLayerGround) | (1 << kLayerBackdrop);

// ---- colours of the 3D parts the views switch ----
// A lot that cannot be built yet is greyed; an open one shows fresh soil.
inline constexpr eng::Color kLotActive = eng::Color::Hex(0xD9B37A);
inline constexpr eng::Color kLotInactive = eng::Color::Hex(0xA9A59C);

// ---- pictures ----
inline eng::Sprite Picture(const std::string& name, eng::Vec2 size, float border = 0) {
    return {"sprites/town/" + name, size, {border, border, border, border}, 100};
}
inline eng::Sprite BuildBadge() { return Picture("build_badge.png", {128, 128}); }
inline eng::Sprite LockBadge() { return Picture("lock_badge.png", {128, 128}); }
inline eng::Sprite UpgradeArrow() { return Picture("upgrade_arrow.png", {128, 128}); }
inline eng::Sprite Star() { return Picture("star.png", {96, 96}); }
inline eng::Sprite Book() { return Picture("book.png", {128, 128}); }
inline eng::Sprite Arrow() { return Picture("arrow.png", {96, 96}); }
inline eng::Sprite Close() { return Picture("close.png", {96, 96}); }
inline eng::Sprite AddPerson() { return Picture("add_person.png", {128, 128}); }
inline eng::Sprite Video() { return Picture("video.png", {96, 96}); }
inline eng::Sprite SlotMale() { return Picture("slot_male.png", {128, 160}); }
inline eng::Sprite SlotFemale() { return Picture("slot_female.png", {128, 160}); }
inline eng::Sprite SlotAny() { return Picture("slot_any.png", {128, 160}); }
inline eng::Sprite SlotRing() { return Picture("slot_ring.png", {160, 160}); }
inline eng::Sprite DashedFrame() { return Picture("dashed_frame.png", {96, 96}, 30); }
inline eng::Sprite BalloonArrow() { return Picture("balloon_arrow.png", {96, 48}); }
inline eng::Sprite Badge() { return Picture("complete_badge.png", {512, 256}); }
inline eng::Sprite Shine() { return Picture("shine.png", {256, 256}); }
inline eng::Sprite Rays() { return Picture("ray.png", {512, 512}); }
inline eng::Sprite Sky(const std::string& texture) { return {texture, {540, 960}, {}, 100}; }

} // namespace TownArt
