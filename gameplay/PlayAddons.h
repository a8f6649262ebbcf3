#pragma once
// The level add-ons of play, registered with the level templates' add-on
// types. Each registers itself when its code is in the program; the main
// mode's content calls this as well, so that every program that plays
// levels knows all of them.
namespace PlayAddons {

void Register();

} // namespace PlayAddons
