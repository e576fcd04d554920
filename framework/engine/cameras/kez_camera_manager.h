#pragma once

#include <map>
#include <variant>
#include <vector>

#include "framework/core/singletons/kez_scene_singleton_base.h"
#include "framework/engine/cameras/kez_camera_base.h"

namespace Kezmo::Rendering {

class IKezShake;

/// Keeps one of the scene's cameras active, at first that of the highest priority. A request that
/// names no usable camera does nothing.
class KezCameraManager : public DesignPatterns::Singleton::KezSceneSingletonBase<KezCameraManager> {
 public:
  void OnCreate() override;

  /// Filled from the scene while it is empty. It only grows, and may hold a camera more than once.
  const std::vector<Runtime::Ref<KezCameraBase>>& Cameras();
  Runtime::Ref<KezCameraBase> ActiveCamera();
  Runtime::Ref<KezCameraBase> SelectedActiveCamera() { return ActiveCamera(); }
  /// False when the selected camera can't shake.
  Runtime::Ref<IKezShake> Shake();

  void SetCamera(int index);
  /// The first camera on the object or its active descendants.
  void SetCamera(const Runtime::Ref<Runtime::SceneObject>& cameraObject);
  void SetCamera(const Runtime::Ref<KezCameraBase>& camera);
  /// The first camera of exactly that class. Throws ArgumentError for a class that does not derive
  /// from KezCameraBase.
  void SetCamera(const Runtime::TypeInfo& cameraType);
  template <class T>
  void SetCamera() {
    SetCamera(Runtime::TypeOf<T>());
  }

  void ReturnToPreviousCamera() { SetCamera(previousCameraIndex); }

 private:
  /// The instance identifier of a camera or of an object, or a class.
  using Key = std::variant<int, const Runtime::TypeInfo*>;

  Runtime::Ref<KezCameraBase> CameraAt(int index);
  int CachedIndex(Key key, Runtime::Ref<KezCameraBase> camera);

  std::vector<Runtime::Ref<KezCameraBase>> cameras;
  std::map<Key, int> objectToCameraCache;
  int selectedCameraIndex = -1;
  int previousCameraIndex = -1;
};

}  // namespace Kezmo::Rendering
