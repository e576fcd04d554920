/*
 * Builds shader programs from shared source text and sets their uniforms. A variant is chosen by
 * lines of "#define" placed before the source, and DefinesFor derives these from a surface. The
 * features it turns on must match the uniforms that Use sets and the textures that Painter binds.
 * A uniform that a variant lacks has location -1, which GL ignores, so most can be set without
 * asking.
 */
#include "runtime/host/gl/program.h"

#include <array>

#include <fmt/core.h>

#include "runtime/graphics/frame/display.h"
#include "runtime/graphics/frame/shadow_map.h"

namespace Runtime {
namespace {

// The version has to be the first line, and the defines must precede the shared text, which tests
// BURNT itself. The ".0" makes the size a float, as GLSL ES doesn't convert integers: 1024 becomes
// 1024.0.
void Attach(GLuint program, GLenum stage, const std::string& defines, std::string_view body) {
  const std::string text = fmt::format("#version 300 es\n#define SHADOW_MAP_SIZE {}.0\n{}{}{}",
                                       ShadowMap::kSize, defines, Shaders::kShared, body);
  const char* lines = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &lines, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);

  GLint isCompiled = GL_FALSE;
  std::array<char, 1024> complaint{};
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
  // Only marks the shader for deletion: it lives on while it is attached to the program.
  glDeleteShader(shader);
  if (!isCompiled) throw DisplayError(fmt::format("A shader is refused: {}", complaint.data()));
}

}  // namespace

Program::Program(const ShaderSource& source, const std::string& defines) {
  Attach(name, GL_VERTEX_SHADER, defines, source.vertex);
  Attach(name, GL_FRAGMENT_SHADER, defines, source.fragment);
  glLinkProgram(name);

  GLint isLinked = GL_FALSE;
  std::array<char, 1024> complaint{};
  glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
  glGetProgramInfoLog(name, complaint.size(), nullptr, complaint.data());
  if (!isLinked) throw DisplayError(fmt::format("A shader does not link: {}", complaint.data()));

  // glUniform calls act on the program in use. It remembers its texture units, so once is enough.
  Use();
  glUniform1i(Uniform("picture"), kPictureUnit);
  glUniform1i(Uniform("shadowMap"), kShadowMapUnit);
  glUniform1i(Uniform("bumpMap"), kBumpMapUnit);
}

// The order of the words is fixed, so equal features give equal text, which Painter uses as a key.
// A lit surface with a bitmap, no gloss, rim or metal, and shadows to receive gives TEXTURED, LIT
// and SHADOWED, if it is neither blended, burnt, bumpy nor two-sided.
std::string Program::DefinesFor(const Surface& surface, bool hasShadows) {
  std::string defines;
  const auto define = [&](std::string_view word, bool isNeeded) {
    if (isNeeded) defines += fmt::format("#define {}\n", word);
  };
  define("TEXTURED", surface.bitmap != nullptr);
  define("BLENDED", surface.IsBlended());
  define("BURNT", surface.IsBurnt());
  if (surface.lit) {
    define("LIT", true);
    define("BUMPY", surface.bumpMap != nullptr);
    define("SHADOWED", hasShadows && surface.receivesShadows);
    define("SHINY", surface.gloss > 0 || surface.rim > 0 || surface.metal > 0);
    define("TWO_SIDED", surface.twoSided);
  }
  return defines;
}

void Program::Use(const Surface& surface) const {
  Use();
  glUniform2f(Uniform("tiling"), surface.tiling.x, surface.tiling.y);
  glUniform3f(Uniform("emission"), surface.emission.r, surface.emission.g, surface.emission.b);
  glUniform3f(Uniform("shine"), surface.gloss, surface.rim, surface.metal);
  if (surface.bumpMap) {
    glUniform2f(Uniform("bumpTiling"), surface.bumpTiling.x, surface.bumpTiling.y);
  }
  if (surface.IsBurnt()) {
    glUniform1f(Uniform("burnAmount"), surface.burn.amount);
    glUniform1f(Uniform("burnPattern"), static_cast<float>(surface.burn.pattern));
  }
  glUniform1f(Uniform("fogShare"), surface.fog);
  // The flag becomes 0.0 or 1.0, with which the shader mixes between plain and multiplied colour.
  glUniform1f(Uniform("premultiply"), surface.premultipliesAlpha);
}

}  // namespace Runtime
