/*
 * Adds a job for each YAML file that no earlier step took; the jobs share ownership of one
 * library, which outlives this function through them.
 */
#include "pack/document_library.h"
#include "pack/plan.h"
#include "pack/steps.h"

namespace pack {

void PlanDocuments(Plan& plan) {
  const auto library = std::make_shared<DocumentLibrary>(plan.Roots());
  for (const Source& source : plan.Take("", ".yaml")) {
    const std::string path =
        source.AssetPath() + (source.path.starts_with("Skeleton/") ? "_SkeletonData" : "");
    plan.Add({.make = [=] { return std::vector<Asset>{{path, library->Compose(source.file).dump()}}; }});
  }
}

}  // namespace pack
