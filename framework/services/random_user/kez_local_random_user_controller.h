#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/services/random_user/picture_wait.h"
#include "runtime/flow/script.h"
#include "runtime/graphics/pictures/sprite.h"

namespace Kezmo::RandomUserApi {

/// Avatars for made-up players, from a list of its own.
class KezLocalRandomUserController : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KezLocalRandomUserController>& type);

  /// Hands out one random avatar after another, the first at once, until it is cancelled or this
  /// component goes. `onError` is never called: it only keeps the two sources interchangeable.
  Runtime::Routine GetRandomUserPictureCoroutine(
      std::function<void(Runtime::Ref<Runtime::Sprite>)> onGet,
      std::function<void(const std::string&)> onError = nullptr, float waitSeconds = kDefaultWait);

  /// Set it to end the routine. Starting one clears it.
  bool IsGetRandomUserPictureCoroutineCancelled = false;

 private:
  std::vector<Runtime::Ref<Runtime::Sprite>> avatars;
};

}  // namespace Kezmo::RandomUserApi
