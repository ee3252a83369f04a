/*
 * Fills one shared Plan step by step, ending with PlanCopies, whose Take names no folder and which
 * turns each source it gets into an asset with the same path and bytes.
 */
#include "pack/steps.h"

#include "pack/plan.h"

namespace pack {
namespace {

void SkipUnpacked(Plan& plan) {
  for (const char* folder : {"Art/", "Builtin/", "Styles/"}) plan.Take(folder);
  plan.Take("", ".md");
}

void PlanCopies(Plan& plan) {
  for (const Source& source : plan.Take("")) {
    plan.Add({.make = [source] { return std::vector<Asset>{{source.path, ReadFile(source.file)}}; }});
  }
}

}  // namespace

void PlanEverything(Plan& plan) {
  SkipUnpacked(plan);
  PlanArt(plan);
  PlanSounds(plan);
  PlanTables(plan);
  PlanFonts(plan);
  PlanDocuments(plan);
  PlanCopies(plan);
}

}  // namespace pack
