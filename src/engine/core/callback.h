#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/object.h"

namespace engine {

template <class Signature>
class Callback;

// A function with an owner: `{this, &View::OnTap}` or `{this, [this] { ... }}`. Calling it does nothing (and
// gives a default result) while it is empty or once its owner is destroyed, and it may be replaced or cleared
// while it runs. Two callbacks are equal when they name the same method of the same owner, whichever of its
// classes the owner was given as; a lambda equals only its own copies. Copying does not allocate.
template <class Result, class... Args>
class Callback<Result(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method)
      : _owner(owner), _target(new MethodTarget<Owner, Method>(owner, method)) {}

  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> Callback(Handle<Owner> owner, Method method)
      : Callback(&*owner, method) {}

  template <std::invocable<Args...> Function>
  requires(!std::is_member_function_pointer_v<Function>) Callback(Handle<Object> owner, Function function) {
    if (owner.IsSet()) *this = Unowned(std::move(function));
    _owner = owner;
  }

  // For a function that refers to nothing that could go away before it is called.
  template <std::invocable<Args...> Function>
  static Callback Unowned(Function function) {
    Callback callback;
    callback._target = std::shared_ptr<Target>(new FunctionTarget<Function>(std::move(function)));
    return callback;
  }

  // Whether a call would run anything.
  explicit operator bool() const { return _target && (_owner || !_owner.IsSet()); }
  Handle<Object> Owner() const { return _owner; }

  Result operator()(Args... args) const {
    if (!*this) return Result();
    const auto keptAlive = _target;
    return keptAlive->Call(std::forward<Args>(args)...);
  }

  bool operator==(const Callback& other) const {
    if (_owner != other._owner) return false;
    return _target == other._target || (_target && other._target && _target->IsSameMethod(*other._target));
  }

 private:
  struct Target {
    virtual ~Target() = default;
    virtual Result Call(Args... args) = 0;
    virtual bool IsSameMethod(const Target&) const { return false; }
    // The member pointer and its type, for methods only.
    virtual const std::type_info* MethodType() const { return nullptr; }
    virtual const void* MethodPointer() const { return nullptr; }
  };

  template <class Function>
  struct FunctionTarget final : Target {
    explicit FunctionTarget(Function&& function) : function(std::move(function)) {}
    Result Call(Args... args) override { return static_cast<Result>(function(std::forward<Args>(args)...)); }

    Function function;
  };

  template <class Owner, class Method>
  struct MethodTarget final : Target {
    MethodTarget(Owner* owner, Method method) : owner(owner), method(method) {}
    Result Call(Args... args) override {
      return static_cast<Result>((owner->*method)(std::forward<Args>(args)...));
    }
    // Whatever class the owner was seen as: a method that a base class adds is the same one when a derived
    // class names it, so that either may remove it.
    bool IsSameMethod(const Target& other) const override {
      return other.MethodType() && *other.MethodType() == typeid(Method) &&
             *static_cast<const Method*>(other.MethodPointer()) == method;
    }
    const std::type_info* MethodType() const override { return &typeid(Method); }
    const void* MethodPointer() const override { return &method; }

    Owner* owner;
    Method method;
  };

  Handle<Object> _owner;
  std::shared_ptr<Target> _target;
};

using Action = Callback<void()>;

// Callbacks that are called together. A call walks a snapshot (but see CallNewestFirstAfresh): one removed
// meanwhile still runs if its owner lives, one added meanwhile does not, and the list itself may go away. One
// that throws is logged and the rest still run.
template <class... Args>
class CallbackList {
 public:
  using Entry = Callback<void(Args...)>;

  void Add(Entry callback) {
    auto& entries = Editable();
    std::erase_if(entries, [](const Entry& entry) { return !entry; });
    entries.push_back(std::move(callback));
  }
  void AddUnique(Entry callback) {
    if (!Contains(callback)) Add(std::move(callback));
  }
  // As AddUnique, but it keeps those whose owner is gone, so that all the others stay where they were: for a
  // list that is walked by position.
  void AppendUnique(Entry callback) {
    if (!Contains(callback)) Editable().push_back(std::move(callback));
  }
  // Removes the newest equal callback.
  void Remove(const Entry& callback) {
    if (!Contains(callback)) return;
    auto& entries = Editable();
    entries.erase(std::next(std::find(entries.rbegin(), entries.rend(), callback)).base());
  }
  void RemoveOwner(Handle<Object> owner) {
    std::erase_if(Editable(), [owner](const Entry& entry) { return entry.Owner() == owner; });
  }
  void Clear() { _entries.reset(); }

  bool Contains(const Entry& callback) const {
    return _entries && std::find(_entries->begin(), _entries->end(), callback) != _entries->end();
  }
  bool IsEmpty() const { return !_entries || _entries->empty(); }

  // Calls the oldest first.
  void operator()(Args... args) const {
    if (const auto snapshot = _entries) Walk(snapshot->begin(), snapshot->end(), args...);
  }
  void CallNewestFirst(Args... args) const {
    if (const auto snapshot = _entries) Walk(snapshot->rbegin(), snapshot->rend(), args...);
  }
  // Calls the newest first without a snapshot: each index is read from the list as it is then, and the walk
  // ends once the index lies past its end, so one that empties the list is the last to run.
  void CallNewestFirstAfresh(Args... args) const {
    for (size_t index = _entries ? _entries->size() : 0; index-- > 0;) {
      if (!_entries || index >= _entries->size()) return;
      const Entry entry = (*_entries)[index];
      Guarded([&] { entry(args...); });
    }
  }
  // Calls the oldest first, but one that throws ends the walk and the caller gets the error.
  void CallUnguarded(Args... args) const {
    if (const auto snapshot = _entries) {
      for (const Entry& entry : *snapshot) entry(args...);
    }
  }

 private:
  template <class Iterator>
  static void Walk(Iterator entry, Iterator end, Args&... args) {
    for (; entry != end; ++entry) Guarded([&] { (*entry)(args...); });
  }

  // Copies the entries only while a walk shares them, so a call costs no allocation.
  std::vector<Entry>& Editable() {
    if (!_entries) _entries = std::make_shared<std::vector<Entry>>();
    if (_entries.use_count() > 1) _entries = std::make_shared<std::vector<Entry>>(*_entries);
    return *_entries;
  }

  std::shared_ptr<std::vector<Entry>> _entries;
};

}  // namespace engine
