/*
 * Finds an app's version by searching its store page as plain text. The inherited Get checks Host,
 * then calls HandleOnGet, which hands the URL format, a size limit and VersionIn to the shared
 * LookUp. When VersionIn finds nothing, LookUp takes the fake's answer instead.
 */
#include "framework/services/store/kez_android_store_app_version_api.h"

#include "runtime/base/pattern.h"
#include "runtime/world/application.h"

namespace Kezmo::Web::Api::Store::Platform::Android {

using namespace Runtime;

namespace {

constexpr const char* kUrlFormat = "https://{1}/store/apps/details?id={0}";
constexpr std::size_t kLargestPage = 8 << 20;
/// Three or four numbers, as in [["1.2.3"]].
constexpr std::string_view kVersionPattern = R"(\[\[\"(\d+\.)(\d+\.)(\d+\.)?(\d+)\"\]\])";

// Takes the first match and strips its brackets and quotes, so [["1.2.3"]] becomes 1.2.3. A
// two-part number such as [["1.2"]] does not match and gives no version.
std::optional<Version> VersionIn(std::string_view page) {
  const auto match = Pattern(kVersionPattern).FirstMatch(page);
  if (!match) return std::nullopt;
  std::string text(*match);
  std::erase_if(text, [](char letter) { return letter == '"' || letter == '[' || letter == ']'; });
  return Version::Parse(text);
}

}  // namespace

std::string KezAndroidStoreAppVersionApi::Host() const {
  return Application::Current().Settings().Value("hosts.androidStore");
}

Task<KezStoreAppVersionResponse> KezAndroidStoreAppVersionApi::HandleOnGet(
    std::string applicationIdentifier) {
  return LookUp(std::move(applicationIdentifier), {kUrlFormat, kLargestPage, &VersionIn});
}

}  // namespace Kezmo::Web::Api::Store::Platform::Android
