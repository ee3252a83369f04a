#pragma once

#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"

namespace engine {

// A tree of scene objects described in content (docs/content.md). Loading builds one sleeping prototype, so
// every mistake shows at that moment, and each instance is a cheap clone of it.
class Template : public Asset {
 public:
  static AssetPtr<Template> Load(const std::string& path);
  // Throws ContentError.
  Template(const Json& json, const std::string& name);

  // The copy keeps the template's local pose and name. Its components are woken before this returns.
  ObjectHandle Instantiate(ObjectHandle parent = {}) const { return _prototype->Clone(parent); }
  // Makes a root object of each of the template's children, as a scene needs.
  void InstantiateChildren() const;
  // For looking at a template without making a copy.
  const SceneObject& Prototype() const { return *_prototype; }

 private:
  std::unique_ptr<SceneObject> _prototype;
};

using TemplatePtr = AssetPtr<Template>;

}  // namespace engine
