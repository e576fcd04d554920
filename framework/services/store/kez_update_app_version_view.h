#pragma once

#include <string>
#include <utility>

#include "framework/engine/views/kez_base_view.h"
#include "framework/services/store/kez_store_app_version_events.h"
#include "runtime/ui/button.h"

namespace Kezmo::Presentation::View::Web::Api::Store {

/// Offers the newer version that the store check has found. Until then its object is inactive. It
/// removes itself when there is none, when the player answers, or five seconds after its creation.
class KezUpdateAppVersionView : public KezBaseView {
 public:
  using VersionEvents = Kezmo::Web::API::Store::Events::KezStoreAppVersionEvents;

  static void Describe(Runtime::TypeBuilder<KezUpdateAppVersionView>& type);

  void OnCreate() override;
  void OnDestroy() override;

  /// Destroys the view's whole object.
  virtual void Destroy();

  /// The bundle identifier until another is set. Setting an empty one is ignored.
  std::string ApplicationIdentifier() const;
  void SetApplicationIdentifier(std::string value);

  /// For a subclass that opens another store; this class does not read it.
  virtual std::string AppleAppId() const { return appleAppId; }
  virtual void SetAppleAppId(std::string value) { appleAppId = std::move(value); }
  /// Either button may be left out.
  virtual Runtime::Ref<Runtime::Button> CancelButton() const { return cancelButton; }
  virtual void SetCancelButton(Runtime::Ref<Runtime::Button> value) { cancelButton = value; }
  virtual Runtime::Ref<Runtime::Button> OkButton() const { return okButton; }
  virtual void SetOkButton(Runtime::Ref<Runtime::Button> value) { okButton = value; }

 protected:
  /// Cancelled when the view is destroyed.
  virtual Runtime::CancellationToken CancellationToken() const { return destruction.Token(); }

  virtual void RegisterEventHandlers();
  virtual void UnRegisterEventHandlers();
  virtual void HandleOnCancelButtonClick();
  virtual void HandleOnOkButtonClick();
  virtual void HandleOnVersionLatestEvent(VersionEvents::OnLatest& event);
  virtual void HandleOnVersionUpdateEvent(VersionEvents::OnUpdate& event);

 private:
  Runtime::Task<> DestroyLater();

  std::string appleAppId;
  Runtime::Ref<Runtime::Button> cancelButton;
  Runtime::Ref<Runtime::Button> okButton;

  std::string applicationIdentifier;
  Runtime::CancellationSource destruction;
  Runtime::CompositeDisposable clickListeners;
};

}  // namespace Kezmo::Presentation::View::Web::Api::Store
