#pragma once

#include <optional>
#include <string>

#include "runtime/base/version.h"

namespace Kezmo::Web::API::Store::Model {

/// An app and its version in the store. A fresh one stands for this app as it is installed.
class KezStoreAppVersionResponse {
 public:
  /// The bundle identifier until another is set. Setting an empty one is ignored.
  const std::string& ApplicationIdentifier() const;
  void SetApplicationIdentifier(std::string value);

  /// The installed version until another is set; throws FormatError when that is malformed.
  const Runtime::Version& Version() const;
  void SetVersion(std::optional<Runtime::Version> value);

 private:
  mutable std::string applicationIdentifier;
  mutable std::optional<Runtime::Version> version;
};

}  // namespace Kezmo::Web::API::Store::Model
