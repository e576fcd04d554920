#include "framework/engine/log_viewer/kez_log_viewer_invoker.h"

namespace Kezmo::LogViewer {

using namespace Runtime;

void KezLogViewerInvoker::Describe(TypeBuilder<KezLogViewerInvoker>& type) {
  type.Field("invokeOnAwake", &KezLogViewerInvoker::invokeOnAwake);
  type.Field("invokeOnStart", &KezLogViewerInvoker::invokeOnStart);
  type.Field("reporter", &KezLogViewerInvoker::reporter);
}

void KezLogViewerInvoker::OnCreate() {
  if (invokeOnAwake) Remove();
}

void KezLogViewerInvoker::OnFirstFrame() {
  if (invokeOnStart) Remove();
}

void KezLogViewerInvoker::Remove() {
  if (reporter) reporter->Destroy();
  GetObject().Destroy();
}

}  // namespace Kezmo::LogViewer
