#pragma once
// A stand-in for the game's busiest screen, built from engine parts only: a
// top bar with a level title and a coin counter, a grid of 8 x 6 person cards
// (a sliced panel, a distance-field portrait, a name and an occupation each,
// two cards turned over) and a bottom bar with a radial timer and buttons.
namespace bench {

inline constexpr const char* kCardGridScene = "BenchCardGrid";
void RegisterCardGridScene();

} // namespace bench
