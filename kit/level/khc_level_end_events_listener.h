#pragma once

#include "kit/level/khc_level_events.h"
#include "kit/level/khc_level_load_service.h"

namespace Kezmo::HyperCasual::Level::Events::Listener {

/// Ends a level that is won or lost, and passes the player's wish for another on to the level load
/// service, whose object it shares.
class KhcLevelEndEventsListener : public Runtime::Script, public virtual IKezConstructible {
 public:
  virtual Runtime::Ref<IKhcLevelLoadService> LevelLoadService() const { return levelLoadService; }
  virtual void SetLevelLoadService(Runtime::Ref<IKhcLevelLoadService> value) {
    levelLoadService = value;
  }

  /// Takes an IKhcLevelLoadService.
  void Construct(const Dependencies& deps) override;

  void OnFirstFrame() override;
  void OnDestroy() override { UnRegisterEventHandlers(); }

 protected:
  virtual void RegisterEventHandlers();
  virtual void UnRegisterEventHandlers() {}
  virtual void HandleOnFailLevelEvent(const KhcLevelEvents::OnFail& event);
  virtual void HandleOnLoadNextLevelEvent(const KhcLevelEvents::OnLoadNext& event);
  virtual void HandleOnRestartLevelEvent(const KhcLevelEvents::OnRestart& event);
  virtual void HandleOnSuccessLevelEvent(const KhcLevelEvents::OnSuccess& event);

 private:
  void AskLoadService(void (IKhcLevelLoadService::*request)()) const;

  Runtime::Ref<IKhcLevelLoadService> levelLoadService;
};

}  // namespace Kezmo::HyperCasual::Level::Events::Listener
