#pragma once

#include <memory>
#include <string>

#include "framework/core/lifecycle/kez_visibility.h"
#include "framework/meta/popups/kez_popup_source.h"
#include "runtime/flow/script.h"

namespace Kezmo::Popup {

class IKezPopupManager;

/// A component at the root of a piece of UI that the pop-up manager makes on demand.
class IKezPopup : public virtual IKezVisibility {
 public:
  virtual std::shared_ptr<IKezPopupSource> Source() const = 0;
  virtual void SetSource(std::shared_ptr<IKezPopupSource> value) = 0;
  /// What the manager has it registered under; empty when the manager did not make it.
  virtual std::string Key() const = 0;
  virtual void SetKey(std::string value) = 0;
};

class KezPopupBase : public Runtime::Script, public virtual IKezPopup {
 public:
  bool IsVisible() const override { return isVisible; }
  void SetIsVisible(bool value) override { isVisible = value; }
  std::shared_ptr<IKezPopupSource> Source() const override { return source; }
  void SetSource(std::shared_ptr<IKezPopupSource> value) override { source = std::move(value); }
  std::string Key() const override { return key; }
  void SetKey(std::string value) override { key = std::move(value); }

  /// Has the manager remove it, which destroys its object if the manager made it.
  void Hide() override;
  /// Sees to it that the manager holds a pop-up of this class, and marks this one as visible.
  void Show() override;

  void OnDestroy() override;

 protected:
  KezPopupBase() = default;

  Runtime::Ref<IKezPopupManager> Manager();

 private:
  bool isVisible = false;
  std::shared_ptr<IKezPopupSource> source = std::make_shared<KezPopupSource>();
  std::string key;
  Runtime::Ref<IKezPopupManager> manager;
};

}  // namespace Kezmo::Popup
