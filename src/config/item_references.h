#pragma once

#include <string>
#include <vector>

namespace cfg {

class Tables;

// Every reward, price and grant of the tables that names an item which the item table lacks, each as
// `table, row N, key "field": names item M, which item_tbitem lacks`. The game would take the price and give
// nothing for such an item.
std::vector<std::string> FindUnknownItems(const Tables& tables);

}  // namespace cfg
