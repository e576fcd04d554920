/*
 * Paints a list at its own screen size and reads the pixels back at once, so the picture is ready
 * when Show returns. Showing a frame uses up the request for it.
 */
#include "runtime/host/off_screen_display.h"

#include "runtime/host/gl/painter.h"

namespace Runtime {

OffScreenDisplay::OffScreenDisplay() : painter(std::make_unique<Painter>()) {}

OffScreenDisplay::~OffScreenDisplay() = default;

int OffScreenDisplay::UploadCount() const { return painter->UploadCount(); }

void OffScreenDisplay::Show(const DrawList& list) {
  isRequested = false;
  painter->Paint(list, list.screenSize);
  picture = painter->ReadPicture();
}

}  // namespace Runtime
