/*
 * The command line of the packer, with the subcommands build, preview and publish. Run registers
 * them, and each one's callback does its work while the arguments are being parsed. Errors in the
 * arguments are answered by CLI11; any other exception passes through Run to main, which prints it
 * and returns a failure status.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "pack/art/preview.h"
#include "pack/cache.h"
#include "pack/package_writer.h"
#include "pack/plan.h"
#include "pack/publish.h"
#include "pack/steps.h"

namespace pack {
namespace {

struct BuildOptions {
  fs::path content;
  fs::path package;
  fs::path shared;
  fs::path cache;
  fs::path depfile;
};

std::string EscapeForMake(const fs::path& path) {
  std::string escaped;
  for (const char c : fs::absolute(path).string()) escaped += c == ' ' ? "\\ " : std::string(1, c);
  return escaped;
}

// Lists folders as well as files, so that adding or removing a file also makes the package out of date.
void WriteDepfile(const BuildOptions& options, const Plan& plan) {
  // WritePackage writes this file in every successful build, even with the same version, so it
  // ends up newer than the sources listed after it.
  std::string rule = EscapeForMake(options.package / "version") + ':';
  for (const fs::path& root : plan.Roots()) {
    const bool exists = fs::exists(root);
    // A root that does not exist yet is stood in for by its parent, whose time changes when the
    // root is created.
    rule += ' ' + EscapeForMake(exists ? root : root.parent_path());
    if (!exists) continue;
    for (const fs::path& path : fs::recursive_directory_iterator(root)) rule += ' ' + EscapeForMake(path);
  }
  // Watched paths can hold "..": "content/../src/a.cpp" is listed as "src/a.cpp".
  for (const fs::path& file : plan.Watched()) rule += ' ' + EscapeForMake(file.lexically_normal());
  WriteFile(options.depfile, rule + '\n');
}

// PlanEverything has to finish before WritePackage runs the jobs. The depfile comes last: it needs
// the files that the steps chose to watch, and a failed build leaves the earlier one alone.
void Build(const BuildOptions& options) {
  Plan plan(options.content, options.shared);
  PlanEverything(plan);
  const char* sharedCache = std::getenv("TARNWICK_PACK_CACHE");
  WritePackage(plan, Cache(sharedCache ? sharedCache : options.cache), options.package);
  if (!options.depfile.empty()) WriteDepfile(options, plan);
}

// The options and the callback keep references to `options`, so it has to live until parsing is
// over; Run holds it for that long.
void AddBuildCommand(CLI::App& app, BuildOptions& options) {
  CLI::App* command = app.add_subcommand("build", "Pack a content folder");
  command->add_option("content", options.content)->required();
  command->add_option("package", options.package, "The folder to write")->required();
  command->add_option("--shared", options.shared, "Another content folder whose styles and art may be used");
  command->add_option("--cache", options.cache, "Where results are kept, unless TARNWICK_PACK_CACHE is set")
      ->required();
  command->add_option("--depfile", options.depfile, "List what the package depends on in this file");
  command->callback([&] { Build(options); });
}

void AddPreviewCommand(CLI::App& app, PreviewOptions& options) {
  CLI::App* command =
      app.add_subcommand("preview", "Draw a labelled contact sheet of an SVG file or a folder");
  command->add_option("art", options.art)->required()->check(CLI::ExistingPath);
  command->add_option("png", options.png)->required();
  command->add_option("--only", options.only, "Only the sprites whose name contains this");
  command->add_option("--zoom", options.zoom, "Pixels to a unit")->check(CLI::PositiveNumber);
  command->add_flag("--assemble", options.assemble, "Also draw each sheet in place, as is done for rigs");
  command->callback([&] { WritePreview(options); });
}

void AddPublishCommand(CLI::App& app, PublishOptions& options) {
  CLI::App* command = app.add_subcommand("publish", "Write a package as a web server is to serve it");
  command->add_option("package", options.package)->required()->check(CLI::ExistingDirectory);
  command->add_option("served", options.served, "The folder that the content host names")->required();
  command->add_option("--settings", options.settings, "Take the key from this file")
      ->check(CLI::ExistingFile);
  command->callback([&] { Publish(options); });
}

int Run(int argc, char** argv) {
  CLI::App app("Turns Tarnwick's content into its asset packages.");
  BuildOptions build;
  PreviewOptions preview;
  PublishOptions publish;
  AddBuildCommand(app, build);
  AddPreviewCommand(app, preview);
  AddPublishCommand(app, publish);
  // Without this, a call that names no subcommand would succeed and do nothing.
  app.require_subcommand(1);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help arrives here as well; `exit` prints the text that fits and gives the
    // status to return.
    return app.exit(error);
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace pack

int main(int argc, char** argv) {
  try {
    return pack::Run(argc, argv);
  } catch (const std::exception& error) {
    // The message is an argument and not the format, so braces in it are printed as they are.
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
