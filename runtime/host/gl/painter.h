#pragma once

#include <map>
#include <optional>
#include <string>

#include "runtime/graphics/frame/draw_list.h"
#include "runtime/host/gl/program.h"
#include "runtime/host/gl/uploads.h"

namespace Runtime {

/// Paints draw lists into a picture of its own, with the GL context that is current throughout its
/// life. The world is multisampled; the overlay, whose edges are soft already, is not.
class Painter {
 public:
  Painter();

  /// `pixels` is cut down to what the GPU can do, and is at least one by one.
  void Paint(const DrawList& list, Vector2Int pixels);
  /// From the next picture on. It more than halves the work of a software rasteriser.
  void StopMultisampling();

  /// The last picture, stretched over the context's own surface.
  void CopyToWindow(Vector2Int pixels) const;
  Bitmap ReadPicture() const;

  int UploadCount() const { return uploads.Count(); }

 private:
  void Resize(Vector2Int pixels);
  void PaintShadows(const DrawList& list);
  void PaintWorld(const DrawList& list);
  void PaintOverlay(const DrawList& list);
  void DrawShadow(const MeshDraw& draw);
  void Draw(const MeshDraw& draw, const DrawList& list);
  void Draw(const PatchDraw& draw, const Program& program);

  Uploads uploads;
  GlBuffer frameUniforms;
  GlVertexArray noAttributes;

  std::map<std::string, Program> meshPrograms;  ///< By their defines.
  Program shadowProgram{Shaders::kShadow};
  std::optional<Program> burntShadowProgram;  ///< Compiled when it is first needed.
  Program skyProgram{Shaders::kSky};
  Program worldPatchProgram{Shaders::kPatch};
  Program screenPatchProgram{Shaders::kPatch, "#define ON_SCREEN\n"};

  int samples = 4;
  Vector2Int size;
  GlTexture shadowMap;
  GlRenderbuffer worldColor;
  GlRenderbuffer worldDepth;
  GlRenderbuffer pictureColor;
  GlFramebuffer shadowTarget;
  GlFramebuffer worldTarget;
  GlFramebuffer pictureTarget;
};

}  // namespace Runtime
