#pragma once

#include <string>

namespace Kezmo::IO {

/// Keeps its files or resources under one folder.
class IKezRootPath {
 public:
  virtual ~IKezRootPath() = default;
  virtual std::string RootPath() const = 0;
  virtual void SetRootPath(std::string value) = 0;
};

}  // namespace Kezmo::IO
