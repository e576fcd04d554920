#pragma once

#include "runtime/flow/script.h"

namespace Kezmo::LogViewer {

/// Takes a log viewer that a scene holds for development out of it, and then its own object.
class KezLogViewerInvoker : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KezLogViewerInvoker>& type);

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void Remove();

  bool invokeOnAwake = false;
  bool invokeOnStart = true;
  Runtime::Ref<Runtime::SceneObject> reporter;
};

}  // namespace Kezmo::LogViewer
