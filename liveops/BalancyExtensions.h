#pragma once
// Puts a configured image on screen: the picture of a configuration image id
// into an Image, once it has loaded.
#include <string>

#include "engine/core/Delegate.h"
#include "engine/ui/Image.h"

class BalancyService;

namespace BalancyExtensions {

// Needs the bridge registered with sprite configurations and the image; the
// image is switched on and shows the picture when it arrives, unless it was
// destroyed meanwhile. Otherwise the image keeps what it showed.
void LoadAndSetSprite(const std::string& vaviObjectId, eng::Image* image);
void LoadSprite(BalancyService& balancyManager, const std::string& id, eng::Delegate<void(const eng::Sprite&)> onLoaded);

} // namespace BalancyExtensions
