/*
 * Each frame, after the cameras, projects the pop-up's source to the screen, moves the rectangle
 * there and rescales it. OnCreate must run first, since Follow uses the references and the height
 * share it stores.
 */
#include "framework/meta/popups/kez_popup_source_follower.h"

#include "runtime/base/errors.h"
#include "runtime/flow/phase_steps.h"
#include "runtime/world/screen.h"

namespace Kezmo::Popup {

using namespace Runtime;

void KezPopupSourceFollower::Describe(TypeBuilder<KezPopupSourceFollower>& type) {
  type.Field("sourceOffset", &KezPopupSourceFollower::sourceOffset);
  type.Field("screenOffset", &KezPopupSourceFollower::screenOffset);
  type.Field("scaleFactor", &KezPopupSourceFollower::scaleFactor);
  type.Field("cam", &KezPopupSourceFollower::cam);
}

void KezPopupSourceFollower::OnValidate() {
  if (!Find<IKezPopup>() || !Find<UiRect>()) {
    throw InvalidOperationError("A source follower needs a pop-up and a UiRect on its object");
  }
}

void KezPopupSourceFollower::OnCreate() {
  popup = Find<IKezPopup>();
  rectTransform = Find<UiRect>();
  heightToScreenHeightRatio = UnscaledShare() * GetTransform().LocalScale().y;
}

void KezPopupSourceFollower::OnEnable() {
  step = PhaseSteps::Add(this, FramePhase::AfterCameras, [this] { Follow(); });
}

void KezPopupSourceFollower::Follow() {
  // Leaves scale and position untouched when there is no source.
  if (!popup || !popup->Source()->Value()) return;
  const Ref<Transform> source = popup->Source()->ValueTransform();
  if (!source) return;

  // A zero share would divide by zero, so the last scale stays. For example, a stored 0.3, factor
  // 0.5 and present share 0.4 give scale 0.375, which covers 0.15 of the height, again 0.5 * 0.3.
  if (const float share = UnscaledShare(); share > 0) {
    GetTransform().SetLocalScale(Vector3(ScaleFactor() * heightToScreenHeightRatio / share));
  }
  const Vector3 onScreen = Camera()->WorldToScreen(source->DrawnPosition() + SourceOffset());
  rectTransform->SetScreenPosition(Vector2(onScreen + ScreenOffset()));
}

Ref<Runtime::Camera> KezPopupSourceFollower::Camera() {
  if (!cam) cam = Runtime::Camera::Main();
  return cam;
}

float KezPopupSourceFollower::UnscaledShare() const {
  const Screen& screen = Screen::Current();
  // A laid-out height of 200 at reference scale 1.5 on a 1000-high screen gives 0.3.
  return rectTransform->LaidOutSize().y * screen.ReferenceScale() / screen.size.y;
}

}  // namespace Kezmo::Popup
