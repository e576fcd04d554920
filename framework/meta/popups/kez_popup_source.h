#pragma once

#include "runtime/reflect/ref.h"
#include "runtime/world/transform.h"

namespace Kezmo::Popup {

/// Holds the object that a pop-up is about.
class IKezPopupSource {
 public:
  virtual ~IKezPopupSource() = default;

  virtual Runtime::Ref<Runtime::Object> Value() const = 0;
  virtual void SetValue(Runtime::Ref<Runtime::Object> value) = 0;
  /// False unless the value is a scene object or a component.
  virtual Runtime::Ref<Runtime::Transform> ValueTransform() const = 0;

  /// False when the value is gone or no T.
  template <class T>
  Runtime::Ref<T> GetValueAs() const {
    return Value().As<T>();
  }

  template <class T>
  bool TryGetValue(Runtime::Ref<T>& value) const {
    value = GetValueAs<T>();
    return static_cast<bool>(value);
  }
};

class KezPopupSource : public IKezPopupSource {
 public:
  KezPopupSource() = default;
  explicit KezPopupSource(Runtime::Ref<Runtime::Object> value) : object(value) {}

  Runtime::Ref<Runtime::Object> Value() const final { return object; }
  void SetValue(Runtime::Ref<Runtime::Object> value) final { object = value; }
  Runtime::Ref<Runtime::Transform> ValueTransform() const override;

 private:
  Runtime::Ref<Runtime::Object> object;
};

}  // namespace Kezmo::Popup
