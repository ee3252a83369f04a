#pragma once

#include <vector>

namespace bench {

// Every weapon, a second gun, the matrix and a toolbox.
inline const std::vector<int> kEveryWeapon = {110703, 110903, 111303, 111003, 110003, 110203,
                                              110303, 110603, 110803, 110403, 110103, 110004};

// Keeps the car alive and the crowd in front of it that large, however many die. `healthFactor` multiplies a
// newcomer's health.
void TopUpCrowd(int monsters, float healthFactor);

}  // namespace bench
