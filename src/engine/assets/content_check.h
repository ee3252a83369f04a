#pragma once

#include <string>
#include <vector>

namespace engine {

// Loads every mounted asset with the class registered for its folder (REGISTER_ASSET), and returns a message
// for each that fails or logs an error.
std::vector<std::string> CheckContent();

}  // namespace engine
