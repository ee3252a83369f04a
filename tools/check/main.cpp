// Loads all the assets of the given packages with the game's own loaders, and fails if any is faulty.

#include <fmt/format.h>

#include "engine/assets/content_check.h"
#include "engine/assets/package.h"

int main(int argc, char** argv) {
  try {
    engine::Runtime runtime;
    for (int i = 1; i < argc; ++i) engine::Assets().Mount(std::make_shared<engine::Package>(argv[i]));
    const std::vector<std::string> faults = engine::CheckContent();
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
