/*
 * Holds the outcome of an ad request as plain data, with one result type for each kind of ad. All
 * flags start false and are independent, so several can be set at once.
 */
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "runtime/base/errors.h"

namespace Kezmo::Monetization::Ads {

/// Why an ad could not be loaded.
class KezAdLoadException : public Runtime::Error {
 public:
  explicit KezAdLoadException(const std::string& message = "The ad could not be loaded",
                              std::exception_ptr inner = nullptr)
      : Error(message), InnerException(std::move(inner)) {}

  // The cause, or null when there is none; std::rethrow_exception must not be given a null one.
  std::exception_ptr InnerException;
};

namespace Model {

enum class KezAdPlatform { Unsupported, Android, iOS };

/// What came of showing an ad.
struct KezAdShowResult {
  std::optional<KezAdLoadException> Exception;
  bool IsClicked = false;
  bool IsClosed = false;
  bool IsFailed = false;
  bool IsLoaded = false;
  bool IsOpened = false;
};

struct KezBannerAdShowResult : KezAdShowResult {};
struct KezInterstitialAdShowResult : KezAdShowResult {};

struct KezRewardedAdShowResult : KezAdShowResult {
  // Check this rather than Amount: the fake provider grants a reward with Amount 0 and no Type.
  bool IsReceivedReward = false;
  double Amount = 0;
  std::optional<std::string> Type;
};

}  // namespace Model
}  // namespace Kezmo::Monetization::Ads
