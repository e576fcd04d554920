#include "runtime/world/asset.h"

#include <cstdint>

#include "runtime/base/errors.h"
#include "runtime/world/content_library.h"

namespace Runtime {

void Asset::Destroy() {
  if (isFromContent) throw InvalidOperationError(assetName + " belongs to the content");
  Run::Get<ContentLibrary>().DestroyAsset(*this);
}

void Asset::Identify(std::string_view place) {
  // FNV-1a. Saved files carry the result in their names, so it must never change.
  std::uint32_t hash = 2166136261;
  for (const unsigned char byte : place) hash = (hash ^ byte) * 16777619;
  SetInstanceId(static_cast<int>(hash & 0x7FFFFFFF));
  isFromContent = true;
}

}  // namespace Runtime
