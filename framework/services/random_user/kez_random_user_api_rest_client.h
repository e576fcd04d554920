#pragma once

#include <functional>
#include <string>

#include "framework/services/random_user/picture_wait.h"
#include "runtime/flow/task.h"
#include "runtime/graphics/pictures/texture.h"

namespace Kezmo::RandomUserApi {

/// Avatars for made-up players, from the web service in the setting "hosts.randomUser". It must
/// outlive its routines, so make it a member of the component that starts them.
class KezRandomUserApiRestClient {
 public:
  static std::string Url();

  /// Downloads one picture after another until it is cancelled; each is the receiver's to destroy.
  /// A turn that fails tells `onError` why, and the next one follows as usual.
  Runtime::Routine GetRandomUserPictureCoroutine(
      std::function<void(Runtime::Ref<Runtime::Texture>)> onGet,
      std::function<void(const std::string&)> onError = nullptr, float waitSeconds = kDefaultWait);

  /// Set it to end the routine. Starting one clears it.
  bool IsGetRandomUserPictureCoroutineCancelled = false;
};

}  // namespace Kezmo::RandomUserApi
