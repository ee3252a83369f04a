/*
 * Gives each test a fresh engine over the built content, with a temporary data folder and a tap
 * that records log lines. Restarting replaces the engine but keeps the folder, the test's own
 * assets and the recorded lines, so state saved by one run can be read by the next.
 */
#include "support/engine_test.h"

#include <cstdlib>

#include "engine/assets/package.h"
#include "engine/core/application.h"
#include "engine/platform/folders.h"
#include "engine/scene/template.h"
#include "support/paths.h"

namespace test {

using namespace engine;

namespace {

std::filesystem::path MakeTemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "tarnwick-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
  return pattern;
}

}  // namespace

std::vector<std::string> MemorySource::Paths() const {
  std::vector<std::string> paths;
  paths.reserve(files.size());
  for (const auto& [path, bytes] : files) paths.push_back(path);
  return paths;
}

EngineTest::EngineTest()
    : _tap([this](LogLevel level, std::string_view text) {
        _lines.emplace_back(text);
        if (level == LogLevel::Error) _errors.emplace_back(text);
      }),
      _dataFolder(MakeTemporaryFolder()) {
  Restart();
}

EngineTest::~EngineTest() {
  MarkDestroyed();  // the derived fixture's members are gone, so its callbacks must not run any more
  // The engine goes first, so that errors logged while it shuts down are still checked, and
  // nothing of it remains when its folder is removed.
  _runtime.reset();
  EXPECT_THAT(_errors, testing::IsEmpty()) << "errors were logged that the test did not expect";
  std::filesystem::remove_all(_dataFolder);
}

void EngineTest::Restart() {
  // Emplacing destroys the previous runtime before it builds the new one, so the two never
  // overlap.
  _runtime.emplace();
  App().dataFolder = App().configFolder = _dataFolder;
  UseContentIn(BuildFolder() / "share");
  for (const char* package : {"tarnwick/Builtin", "tarnwick/DefaultPackage", "tarnwick-tests/TestContent"}) {
    Assets().Mount(std::make_shared<Package>(BuildFolder() / "share" / package));
  }
  Assets().Mount(_files);
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) _runtime->Step(kFrame);
}

// Rounds because the quotient may fall just short of a whole number and lose a frame; 2 seconds
// are 120 frames.
void EngineTest::RunFor(float seconds) { Step(ToInt(std::round(seconds / kFrame))); }

void EngineTest::AddAsset(std::string path, std::string bytes) {
  _files->files[std::move(path)] = std::move(bytes);
  Assets().Unmount(_files);
  Assets().Mount(_files);
}

ObjectHandle EngineTest::Spawn(std::string_view json, ObjectHandle parent) {
  return Template(Json::Parse(json, "test"), "Root").Instantiate(parent);
}

}  // namespace test
