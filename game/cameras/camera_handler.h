#pragma once

#include <string>

#include "runtime/flow/script.h"
#include "runtime/reflect/type_builder.h"
#include "runtime/world/asset.h"

namespace Kezmo::Ostrane {

/// Names the part that a camera plays. These assets are kept in the resources under
/// "Data/Cameras/".
class CameraType : public Runtime::Asset {
 public:
  static void Describe(Runtime::TypeBuilder<CameraType>& type) {
    type.Field("Value", &CameraType::value);
  }

  virtual const std::string& Value() const { return value; }
  virtual void SetValue(std::string newValue) { value = std::move(newValue); }

 private:
  std::string value;
};

/// Gives the virtual camera on its object a CameraType.
class CameraHandler : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<CameraHandler>& type) {
    type.Field("CameraType", &CameraHandler::CameraType);
  }

  Runtime::Ref<Ostrane::CameraType> CameraType;
};

}  // namespace Kezmo::Ostrane
