#pragma once
// The parts of play that the level's end brings, as the gameplay manager
// includes them.
#include "gameplay/WitnessManager.h"
