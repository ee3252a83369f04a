#pragma once

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace engine {

// Gives a class the way to its one instance of the run, for those that are made at a chosen moment rather
// than on first use. Pointer says how the instance is held: owned here, or weakly when something else owns
// it.
template <class T, class Pointer = Owned<T>>
class SoleInstance {
 public:
  static bool Exists() {
    const Slot* slot = FindService<Slot>();
    return slot && slot->instance;
  }

  // Throws when there is none.
  static T& Ins() {
    if (!Exists()) detail::ThrowBadHandle(typeid(T), false);
    return *Stored();
  }

 protected:
  static Pointer& Stored() { return Service<Slot>().instance; }

 private:
  struct Slot {
    Pointer instance;
  };
};

}  // namespace engine
