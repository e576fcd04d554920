#pragma once

namespace Kezmo {

/// Has a start-up that is separate from its making.
class IKezInitializable {
 public:
  virtual ~IKezInitializable() = default;
  virtual bool IsAutoInitialized() const = 0;
  virtual void SetIsAutoInitialized(bool value) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;
};

/// Has a start-up that needs a value.
template <class T>
class IKezInitializableOf {
 public:
  virtual ~IKezInitializableOf() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(T value) = 0;
};

}  // namespace Kezmo
