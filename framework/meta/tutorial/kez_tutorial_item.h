#pragma once

#include <string>

#include "runtime/flow/script.h"
#include "runtime/ui/ui_rect.h"
#include "runtime/world/stream.h"

namespace Kezmo::Tutorial {

/// Lets a step find the item on this object by name, also from another file or scene.
class KezTutorialItemIdentifier : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KezTutorialItemIdentifier>& type);

  const std::string& Id() const { return id; }

 private:
  std::string id;
};

/// The thing that one step of a tutorial is about. The step lasts from Execute to Complete.
class KezTutorialItem : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KezTutorialItem>& type);

  /// The editor-set one, or else the one on this object.
  Runtime::Ref<KezTutorialItemIdentifier> Identifier() { return FindOnce(identifier); }
  Runtime::Observable<> OnStarted() const { return onStarted; }
  Runtime::Observable<> OnCompleted() const { return onCompleted; }

  virtual void Complete();
  virtual void Execute();

  bool isEnabled = true;                 ///< The step of an item that is not is passed over.
  Runtime::Ref<Runtime::UiRect> target;  ///< The area to tap, for a step that names none.
  bool IsCompleted = false;
  bool IsRunning = false;  ///< Of its step, not of the component.
  std::string Text;        ///< For the info panel, which reads it after OnStarted.

 protected:
  virtual void InvokeOnCompleted() { onCompleted.Emit(); }
  virtual void InvokeOnStarted() { onStarted.Emit(); }

 private:
  Runtime::Ref<KezTutorialItemIdentifier> identifier;
  Runtime::Stream<> onStarted;
  Runtime::Stream<> onCompleted;
};

}  // namespace Kezmo::Tutorial
