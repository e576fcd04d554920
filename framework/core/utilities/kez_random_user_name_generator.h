#pragma once

#include <string>
#include <utility>

namespace Kezmo {

/// Makes display names such as "User535". The number comes from a new generator of the default
/// seed, so equal bounds always give the same name, and the run's own draws stay as they were.
class KezRandomUserNameGenerator {
 public:
  explicit KezRandomUserNameGenerator(std::string namePrefix = "User")
      : NamePrefix(std::move(namePrefix)) {}

  std::string Execute(int maxValue = 1000) const { return Execute(0, maxValue); }
  /// The number is from [minValue, maxValue), or the bound when both are equal. Throws
  /// ArgumentOutOfRangeError when they are the wrong way round.
  std::string Execute(int minValue, int maxValue) const;

  std::string NamePrefix;
};

class KezRandomPlayerNameGenerator : public KezRandomUserNameGenerator {
 public:
  explicit KezRandomPlayerNameGenerator(std::string namePrefix = "Player")
      : KezRandomUserNameGenerator(std::move(namePrefix)) {}
};

}  // namespace Kezmo
