/*
 * Connects level events on the message bus to the level load service. On the first frame it finds
 * the service on its own object and then subscribes to four events. Failure and success both lead
 * to a published OnEnd, while the requests for the next level and for a restart go to the service.
 * Winning loads nothing by itself; that takes a separate OnLoadNext.
 */
#include "kit/level/khc_level_end_events_listener.h"

#include "framework/core/bus/kez_message_bus.h"

namespace Kezmo::HyperCasual::Level::Events::Listener {

using namespace Runtime;
using Reactive::KezMessageBus;

void KhcLevelEndEventsListener::Construct(const Dependencies& deps) {
  // An empty list leaves the present service in place.
  if (deps.Count() > 0) SetLevelLoadService(deps.At<IKhcLevelLoadService>(0));
}

void KhcLevelEndEventsListener::OnFirstFrame() {
  // Comes before the subscriptions, so that a handler already has its service when an event
  // arrives. It replaces a service that was set earlier.
  Construct({Find<IKhcLevelLoadService>()});
  RegisterEventHandlers();
}

// The lambdas call the virtual handlers, so a subclass can change a reaction by overriding its
// handler, without subscribing again.
void KhcLevelEndEventsListener::RegisterEventHandlers() {
  KezMessageBus::OnEvent<KhcLevelEvents::OnFail>().Subscribe(
      this, [this](const auto& event) { HandleOnFailLevelEvent(event); });
  KezMessageBus::OnEvent<KhcLevelEvents::OnLoadNext>().Subscribe(
      this, [this](const auto& event) { HandleOnLoadNextLevelEvent(event); });
  KezMessageBus::OnEvent<KhcLevelEvents::OnRestart>().Subscribe(
      this, [this](const auto& event) { HandleOnRestartLevelEvent(event); });
  KezMessageBus::OnEvent<KhcLevelEvents::OnSuccess>().Subscribe(
      this, [this](const auto& event) { HandleOnSuccessLevelEvent(event); });
}

void KhcLevelEndEventsListener::HandleOnFailLevelEvent(const KhcLevelEvents::OnFail&) {
  KezMessageBus::Publish(KhcLevelEvents::OnEnd{});
}

void KhcLevelEndEventsListener::HandleOnLoadNextLevelEvent(const KhcLevelEvents::OnLoadNext&) {
  AskLoadService(&IKhcLevelLoadService::LoadNextLevel);
}

void KhcLevelEndEventsListener::HandleOnRestartLevelEvent(const KhcLevelEvents::OnRestart&) {
  AskLoadService(&IKhcLevelLoadService::RestartLevel);
}

void KhcLevelEndEventsListener::HandleOnSuccessLevelEvent(const KhcLevelEvents::OnSuccess&) {
  KezMessageBus::Publish(KhcLevelEvents::OnEnd{});
}

// Takes the request as a member pointer so that both kinds share one check for a missing service.
// In that case it logs an error and the request is dropped, not kept for later.
void KhcLevelEndEventsListener::AskLoadService(void (IKhcLevelLoadService::*request)()) const {
  if (!LevelLoadService()) {
    return Log::Write(Log::Level::Error,
                      "Couldn't load a level: this object has no level load service", LogName());
  }
  std::invoke(request, *LevelLoadService());
}

}  // namespace Kezmo::HyperCasual::Level::Events::Listener
