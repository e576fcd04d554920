/*
 * Paints a draw list into an off-screen picture in four steps: the sun's depth map, the
 * multisampled world that looks shadows up in it, a copy that resolves the world into the picture,
 * and the overlay on top. The order matters, as the copy would wipe out an overlay painted sooner.
 * Between draws the active texture unit is the picture's, because Uploads binds to whichever unit
 * is active. Other GL state carries over from draw to draw, so the passes set what they rely on.
 */
#include "runtime/host/gl/painter.h"

#include "runtime/host/gl/frame_uniforms.h"

namespace Runtime {
namespace {

// One leaves the switch for the return at the end, which also gives a result for a value outside
// the enum.
GLenum ToGl(BlendFactor factor) {
  switch (factor) {
    case BlendFactor::Zero:
      return GL_ZERO;
    case BlendFactor::One:
      break;
    case BlendFactor::DestinationColor:
      return GL_DST_COLOR;
    case BlendFactor::SourceAlpha:
      return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSourceAlpha:
      return GL_ONE_MINUS_SRC_ALPHA;
  }
  return GL_ONE;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void ApplyState(const Surface& surface) {
  // The holes in a burnt thing show its inside.
  Switch(GL_CULL_FACE, !surface.twoSided && !surface.IsBurnt());
  Switch(GL_BLEND, surface.IsBlended());
  // The picture itself stays opaque.
  glBlendFuncSeparate(ToGl(surface.source), ToGl(surface.destination), GL_ZERO, GL_ONE);
  // This governs glClear as well, so a pass applies a default surface before it clears; otherwise
  // the last draw of the picture before could have left depth locked.
  glDepthMask(surface.writesDepth);
}

// With 0 samples this is ordinary storage. Calling it again for the same buffer replaces the
// storage, and `target` stays bound afterwards.
void Allocate(GLuint target, GLenum attachment, GLuint buffer, GLenum format, int samples,
              Vector2Int size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

// From a multisampled framebuffer this is a resolve, for which GL ES demands equal rectangles and
// formats. Only a single-sample source may be stretched.
void Copy(GLuint from, Vector2Int fromSize, GLuint to, Vector2Int toSize) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

}  // namespace

Painter::Painter() {
  glActiveTexture(GL_TEXTURE0 + Program::kShadowMapUnit);
  glBindTexture(GL_TEXTURE_2D, shadowMap);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, ShadowMap::kSize, ShadowMap::kSize);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A lookup now returns the result of a depth comparison instead of a depth, as the shader's
  // sampler2DShadow needs.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  // Without this, the first bitmap bound would displace the shadow map from its unit.
  glActiveTexture(GL_TEXTURE0 + Program::kPictureUnit);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);

  // Programs don't choose a binding for their Frame block, so it stays at 0, the default. The call
  // also binds the buffer to the general target, which glBufferData fills in Paint.
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameUniforms);
  // The sky lies at depth 1, the same as a cleared buffer, and GL_LESS would reject it.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

void Painter::Paint(const DrawList& list, Vector2Int pixels) {
  uploads.FreeUnused();
  Resize(pixels);
  // Takes the height from `size`, since Resize may have clamped `pixels`.
  const FrameUniforms uniforms(list, size.y);
  glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);

  PaintShadows(list);
  PaintWorld(list);
  Copy(worldTarget, size, pictureTarget, size);
  PaintOverlay(list);
}

// No clamped size is zero by zero, so the next Resize can't return early and allocates
// single-sample buffers. Until then, ReadPicture gives an empty bitmap.
void Painter::StopMultisampling() {
  samples = 0;
  size = {};
}

void Painter::CopyToWindow(Vector2Int pixels) const { Copy(pictureTarget, size, 0, pixels); }

// Rows come bottom first, as GL counts them. Four bytes a pixel suit GL's default row alignment,
// so there is no padding: 640 by 480 takes 1,228,800 bytes.
Bitmap Painter::ReadPicture() const {
  Bitmap picture{size.x, size.y, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y)};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, pictureTarget);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  return picture;
}

void Painter::Resize(Vector2Int pixels) {
  GLint longest = 1;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &longest);
  pixels = glm::clamp(pixels, 1, longest);
  if (pixels == size) return;

  size = pixels;
  Allocate(worldTarget, GL_COLOR_ATTACHMENT0, worldColor, GL_RGBA8, samples, size);
  Allocate(worldTarget, GL_DEPTH_ATTACHMENT, worldDepth, GL_DEPTH_COMPONENT24, samples, size);
  // Never multisampled, because it must serve as the target of a resolve and be readable.
  Allocate(pictureTarget, GL_COLOR_ATTACHMENT0, pictureColor, GL_RGBA8, 0, size);
}

