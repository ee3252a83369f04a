#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace engine {

namespace detail {

template <class T>
struct TaskResult {
  void return_value(T result) { value = std::move(result); }
  // Only once the coroutine has returned, which sets the value, and has not thrown.
  T Take() { return std::move(*value); }  // NOLINT(bugprone-unchecked-optional-access): see above

  std::optional<T> value;
};

template <>
struct TaskResult<void> {
  void return_void() {}
  void Take() {}
};

}  // namespace detail

// A coroutine that does nothing until it is started with StartRoutine or awaited by another. Awaiting runs it
// in place and gives its result, or throws what it threw. Write tasks as functions or methods that take their
// arguments by value: references and a lambda's captures do not survive the first wait.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::TaskResult<T> {
    struct ResumeAwaiter : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
        return done.promise().awaiter;
      }
    };

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> awaiter = std::noop_coroutine();
    std::exception_ptr error;
  };

  Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
  ~Task() {
    if (_coroutine) _coroutine.destroy();
  }

  bool await_ready() const { return _coroutine.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiter) {
    _coroutine.promise().awaiter = awaiter;
    return _coroutine;
  }
  T await_resume() {
    if (_coroutine.promise().error) std::rethrow_exception(_coroutine.promise().error);
    return _coroutine.promise().Take();
  }

 private:
  explicit Task(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

  std::coroutine_handle<promise_type> _coroutine;
};

using Routine = Task<void>;

}  // namespace engine
