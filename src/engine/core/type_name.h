#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// A class's name as it is written, without its namespaces: "ShopViewController".
std::string TypeName(const std::type_info& type);

}  // namespace engine
