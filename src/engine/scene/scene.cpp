/*
 * Runs the components of the scene tick by tick and swaps its root objects when another scene is
 * loaded. A component that is handed to Schedule waits in `_unstarted` until the head of the next
 * tick, where StartPending starts it and JoinTicks enters it in the lists of the ticks that its
 * type has; one that has started before joins at once. Unschedule only blanks its slots, and
 * RunTick closes the gaps before it walks a list.
 */
#include "engine/scene/scene.h"

#include "engine/scene/template.h"

namespace engine {
namespace {

SceneObject* FindActive(std::span<SceneObject* const> objects, std::string_view name) {
  for (SceneObject* object : objects) {
    // Nothing below an inactive object is active in the hierarchy, so its whole subtree is passed
    // over.
    if (!object->IsActiveInHierarchy()) continue;
    if (object->name == name) return object;
    if (SceneObject* below = FindActive(object->ChildList(), name)) return below;
  }
  return nullptr;
}

int CountTrees(std::span<SceneObject* const> objects) {
  int count = 0;
  for (const SceneObject* object : objects) count += 1 + CountTrees(object->ChildList());
  return count;
}

}  // namespace

Scene::Scene() {
  Runtime& runtime = Runtime::Current();
  runtime.On(Phase::FixedUpdate).Add({this, [this] { RunTick(Tick::Fixed, &Component::OnFixedUpdate); }});
  runtime.On(Phase::Update).Add({this, [this] { RunTick(Tick::Frame, &Component::OnUpdate); }});
  runtime.On(Phase::LateUpdate).Add({this, [this] { RunTick(Tick::Late, &Component::OnLateUpdate); }});
  runtime.ending.Add({this, &Scene::DestroyAll});
}

Scene::~Scene() { DestroyAll(); }

void Scene::DestroyAll() {
  while (!_roots.empty()) _roots.back()->Destroy();
}

void Scene::Load(const std::string& name) {
  // Comes before the first Destroy, so that an error finds the old roots still standing.
  const auto content = Assets().Load<Template>("Scenes/" + name);
  // A copy, because Destroy takes the object out of `_roots`. Hooks that an earlier Destroy runs
  // may also have put a root below another object; it is then no root any more and is left alone.
  for (SceneObject* root : std::vector(_roots)) {
    if (!root->survivesSceneLoads && !root->_parent) root->Destroy();
  }
  _name = name;
  content->InstantiateChildren();
}

std::shared_ptr<const Operation> Scene::LoadAsync(const std::string& name) {
  auto operation = std::make_shared<Operation>();
  const auto load = [this, name, operation] {
    try {
      Load(name);
      operation->Finish();
    } catch (const ContentError& error) {
      operation->Finish(error.what());
    }
  };
  Assets().Enqueue({this, load});
  return operation;
}

ObjectHandle Scene::Find(std::string_view name) const { return FindActive(_roots, name); }

int Scene::CountObjects() const { return CountTrees(_roots); }

void Scene::Schedule(Component& component) {
  if (component._started) {
    JoinTicks(component);
  } else {
    _unstarted.emplace_back(component);
  }
}

void Scene::JoinTicks(Component& component) {
  for (size_t tick = 0; tick < kTickCount; ++tick) {
    if (!component._type->ticks[tick]) continue;
    component._tickSlots[tick] = static_cast<int>(_ticking[tick].size());
    _ticking[tick].push_back(&component);
  }
}

void Scene::Unschedule(Component& component) {
  for (size_t tick = 0; tick < kTickCount; ++tick) {
    const int slot = std::exchange(component._tickSlots[tick], -1);
    // Blanked and not erased: RunTick may be walking this list, and the other components rely on
    // their recorded slots.
    if (slot >= 0) _ticking[tick][slot] = nullptr;
  }
}

void Scene::StartPending() {
  // A start may enable further components, which are started in the same pass.
  for (size_t i = 0; i < _unstarted.size(); ++i) {
    Component* component = _unstarted[i].Get();
    // Passes over components that are gone or switched off by now, and second entries of one that
    // has started. The entry of a switched-off component is lost with the clear below, so it has
    // to be scheduled again.
    if (!component || !component->_running || component->_started) continue;
    component->_started = true;
    // Joins before OnStart, so that Unschedule finds the slots if the start switches the component
    // off.
    JoinTicks(*component);
    Guarded([component] { component->OnStart(); });
  }
  _unstarted.clear();
}

void Scene::RunTick(Tick tick, void (Component::*hook)()) {
  StartPending();
  const auto index = static_cast<size_t>(tick);
  auto& components = _ticking[index];
  if (std::erase(components, nullptr) > 0) {
    // Slots must match the closed-up list: [A, null, B] becomes [A, B], and B's slot goes from 2
    // to 1.
    for (size_t i = 0; i < components.size(); ++i) components[i]->_tickSlots[index] = static_cast<int>(i);
  }
  // The count is fixed beforehand, so a component that joins during the walk waits for the next
  // run of this tick.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    if (Component* component = components[i]) Guarded([=] { (component->*hook)(); });
  }
}

}  // namespace engine
