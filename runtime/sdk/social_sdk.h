#pragma once

#include <functional>

namespace Runtime {

/// The client of an outside social service, which counts how often the app is opened. Main thread
/// only.
class SocialSdk {
 public:
  /// The one that the run was provided with, or else a stand-in that writes to the SdkJournal.
  static SocialSdk& Current();

  virtual ~SocialSdk() = default;

  /// Calls `onFinished` later, whether or not the start has succeeded.
  virtual void Start(std::function<void()> onFinished) = 0;
  virtual bool IsReady() const = 0;
  virtual void ReportActivation() = 0;
  virtual void SetAutomaticLogging(bool on) = 0;
};

}  // namespace Runtime
