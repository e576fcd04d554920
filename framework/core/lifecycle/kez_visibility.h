/*
 * Lets code read and set visibility as a flag, or change it through Hide and Show.
 */
#pragma once

namespace Kezmo {

class IKezVisible {
 public:
  virtual ~IKezVisible() = default;
  virtual bool IsVisible() const = 0;
  virtual void SetIsVisible(bool value) = 0;
};

class IKezVisibility : public virtual IKezVisible {
 public:
  virtual void Hide() = 0;
  virtual void Show() = 0;
};

}  // namespace Kezmo
