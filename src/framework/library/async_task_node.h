#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <variant>

#include "framework/library/cancellation.h"

namespace tarnwick {

// A task that gives a T, with a number and a means of cancelling it. It can be run now or later, and more
// than once. Nodes live in shared pointers. Those from the static functions are kept in a registry, one for
// each T, until their first run ends.
template <class T = void>
class AsyncTaskNode : public std::enable_shared_from_this<AsyncTaskNode<T>> {
 public:
  using Ptr = std::shared_ptr<AsyncTaskNode>;
  using Function = std::function<Task<T>(std::stop_token)>;

  AsyncTaskNode(int id, Function task, std::stop_source source = {})
      : Id(id), TaskFn(std::move(task)), _cancelTokenSrc(std::move(source)) {}

  static Ptr CreateTask(Function task, std::stop_source source = {}) {
    Nodes& nodes = Service<Nodes>();
    const int id = ++nodes.lastId;
    return nodes.all[id] = std::make_shared<AsyncTaskNode>(id, std::move(task), std::move(source));
  }
  static Task<T> DoTask(Function task, std::stop_source source = {}) {
    return CreateTask(std::move(task), std::move(source))->DoTask();
  }
  static Ptr DoVoidTask(Function task, std::stop_source source = {}) {
    Ptr node = CreateTask(std::move(task), std::move(source));
    node->DoVoid();
    return node;
  }
  static bool IsRegistered(int id) { return Service<Nodes>().all.contains(id); }

  // Without a function it gives the default T, or fails when there is no T to give.
  Task<T> DoTask() { return Run(this->shared_from_this()); }
  // Starts the run and does not wait; a failure is logged.
  void DoVoid() { StartRoutine(Service<Nodes>(), Discard(DoTask())); }

  std::stop_source CancelTokenSrc() { return _cancelTokenSrc.Current(); }
  std::stop_token Token() { return CancelTokenSrc().get_token(); }
  void CancelTask() { CancelTokenSrc().request_stop(); }

  const int Id;
  const Function TaskFn;
  bool IsDone = false;
  std::conditional_t<std::is_void_v<T>, std::monostate, T> Result{};

 private:
  struct Nodes : Object {
    int lastId = 0;
    std::map<int, Ptr> all;
  };

  // Ends a run however it is left: by its result, by a failure, or because whoever awaits it was stopped.
  struct RunScope {
    ~RunScope() {
      node.IsDone = true;
      if (auto* nodes = FindService<Nodes>()) nodes->all.erase(node.Id);
    }

    AsyncTaskNode& node;
  };

  static Task<T> Run(Ptr node) {
    const RunScope scope{*node};
    if constexpr (std::is_void_v<T>) {
      if (!node->TaskFn) throw std::invalid_argument("The task function is null！");
      co_await node->TaskFn(node->Token());
    } else {
      if (!node->TaskFn) co_return T{};
      node->Result = co_await node->TaskFn(node->Token());
      co_return node->Result;
    }
  }

  static Routine Discard(Task<T> task) { co_await task; }

  RenewingStopSource _cancelTokenSrc;
};

}  // namespace tarnwick
