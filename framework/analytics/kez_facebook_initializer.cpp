/*
 * Starts the social SDK when the component is created and reports an activation once it is ready,
 * then again on each return from a pause.
 */
#include "framework/analytics/kez_facebook_initializer.h"

#include "runtime/sdk/social_sdk.h"

namespace Kezmo::Facebook {

using namespace Runtime;

void KezFacebookInitializer::OnCreate() {
  KezGlobalSingletonBase::OnCreate();
  SocialSdk& sdk = SocialSdk::Current();
  // An SDK that is ready already is not started again, so the activation is reported here instead
  // of in the callback.
  if (sdk.IsReady()) {
    sdk.ReportActivation();
  } else {
    sdk.Start(&HandleOnFbInitCallback);
  }
}

void KezFacebookInitializer::OnPause(bool paused) {
  SocialSdk& sdk = SocialSdk::Current();
  // A return that comes before the SDK is ready reports nothing; the callback does that when the
  // start succeeds.
  if (!paused && sdk.IsReady()) sdk.ReportActivation();
}

void KezFacebookInitializer::HandleOnFbInitCallback() {
  SocialSdk& sdk = SocialSdk::Current();
  if (sdk.IsReady()) {
    sdk.ReportActivation();
  } else {
    Log::Error("Failed to Initialize the Facebook SDK");
  }
  sdk.SetAutomaticLogging(true);
}

}  // namespace Kezmo::Facebook
