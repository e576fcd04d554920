#pragma once

#include "framework/meta/popups/kez_popup_base.h"
#include "runtime/graphics/cameras/camera.h"
#include "runtime/ui/ui_rect.h"

namespace Kezmo::Popup {

class IKezPopupSourceFollower {
 public:
  virtual ~IKezPopupSourceFollower() = default;
};

/// Keeps the pop-up on its object over that pop-up's source, at a steady share of the screen's
/// height. Once the source is gone, the pop-up stays where it is.
class KezPopupSourceFollower : public Runtime::Script, public virtual IKezPopupSourceFollower {
 public:
  static void Describe(Runtime::TypeBuilder<KezPopupSourceFollower>& type);

  void OnValidate() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { step.Dispose(); }

 protected:
  /// Runs after every frame, once the cameras have moved.
  virtual void Follow();

  /// The editor-set one, or else the main camera, which it then keeps.
  virtual Runtime::Ref<Runtime::Camera> Camera();
  virtual void SetCamera(Runtime::Ref<Runtime::Camera> value) { cam = value; }
  virtual float ScaleFactor() const { return scaleFactor; }
  virtual void SetScaleFactor(float value) { scaleFactor = value; }
  virtual Runtime::Vector3 ScreenOffset() const { return screenOffset; }
  virtual void SetScreenOffset(Runtime::Vector3 value) { screenOffset = value; }
  virtual Runtime::Vector3 SourceOffset() const { return sourceOffset; }
  virtual void SetSourceOffset(Runtime::Vector3 value) { sourceOffset = value; }

 private:
  /// The share of the screen's height that the rectangle takes at scale 1.
  float UnscaledShare() const;

  Runtime::Vector3 sourceOffset{1, 3, 0};  ///< In the world.
  Runtime::Vector3 screenOffset;           ///< In points; a canvas has no use for z.
  float scaleFactor = 0.5f;
  Runtime::Ref<Runtime::Camera> cam;

  float heightToScreenHeightRatio = 0;  ///< As it was created.
  Runtime::Ref<IKezPopup> popup;
  Runtime::Ref<Runtime::UiRect> rectTransform;
  Runtime::Disposable step;
};

}  // namespace Kezmo::Popup
