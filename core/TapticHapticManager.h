#pragma once
// A silent haptic manager: the base's behaviour throughout.
#include "core/BaseHapticManager.h"

class TapticHapticManager : public BaseHapticManager {};
