#pragma once

#include "engine/core/routine.h"
#include "engine/core/sole_instance.h"

namespace engine {

// A manager that lasts for the run and is updated once a frame, after the components and after older modules.
class Module : public Object {
 protected:
  // Runs inside the creating call, when Ins() already works. It may create other modules.
  virtual void OnCreate() {}
  virtual void OnUpdate() {}
  // Runs when the run ends, newest module first.
  virtual void OnDestroy() {}

 private:
  friend class ModuleDriver;
};

// The base of a module T, which is reached as T::Ins().
template <class T>
class ModuleSingleton : public Module, public SoleInstance<T> {
  friend class ModuleDriver;
};

// Creates the modules, and hosts routines that must outlast scene loads.
class ModuleDriver : public Object {
 public:
  // Throws if there is a T already.
  template <class T>
  T& Create() {
    if (T::Exists()) ThrowDuplicate(typeid(T));
    T& module = *(ModuleSingleton<T>::Stored() = MakeOwned<T>());
    Launch(module);
    return module;
  }

  RoutineHandle StartRoutine(Routine routine) { return engine::StartRoutine(this, std::move(routine)); }

 private:
  [[noreturn]] static void ThrowDuplicate(const std::type_info& type);
  static void Launch(Module& module);
};

inline ModuleDriver& Modules() { return Service<ModuleDriver>(); }

}  // namespace engine
