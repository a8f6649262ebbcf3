// The shipped level templates name the game's add-ons (the card tutorials of
// the first levels): the clue test scene shows those templates, so this binary
// knows the add-on types the game registers.
#include "gameplay/PlayAddons.h"

namespace {

const bool registered = [] {
    PlayAddons::Register();
    return true;
}();

} // namespace
