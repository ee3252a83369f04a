#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"

namespace test {

// Asset files that a test writes for itself.
class MemorySource : public engine::AssetSource {
 public:
  bool Contains(std::string_view path) const override { return files.contains(path); }
  std::string Read(std::string_view path) const override { return files.find(path)->second; }
  std::vector<std::string> Paths() const override;

  std::map<std::string, std::string, std::less<>> files;
};

// A running engine with all the content and a data folder of its own. The test fails if it leaves a logged
// error unclaimed. The fixture is an Object, so `this` can own callbacks and routines.
class EngineTest : public testing::Test, public engine::Object {
 public:
  static constexpr float kFrame = 1.f / 60;

  EngineTest();
  ~EngineTest() override;

  void Step(int frames = 1);
  void RunFor(float seconds);
  // Ends the run and begins a new one on the same data folder.
  void Restart();

  // Adds a file that hides the package's file of that path.
  void AddAsset(std::string path, std::string bytes);
  // Instantiates a template given as JSON.
  engine::ObjectHandle Spawn(std::string_view json, engine::ObjectHandle parent = {});

  // Claims the errors logged so far.
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
  // Every line logged so far, at any level.
  const std::vector<std::string>& LogLines() const { return _lines; }
  const std::filesystem::path& DataFolder() const { return _dataFolder; }

 private:
  std::vector<std::string> _lines;
  std::vector<std::string> _errors;
  engine::LogTap _tap;
  std::filesystem::path _dataFolder;
  std::shared_ptr<MemorySource> _files = std::make_shared<MemorySource>();
  std::optional<engine::Runtime> _runtime;
};

}  // namespace test
