#pragma once

#include <string_view>

namespace Runtime {

/// The text of a program's two stages, without the version line and what all programs share.
struct ShaderSource {
  std::string_view vertex;
  std::string_view fragment;
};

namespace Shaders {

/// What every stage starts with: the Frame block, the sky's colour and the pattern of burning.
extern const std::string_view kShared;

extern const ShaderSource kMesh;
extern const ShaderSource kShadow;
extern const ShaderSource kSky;
extern const ShaderSource kPatch;

}  // namespace Shaders

}  // namespace Runtime
