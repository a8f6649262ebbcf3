#pragma once
// A small burst of flat-coloured cubes thrown out of the object's position,
// slowing, falling a little and shrinking to nothing: the dust puff of a
// build and the fireworks of a complete town. The pieces are children of
// the object and go when their flight ends. Draws come from its own random
// source, so an effect never shifts the game's random sequence.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "town/TownArt.h"

class TownBurst : public eng::Component {
public:
    int Count = 10;
    float Speed = 6;       // world units per second at the start
    float Duration = 0.6f;  // of a piece's flight
    float PieceSize = 0.45f;
    float Gravity = 4;     // world units per second squared, down
    // Pieces leave upwards and sideways only (a puff on the ground), or in
    // every direction (a firework in the air).
    bool Upward = true;
    std::vector<eng::Color> Colors{eng::Color::Hex(0xF4EFE6)};
    int Layer = TownArt::kLayerSolid;
    bool PlayOnStart = false;
    uint64_t Seed = 1;

    void Play();
    // Pieces in flight.
    int LivePieces() const;

protected:
    void Start() override;

private:
    eng::Random random_{1};
    bool seeded_ = false;
};
