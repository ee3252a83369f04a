#pragma once

namespace engine {

class Collider;

// A second base for a component that wants to hear what the colliders on its own object touch:
//   class Mine : public Component, public ContactListener { void OnTriggerEnter(Collider& other) override; };
//
// Enter comes in the first fixed step in which the two touch, also when one was switched on in place, and
// stay in each step after it. Exit comes when they have parted or either was disabled or destroyed: later in
// the frame, never from inside the call that did it, and to a disabled listener as well.
class ContactListener {
 public:
  // At least one of the two is a trigger.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  // Both are solid.
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  virtual void OnCollisionStay(Collider& /*other*/) {}
  virtual void OnCollisionExit(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace engine
