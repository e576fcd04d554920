/*
 * Holds what the store clients share: the reachability check, the download with its limits, and
 * the fallback. Get picks between the fake and the subclass's HandleOnGet, which can call LookUp
 * with an Endpoint. LookUp turns a failed request, an unreadable answer or a missing version into
 * the fake's response.
 */
#include "framework/services/store/kez_store_app_version_api_base.h"

#include <exception>

#include "runtime/net/web.h"

namespace Kezmo::Web::Api::Store::Platform {

using namespace Runtime;

namespace {

constexpr float kTimeoutSeconds = 5;

}  // namespace

// Not a coroutine itself: the host is tested when Get is called, not when its task is awaited.
Task<KezStoreAppVersionResponse> KezStoreAppVersionApiBase::Get(std::string applicationIdentifier) {
  if (!Runtime::Web::IsReachable(Host())) return FakeApi()->Get(std::move(applicationIdentifier));
  return HandleOnGet(std::move(applicationIdentifier));
}

Task<KezStoreAppVersionResponse> KezStoreAppVersionApiBase::LookUp(
    std::string applicationIdentifier, Endpoint endpoint) {
  const std::string url =
      fmt::format(fmt::runtime(endpoint.urlFormat), applicationIdentifier, Host());
  const WebOptions limits{.timeout = kTimeoutSeconds, .largestBody = endpoint.largestAnswer};

  // Stays empty on each kind of failure, so the single test below covers them all. The fallback
  // has to come after the try block, because C++ does not allow co_await inside a catch handler.
  std::optional<Version> version;
  try {
    const auto answer = co_await Runtime::Web::Get(url, limits);
    if (!answer.HasFailed()) version = endpoint.read(answer.content);
  } catch (const std::exception&) {
    // A request that can't be sent, or an answer that can't be read, is as good as none.
  }
  if (!version) co_return co_await FakeApi()->Get(applicationIdentifier);

  KezStoreAppVersionResponse response;
  response.SetApplicationIdentifier(applicationIdentifier);
  response.SetVersion(version);
  co_return response;
}

}  // namespace Kezmo::Web::Api::Store::Platform
