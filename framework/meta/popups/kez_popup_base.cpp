#include "framework/meta/popups/kez_popup_base.h"

#include "framework/meta/popups/kez_popup_manager.h"
#include "runtime/world/world.h"

namespace Kezmo::Popup {

using namespace Runtime;

Ref<IKezPopupManager> KezPopupBase::Manager() {
  if (!manager) manager = KezPopupManager::Instance();
  return manager;
}

void KezPopupBase::Show() {
  Manager()->GetOrAdd(this);
  SetIsVisible(true);
}

void KezPopupBase::Hide() {
  if (Manager()) Manager()->Remove(this);
  SetIsVisible(false);
}

void KezPopupBase::OnDestroy() {
  // Asking for the Instance of a manager that is not there would make one in a scene that ends.
  if (manager || World::FindAny<KezPopupManager>(Inactive::Included)) {
    Hide();
  } else {
    SetIsVisible(false);
  }
}

}  // namespace Kezmo::Popup
