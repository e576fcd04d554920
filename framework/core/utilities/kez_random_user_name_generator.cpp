/*
 * Appends a number to the prefix, drawn from a generator that is made for that one call.
 */
#include "framework/core/utilities/kez_random_user_name_generator.h"

#include "runtime/base/errors.h"
#include "runtime/base/random.h"

namespace Kezmo {

using namespace Runtime;

std::string KezRandomUserNameGenerator::Execute(int minValue, int maxValue) const {
  // Execute(-1) arrives as the bounds 0 and -1, so it throws too.
  if (minValue > maxValue) {
    throw ArgumentOutOfRangeError("minValue", "The lower bound is above the upper one");
  }
  return NamePrefix + std::to_string(RandomGenerator().Range(minValue, maxValue));
}

}  // namespace Kezmo
