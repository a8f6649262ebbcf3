#pragma once
// The advert facade. Only its start and its fake-advert switch are here yet;
// showing adverts comes with the advert network bridge.
namespace Brelith::IAA {

inline constexpr const char* Tag = "[BR.IAA]";

// Fake adverts drawn by the debug canvas instead of the network's; off at start.
bool IsDebugging();
void EnableDebugging();
void DisableDebugging();

// Called once by the debugging host's start. The fake adverts exist only when
// the switch is already on, which no start of this build does.
void Init();

// Forgets the switch, as a new process would.
void Reset();

} // namespace Brelith::IAA
