#pragma once

#include "framework/meta/quests/kez_quest.h"
#include "runtime/flow/script.h"
#include "runtime/ui/image.h"
#include "runtime/ui/label.h"

namespace Samples {

/// Shows a quest's icon and description, and whether it waits, runs or is done.
class QuestCard : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<QuestCard>& type);

  void OnFirstFrame() override;

 private:
  void ShowStatus();

  Runtime::Ref<Kezmo::Quest::Model::KezQuest> quest;
  Runtime::Ref<Runtime::Image> icon;
  Runtime::Ref<Runtime::Label> title;
  Runtime::Ref<Runtime::Label> status;
};

}  // namespace Samples
