#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "runtime/flow/cancellation.h"
#include "runtime/flow/stopwatch.h"
#include "runtime/world/owner.h"

namespace Runtime {

class SceneObject;
class TaskRunner;

/// Where in the frame a waiting task is looked at.
enum class TaskPhase {
  Frame,  ///< After the components' OnFrame, before tweens and timers.
  PhysicsStep,
  AfterFrame,
};

/// What every task's coroutine holds, whatever its result.
struct TaskPromiseBase {
  /// Hands control back to the task that awaits this one, if any does.
  struct Handover : std::suspend_always {
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return next; }
    std::coroutine_handle<> next;
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  Handover final_suspend() const noexcept { return {{}, awaiting}; }
  void unhandled_exception() { error = std::current_exception(); }

  TaskRunner* runner = nullptr;
  std::coroutine_handle<> awaiting = std::noop_coroutine();
  std::exception_ptr error;
};

template <class T>
struct TaskResult {
  void return_value(T value) { result.emplace(std::move(value)); }
  T Take() { return std::move(*result); }
  std::optional<T> result;
};

template <>
struct TaskResult<void> {
  void return_void() const {}
  void Take() const {}
};

/// A coroutine on the main thread that can `co_await` a Wait or another Task. It does nothing until
/// it is awaited or started with Tasks::Start. Ending it early destroys its local variables. Take
/// parameters by value: a reference, like a lambda's captures, is gone after the first wait.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : TaskPromiseBase, TaskResult<T> {
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  ~Task() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }

  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> awaiting) {
    handle.promise().runner = awaiting.promise().runner;
    handle.promise().awaiting = awaiting;
    return handle;
  }

  T await_resume() {
    if (handle.promise().error) std::rethrow_exception(handle.promise().error);
    return handle.promise().Take();
  }

 private:
  friend class TaskRunner;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Task(Handle handle) : handle(handle) {}

  Handle handle;
};

/// A task that is started on a scene object and ends when that object is deactivated.
using Routine = Task<>;

/// What a task waits for: `co_await Wait::Seconds(2)`.
class [[nodiscard]] Wait {
 public:
  static Wait NextFrame(TaskPhase phase = TaskPhase::Frame);
  /// At least until the next frame.
  static Wait Seconds(float seconds, Clock clock = Clock::Game);
  /// Asks `condition` once in each pass of `phase`. What it throws comes out of the `co_await`.
  template <class Condition>
  static Wait Until(Condition&& condition, TaskPhase phase = TaskPhase::Frame) {
    static_assert(std::is_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                  "g++ 12 destroys the captures of a lambda written inside a co_await twice: "
                  "put the lambda in a variable first");
    return {std::forward<Condition>(condition), phase};
  }

  bool await_ready() const { return false; }

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) {
    Park(*waiting.promise().runner, waiting);
  }

  void await_resume() const {
    if (error) std::rethrow_exception(error);
  }

 private:
  friend class TaskRunner;

  Wait(std::function<bool()> condition, TaskPhase phase)
      : condition(std::move(condition)), phase(phase) {}

  void Park(TaskRunner& runner, std::coroutine_handle<> waiting);
  bool IsOver();

  std::function<bool()> condition;
  TaskPhase phase;
  std::exception_ptr error;
};

namespace Tasks {

/// Runs `task` up to its first wait now, and on from there in later passes, until it returns, its
/// owner is destroyed or the token is cancelled. An exception that leaves it is logged.
Disposable Start(Owner owner, Task<> task, const CancellationToken& cancellation = {});

/// Like Start, but it also ends when `object` is deactivated, and never begins on an inactive one.
Disposable StartRoutine(Owner owner, SceneObject& object, Routine routine);

}  // namespace Tasks
}  // namespace Runtime
