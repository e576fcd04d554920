/*
 * Fills in whatever was not set from the application's settings, at the first read. The value
 * found is stored, so later reads return the same one.
 */
#include "framework/services/store/kez_store_app_version_response.h"

#include "runtime/world/application.h"

namespace Kezmo::Web::API::Store::Model {

using Runtime::Application;

const std::string& KezStoreAppVersionResponse::ApplicationIdentifier() const {
  if (applicationIdentifier.empty()) {
    applicationIdentifier = Application::Current().Settings().bundleIdentifier;
  }
  return applicationIdentifier;
}

void KezStoreAppVersionResponse::SetApplicationIdentifier(std::string value) {
  if (!value.empty()) applicationIdentifier = std::move(value);
}

// Writes to the mutable field on the first read, although the method is const. The reference
// points into this response and must not outlive it.
const Runtime::Version& KezStoreAppVersionResponse::Version() const {
  if (!version) version = Runtime::Version::Parse(Application::Current().Settings().version);
  return *version;
}

// An empty value keeps the version already held rather than clearing it.
void KezStoreAppVersionResponse::SetVersion(std::optional<Runtime::Version> value) {
  if (value) version = value;
}

}  // namespace Kezmo::Web::API::Store::Model
