/*
 * Registers WeaponHub as a component, so the engine can know it.
 */
#include "data/hubs/weapon_hub.h"

namespace tarnwick {

REGISTER_COMPONENT(WeaponHub);

}  // namespace tarnwick
