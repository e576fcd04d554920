#include "framework/services/random_user/kez_local_random_user_controller.h"

#include "runtime/base/random.h"

namespace Kezmo::RandomUserApi {

using namespace Runtime;

namespace {

/// A caller that neither waits nor cancels would otherwise never give the frame back.
constexpr int kMostPicksInAFrame = 1000;

}  // namespace

void KezLocalRandomUserController::Describe(TypeBuilder<KezLocalRandomUserController>& type) {
  type.Field("avatars", &KezLocalRandomUserController::avatars);
}

Routine KezLocalRandomUserController::GetRandomUserPictureCoroutine(
    std::function<void(Ref<Sprite>)> onGet, std::function<void(const std::string&)> /*onError*/,
    float waitSeconds) {
  // The routine's owner may be another component, which can outlive this one.
  const Ref<KezLocalRandomUserController> self = this;
  IsGetRandomUserPictureCoroutineCancelled = false;
  if (avatars.empty()) {
    Log::Write(Log::Level::Error, "There are no avatars to pick from", LogName());
    co_return;
  }

  int picksInThisFrame = 0;
  while (self && !IsGetRandomUserPictureCoroutineCancelled) {
    onGet(avatars[Random::NewGenerator().Range(0, static_cast<int>(avatars.size()))]);
    if (IsGetRandomUserPictureCoroutineCancelled) break;

    if (waitSeconds != kNoWait) {
      co_await Wait::Seconds(waitSeconds);
    } else if (++picksInThisFrame == kMostPicksInAFrame) {
      picksInThisFrame = 0;
      co_await Wait::NextFrame();
    }
  }
}

}  // namespace Kezmo::RandomUserApi
