// The game's layers, by the names that templates and queries use.

#include "engine/scene/layers.h"

REGISTER_LAYER("Player", 6);
REGISTER_LAYER("Monster", 7);
REGISTER_LAYER("Sences", 8);
REGISTER_LAYER("Equip", 9);
REGISTER_LAYER("Model", 10);
REGISTER_LAYER("TBall", 11);
REGISTER_LAYER("Scenes", 12);
