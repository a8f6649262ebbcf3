// The shipped level templates name the game's add-ons (the card tutorials of
// the first levels, the rule notice of level 4): the daily pool's tests load
// those templates, so this binary knows the add-on types the game registers.
#include "gameplay/PlayAddons.h"

namespace {

const bool registered = [] {
    PlayAddons::Register();
    return true;
}();

} // namespace
