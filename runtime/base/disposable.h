#pragma once

#include <memory>
#include <vector>

namespace Runtime {

/// Something that goes on until it is ended: a subscription, a timer, a tween, a task.
class Activity {
 public:
  virtual ~Activity() = default;

  bool HasEnded() const { return ended; }

  void End() {
    if (ended) return;
    ended = true;
    OnEnd();
  }

 protected:
  virtual void OnEnd() {}

 private:
  bool ended = false;
};

/// A handle that can end an activity early. Dropping the handle ends nothing: an activity ends with
/// its owner.
class Disposable {
 public:
  Disposable() = default;
  explicit Disposable(std::shared_ptr<Activity> activity) : activity(std::move(activity)) {}

  /// True as well for an empty handle and for an activity that has run its course.
  bool IsDisposed() const { return !activity || activity->HasEnded(); }

  void Dispose() const {
    // Ending the activity may destroy this handle.
    if (const auto held = activity) held->End();
  }

 private:
  std::shared_ptr<Activity> activity;
};

/// Activities that are ended together. It forgets those that end by themselves.
class CompositeDisposable {
 public:
  /// After Dispose, whatever is added ends at once.
  void Add(Disposable disposable);
  /// Ends everything that is held, and stays usable.
  void Clear();
  void Dispose();
  /// How many of the held activities still go on.
  int Count() const;

 private:
  std::vector<Disposable> held;
  bool disposed = false;
};

/// Holds one activity at a time: putting one in ends the one before.
class SerialDisposable {
 public:
  /// After Dispose, whatever is put in ends at once.
  void Set(Disposable disposable);
  /// Ends what is held, and stays usable.
  void Clear() { Set({}); }
  void Dispose();

 private:
  Disposable held;
  bool disposed = false;
};

}  // namespace Runtime
