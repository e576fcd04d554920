#pragma once

#include <memory>

#include "runtime/graphics/frame/bitmap.h"
#include "runtime/graphics/frame/display.h"
#include "runtime/host/gl_surface.h"

namespace Runtime {

class Painter;

/// Draws the frames that are asked for into memory, one pixel to the point.
class OffScreenDisplay : public Display {
 public:
  /// Throws DisplayError.
  OffScreenDisplay();
  ~OffScreenDisplay() override;

  /// Makes the next frame one that is drawn.
  void RequestFrame() { isRequested = true; }
  /// The last frame that was drawn.
  const Bitmap& Picture() const { return picture; }
  /// How many geometries and bitmaps the GPU holds.
  int UploadCount() const;

  bool WantsFrame() const override { return isRequested; }
  void Show(const DrawList& list) override;

 private:
  GlSurface surface;
  std::unique_ptr<Painter> painter;
  Bitmap picture;
  bool isRequested = false;
};

}  // namespace Runtime
