#pragma once

#include <vector>

#include "runtime/flow/ease.h"
#include "runtime/graphics/cameras/virtual_camera.h"

namespace Runtime {

/// Gives its object, and the Camera on it, the view of the live virtual camera. When another goes
/// live it blends there from whatever is showing, while both go on following their targets.
class CameraDirector : public Component {
 public:
  static void Describe(TypeBuilder<CameraDirector>& type);

  void OnEnable() override;
  void OnDisable() override;

  float blendSeconds = 0.8f;  ///< Of game time; 0 cuts.
  Ease blendEase = Ease::InOutSine;

 private:
  /// A camera on its way in, over the layers before it.
  struct Layer {
    Ref<VirtualCamera> camera;
    float seconds = 0;
    float elapsed = 0;
    Shot shot;  ///< Its latest, which stays when the camera is destroyed.
  };

  void Direct();
  void Show(const Shot& shot) const;

  std::vector<Layer> layers;
  Disposable step;
};

}  // namespace Runtime
