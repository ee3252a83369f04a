// Loads all the assets of the given packages with the game's own loaders, and fails if any is faulty.

#include <fmt/format.h>

#include "battle/view/required_parts.h"
#include "config/item_references.h"
#include "config/packaged_tables.h"
#include "config/tables.h"
#include "engine/assets/content_check.h"
#include "engine/assets/package.h"

namespace {

// The packer writes the language table whenever there are tables at all, so its absence means a package
// without them, such as the built-in one checked alone.
constexpr const char* kAnyTable = "Tables/local_tblanguage";

// Builds the design tables as the game does at start-up, so that a table that would stop the game stops the
// build instead, and so does an item that a row grants or asks for and that the item table lacks, or a
// monster or piece whose template lacks a part that the battle uses. What the rows must hold beyond that is
// for the table tests.
std::vector<std::string> CheckTables() {
  if (!engine::Assets().Contains(kAnyTable)) return {};
  try {
    const cfg::Tables tables(&cfg::ReadPackagedTable);
    std::vector<std::string> faults = cfg::FindUnknownItems(tables);
    for (std::string& fault : tarnwick::FindTemplatesMissingParts(tables)) faults.push_back(std::move(fault));
    return faults;
  } catch (const std::exception& error) {
    return {error.what()};
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    engine::Runtime runtime;
    for (int i = 1; i < argc; ++i) engine::Assets().Mount(std::make_shared<engine::Package>(argv[i]));
    std::vector<std::string> faults = engine::CheckContent();
    for (std::string& fault : CheckTables()) faults.push_back(std::move(fault));
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
