/*
 * Lets only assets made in memory be destroyed, and marks those that come from the content.
 */
#include "runtime/world/asset.h"

#include "runtime/base/errors.h"
#include "runtime/base/stable_hash.h"
#include "runtime/world/content_library.h"

namespace Runtime {

void Asset::Destroy() {
  if (isFromContent) throw InvalidOperationError(assetName + " belongs to the content");
  Run::Get<ContentLibrary>().DestroyAsset(*this);
}

void Asset::Identify(std::string_view place) {
  // The mask clears the top bit, so the identifier is never negative.
  SetInstanceId(static_cast<int>(StableHash(place) & 0x7FFFFFFF));
  isFromContent = true;
}

}  // namespace Runtime
