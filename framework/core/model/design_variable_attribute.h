#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Kezmo::DesignVariables::Attributes {

/// Marks a field as one that a designer tunes:
/// `type.Field("speed", &Runner::speed).With(DesignVariableAttribute("Top speed"))`.
struct DesignVariableAttribute {
  explicit DesignVariableAttribute(std::optional<std::string> displayName = std::nullopt)
      : DisplayName(std::move(displayName)) {}

  std::optional<std::string> DisplayName;
};

}  // namespace Kezmo::DesignVariables::Attributes
