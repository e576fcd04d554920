/*
 * Lets code read and change an object's name without knowing its class.
 */
#pragma once

#include <string>

namespace Kezmo {

class IKezNamable {
 public:
  virtual ~IKezNamable() = default;
  virtual std::string Name() const = 0;
  virtual void SetName(std::string value) = 0;
};

}  // namespace Kezmo
