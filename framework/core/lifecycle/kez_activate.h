/*
 * Lets callers switch an object on and off and ask which it is.
 */
#pragma once

namespace Kezmo {

class IKezActivate {
 public:
  virtual ~IKezActivate() = default;
  virtual bool IsActive() const = 0;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
};

}  // namespace Kezmo
