/*
 * Makes the name that a grid is saved under, either the given name as it is or that name with the
 * time behind it.
 */
#pragma once

#include <string>

#include "runtime/base/date_time.h"

namespace Kezmo::Systems::FireSystem::Serialization {

class IKezGridInfoFileNameGenerator {
 public:
  virtual ~IKezGridInfoFileNameGenerator() = default;
  virtual std::string Generate(const std::string& name) const = 0;
};

class KezGridInfoFileNameGenerator : public IKezGridInfoFileNameGenerator {
 public:
  std::string Generate(const std::string& name) const override { return name; }
};

/// Adds the local date and time.
class KezByDateGridInfoFileNameGenerator : public IKezGridInfoFileNameGenerator {
 public:
  std::string Generate(const std::string& name) const override {
    // Exact to the minute only, so the same name asked for twice within a minute gives equal
    // results.
    return name + "-" + Runtime::DateTime::Now().Format("yyyy.MM.dd HH.mm");
  }
};

}  // namespace Kezmo::Systems::FireSystem::Serialization
