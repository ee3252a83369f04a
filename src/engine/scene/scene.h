#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Owns the root objects and calls their components' starts and updates.
class Scene : public Object {
 public:
  Scene();
  ~Scene() override;

  // Replaces every root object that does not survive scene loads by the children of "Scenes/<name>". Throws
  // ContentError, and then leaves the scene as it was.
  void Load(const std::string& name);
  // The same, next frame.
  std::shared_ptr<const Operation> LoadAsync(const std::string& name);
  const std::string& Name() const { return _name; }

  // The first active object of that name, at any depth.
  ObjectHandle Find(std::string_view name) const;
  std::span<SceneObject* const> Roots() const { return _roots; }
  // Active or not.
  int CountObjects() const;

  // Changes whenever an object or component is added, removed, reordered, activated or deactivated.
  uint64_t StructureVersion() const { return _structureVersion; }
  void NoteStructureChanged() { ++_structureVersion; }

 private:
  friend class Component;
  friend class SceneObject;

  void Schedule(Component& component);
  void Unschedule(Component& component);
  void JoinTicks(Component& component);
  void StartPending();
  void RunTick(Tick tick, void (Component::*hook)());
  void DestroyAll();

  std::string _name;
  std::vector<SceneObject*> _roots;
  std::vector<Handle<Component>> _unstarted;
  std::array<std::vector<Component*>, kTickCount> _ticking;  // null where a component has left
  uint64_t _structureVersion = 0;
};

inline Scene& CurrentScene() { return Service<Scene>(); }

}  // namespace engine
