/*
 * Fetches random portraits in two requests: the first gets a JSON answer, the second downloads the
 * image whose URL it holds. Failures at any stage travel as the error of a WebResponse, and the
 * routine passes them to onError and carries on with the next round.
 */
#include "framework/services/random_user/kez_random_user_api_rest_client.h"

#include "framework/services/random_user/kez_random_user_api_response.h"
#include "runtime/base/errors.h"
#include "runtime/net/web.h"
#include "runtime/world/application.h"
#include "runtime/world/plain_json.h"

namespace Kezmo::RandomUserApi {

using namespace Runtime;

namespace {

/// The answer is parsed within a frame, and a real one is about a kilobyte long.
constexpr WebOptions kAnswerLimits{.largestBody = 64 << 10};

std::string Host() { return Application::Current().Settings().Value("hosts.randomUser"); }

// Turns a parse error into a failed response, so that a bad answer costs one round and doesn't end
// the routine.
WebResponse<std::string> PictureUrlIn(const std::string& answer) {
  try {
    const auto users = PlainJson::Deserialize<Model::KezRandomUserApiResponse>(answer).results;
    if (users.empty() || users.front().picture.large.empty()) {
      return {.error = "The answer holds no picture"};
    }
    return {.content = users.front().picture.large};
  } catch (const Error& error) {
    return {.error = fmt::format("The answer can't be read: {}", error.what())};
  }
}

Task<WebResponse<Ref<Texture>>> DownloadPicture() {
  if (!Web::IsReachable(Host())) {
    // As a failed request would, so that retrying without a wait can't hold the frame.
    co_await Wait::NextFrame();
    co_return {.error = "The random-user service can't be reached"};
  }
  const auto answer = co_await Web::Get(KezRandomUserApiRestClient::Url(), kAnswerLimits);
  if (answer.HasFailed()) co_return {.error = answer.error};
  const auto url = PictureUrlIn(answer.content);
  if (url.HasFailed()) co_return {.error = url.error};
  co_return co_await Web::GetTexture(url.content);
}

}  // namespace

std::string KezRandomUserApiRestClient::Url() { return "https://" + Host() + "/api"; }

// A failure doesn't end the loop, only cancelling does. The flag is checked between steps, so a
// download or wait under way finishes first.
Routine KezRandomUserApiRestClient::GetRandomUserPictureCoroutine(
    std::function<void(Ref<Texture>)> onGet, std::function<void(const std::string&)> onError,
    float waitSeconds) {
  IsGetRandomUserPictureCoroutineCancelled = false;
  while (!IsGetRandomUserPictureCoroutineCancelled) {
    const auto picture = co_await DownloadPicture();
    if (picture.HasFailed()) {
      // Reported even if the routine was cancelled during the download.
      if (onError) onError(picture.error);
    } else if (IsGetRandomUserPictureCoroutineCancelled) {
      // Cancelled during the download: nobody receives this texture, so it is destroyed here.
      picture.content->Destroy();
    } else {
      onGet(picture.content);
    }

    // The callbacks may have cancelled the routine, which then ends without a last wait.
    if (IsGetRandomUserPictureCoroutineCancelled) break;
    if (waitSeconds != kNoWait) co_await Wait::Seconds(waitSeconds);
  }
}

}  // namespace Kezmo::RandomUserApi
