#pragma once

#include "engine/core/sole_instance.h"
#include "framework/prelude.h"

namespace tarnwick {

// The base of a manager that is made on first use and lasts for the run. Like every Object, it is for the
// main thread alone.
template <class T>
class Singleton : public Object {
 public:
  static T& Instance() { return Service<T>(); }
};

// The base of a hub or manager that start-up makes at a chosen moment, and that is reached as T::Ins() from
// then on.
template <class T>
class BaseSingleton : public Object, public SoleInstance<T> {
 public:
  // Makes the instance unless there is one. If its OnInit throws, there is none afterwards.
  static T& CreateInstance() {
    if (T::Exists()) return T::Ins();
    BaseSingleton& created = *(SoleInstance<T>::Stored() = MakeOwned<T>());
    try {
      created.OnInit();
    } catch (...) {
      SoleInstance<T>::Stored().reset();
      throw;
    }
    return static_cast<T&>(created);
  }

  void Dispose() {
    OnDispose();
    SoleInstance<T>::Stored().reset();
  }

 protected:
  // Ins() already works here.
  virtual void OnInit() {}
  virtual void OnDispose() {}
};

}  // namespace tarnwick
