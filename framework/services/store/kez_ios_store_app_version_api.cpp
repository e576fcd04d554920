/*
 * Finds an app's version in the JSON answer of a lookup by bundle identifier. The inherited Get
 * calls HandleOnGet once Host is reachable, and LookUp then downloads the answer and passes it to
 * VersionIn. The two response structs are filled through the fields that their Describe methods
 * list.
 */
#include "framework/services/store/kez_ios_store_app_version_api.h"

#include "runtime/reflect/json_serializer.h"
#include "runtime/world/application.h"

namespace Kezmo::Web::Api::Store::Platform::Ios {

using namespace Runtime;

namespace {

constexpr const char* kUrlFormat = "https://{1}/lookup?bundleId={0}";
/// Parsing takes time by the square of an object's keys, so megabytes could take minutes.
constexpr std::size_t kLargestAnswer = 64 << 10;

// Uses the first result only. The count and the list are checked separately, because front() on an
// empty vector is undefined whatever the count says. An answer without a count keeps the default 0
// and so gives no version.
std::optional<Version> VersionIn(std::string_view answer) {
  const auto lookup = JsonSerializer::Deserialize<KezIosStoreAppVersionResponse>(answer);
  if (!lookup || lookup->ResultCount < 1 || lookup->Results.empty()) return std::nullopt;
  return Version::Parse(lookup->Results.front().Version);
}

}  // namespace

void KezIosStoreAppVersionResponseResult::Describe(
    TypeBuilder<KezIosStoreAppVersionResponseResult>& type) {
  type.Field("version", &KezIosStoreAppVersionResponseResult::Version).Public();
}

void KezIosStoreAppVersionResponse::Describe(TypeBuilder<KezIosStoreAppVersionResponse>& type) {
  type.Field("resultCount", &KezIosStoreAppVersionResponse::ResultCount).Public();
  type.Field("results", &KezIosStoreAppVersionResponse::Results).Public();
}

std::string KezIosStoreAppVersionApi::Host() const {
  return Application::Current().Settings().Value("hosts.iosStore");
}

Task<KezStoreAppVersionResponse> KezIosStoreAppVersionApi::HandleOnGet(
    std::string applicationIdentifier) {
  return LookUp(std::move(applicationIdentifier), {kUrlFormat, kLargestAnswer, &VersionIn});
}

}  // namespace Kezmo::Web::Api::Store::Platform::Ios
