#pragma once

#include "runtime/flow/script.h"

namespace Kezmo::Ostrane {

/// Pops the label of a glove on the track, and the badge behind it, when the glove is shot.
class CollactableTextAnimation : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<CollactableTextAnimation>& type);

  void OnFirstFrame() override;

  void StartEffect();

  float Scale = 0;                           ///< Of `Text2`, at the height of the pop.
  Runtime::Vector3 ScaleImage;               ///< The same for `Image`.
  float Time = 0;                            ///< Seconds up, and as many down.
  Runtime::Ref<Runtime::SceneObject> Text1;  ///< No effect.
  Runtime::Ref<Runtime::SceneObject> Text2;
  Runtime::Ref<Runtime::SceneObject> Image;

  // No effect: a pop ends at fixed scales, whatever it began with.
  Runtime::Vector3 InitialText1Scale;
  Runtime::Vector3 InitialText2Scale;
  Runtime::Vector3 InitialImageScale;
};

}  // namespace Kezmo::Ostrane
