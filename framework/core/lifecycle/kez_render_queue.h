#pragma once

namespace Kezmo {

/// Its value is a place in the order of drawing.
class IKezMaterialRenderQueueSetter {
 public:
  virtual ~IKezMaterialRenderQueueSetter() = default;
  virtual int Value() const = 0;
  virtual void SetValue(int value) = 0;
};

}  // namespace Kezmo