void Painter::PaintShadows(const DrawList& list) {
  // The old map may stay as it is: Draw leaves out SHADOWED when there are no casters.
  if (list.shadowCasters.empty()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget);
  glViewport(0, 0, ShadowMap::kSize, ShadowMap::kSize);
  glEnable(GL_DEPTH_TEST);
  ApplyState({});
  glClear(GL_DEPTH_BUFFER_BIT);

  // The soft edge compares with texels up to two away, where a slanted surface is that much nearer.
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes depth back by twice the surface's slope per texel, plus four of the smallest depth
  // steps for surfaces that face the sun squarely.
  glPolygonOffset(2, 4);
  for (const MeshDraw& draw : list.shadowCasters) DrawShadow(draw);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Colour isn't cleared, since the sky fills the pixels that opaque meshes leave. Drawing it after
// them saves shading hidden sky; drawing it before the transparent things lets those blend over
// it.
void Painter::PaintWorld(const DrawList& list) {
  glBindFramebuffer(GL_FRAMEBUFFER, worldTarget);
  glViewport(0, 0, size.x, size.y);
  glEnable(GL_DEPTH_TEST);
  ApplyState({});
  glClear(GL_DEPTH_BUFFER_BIT);

  for (const MeshDraw& draw : list.opaque) Draw(draw, list);

  // Two-sided, because the last mesh may have left either winding as the front.
  ApplyState({.twoSided = true, .writesDepth = false});
  skyProgram.Use();
  glBindVertexArray(noAttributes);
  glDrawArrays(GL_TRIANGLES, 0, 3);

  for (const auto& draw : list.transparent) {
    if (const auto* meshes = std::get_if<MeshDraw>(&draw)) {
      Draw(*meshes, list);
    } else {
      Draw(std::get<PatchDraw>(draw), worldPatchProgram);
    }
  }
}

void Painter::PaintOverlay(const DrawList& list) {
  glBindFramebuffer(GL_FRAMEBUFFER, pictureTarget);
  // The picture has no depth buffer, so patches cover one another in list order. The viewport is
  // still the one from PaintWorld.
  glDisable(GL_DEPTH_TEST);
  for (const PatchDraw& draw : list.overlay) Draw(draw, screenPatchProgram);
}

void Painter::DrawShadow(const MeshDraw& draw) {
  if (draw.surface.IsBurnt()) {
    if (!burntShadowProgram) burntShadowProgram.emplace(Shaders::kShadow, "#define BURNT\n");
    burntShadowProgram->Use(draw.surface);
  } else {
    shadowProgram.Use();
  }
  ApplyState(draw.surface);
  uploads.Draw(draw);
}

void Painter::Draw(const MeshDraw& draw, const DrawList& list) {
  std::string defines = Program::DefinesFor(draw.surface, !list.shadowCasters.empty());
  // All or none, so that a flickering count compiles no further programs.
  if (draw.surface.lit && !list.lamps.empty()) {
    defines += "#define LAMPS " + std::to_string(Lamp::kMost) + "\n";
  }
  // The defines are the key, so surfaces with the same features share a program, and try_emplace
  // compiles one only for a new key.
  meshPrograms.try_emplace(defines, Shaders::kMesh, defines).first->second.Use(draw.surface);
  ApplyState(draw.surface);
  if (draw.surface.bitmap) uploads.Bind(draw.surface.bitmap, Uploads::Sampling::ForMeshes);
  if (draw.surface.bumpMap) {
    glActiveTexture(GL_TEXTURE0 + Program::kBumpMapUnit);
    uploads.Bind(draw.surface.bumpMap, Uploads::Sampling::ForMeshes);
    glActiveTexture(GL_TEXTURE0 + Program::kPictureUnit);
  }
  uploads.Draw(draw);
}

void Painter::Draw(const PatchDraw& draw, const Program& program) {
  program.Use();
  ApplyState({.twoSided = true,
              .source = BlendFactor::SourceAlpha,
              .destination = BlendFactor::OneMinusSourceAlpha,
              .writesDepth = false});
  uploads.Draw(draw);
}

}  // namespace Runtime
