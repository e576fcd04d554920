/*
 * Lets code reset an object without knowing its class.
 */
#pragma once

namespace Kezmo::LifeCycle {

class IKezResettable {
 public:
  virtual ~IKezResettable() = default;
  virtual void Reset() = 0;
};

}  // namespace Kezmo::LifeCycle
