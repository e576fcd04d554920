// The least that a game can do: open a window, and show one shaded frame.

#include <GLES3/gl3.h>
#include <SDL.h>

#include "bench/launch/report.h"

namespace {

// The corners are (-1, -1), (-1, 3) and (3, -1), computed from the vertex number, so no buffer is
// needed. This one triangle covers the whole screen, which spans -1 to 1 both ways.
constexpr const char* kVertexShader = R"(#version 300 es
void main() { gl_Position = vec4(gl_VertexID == 2 ? 3 : -1, gl_VertexID == 1 ? 3 : -1, 0, 1); })";

// GLSL ES has no default precision for floats in a fragment shader, so it must be declared.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
out vec4 pixel;
void main() { pixel = vec4(normalize(gl_FragCoord.xyz), 1.0); })";

void Attach(GLuint program, GLenum stage, const char* text) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
}

}  // namespace

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  // These attributes must be set before the window is created, or they have no effect on it.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) return 1;

  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, kVertexShader);
  Attach(program, GL_FRAGMENT_SHADER, kFragmentShader);
  glLinkProgram(program);
  glUseProgram(program);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  SDL_GL_SwapWindow(window);
  // An error flag stays set until it is read, so this also catches earlier calls, such as
  // glUseProgram on a program that failed to link.
  if (glGetError() != GL_NO_ERROR) return 1;

  Bench::ReportFrameShown();
  Bench::ReportMemory();
  SDL_Quit();
}
