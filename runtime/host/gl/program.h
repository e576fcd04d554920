#pragma once

#include <string>

#include "runtime/graphics/frame/surface.h"
#include "runtime/host/gl/gl_name.h"
#include "runtime/host/gl/shaders.h"

namespace Runtime {

/// One variant of a shader, compiled and linked.
class Program {
 public:
  static constexpr int kPictureUnit = 0;
  static constexpr int kShadowMapUnit = 1;
  static constexpr int kBumpMapUnit = 2;

  /// `defines` is lines of "#define". Throws DisplayError with the compiler's words.
  explicit Program(const ShaderSource& source, const std::string& defines = {});
  ~Program() { glDeleteProgram(name); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  /// The lines that make the mesh shader do no more than `surface` needs.
  static std::string DefinesFor(const Surface& surface, bool hasShadows);

  void Use() const { glUseProgram(name); }
  void Use(const Surface& surface) const;

 private:
  GLint Uniform(const char* uniform) const { return glGetUniformLocation(name, uniform); }

  GLuint name = glCreateProgram();
};

}  // namespace Runtime
