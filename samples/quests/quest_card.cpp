/*
 * Fills in the quest's fixed texts once and its status on two signals, the start and the
 * completion. Both lead to ShowStatus, which reads the state from the quest itself and so does not
 * depend on which signal came.
 */
#include "samples/quests/quest_card.h"

namespace Samples {

using namespace Runtime;

void QuestCard::Describe(TypeBuilder<QuestCard>& type) {
  type.Field("quest", &QuestCard::quest);
  type.Field("icon", &QuestCard::icon);
  type.Field("title", &QuestCard::title);
  type.Field("status", &QuestCard::status);
}

void QuestCard::OnFirstFrame() {
  icon->SetSprite(quest->Info().Value().Icon());
  title->SetText(quest->Info().Value().Description());
  quest->OnStart().Subscribe(this, [this] { ShowStatus(); });
  quest->IsCompleted().Subscribe(this, [this] { ShowStatus(); });
}

void QuestCard::ShowStatus() {
  // Completion comes first, so a finished quest shows as done whatever Check returns.
  if (quest->IsCompleted().Value()) {
    status->SetText("<color=#1E9E5A>Done! The bell starts a new round</color>");
  } else if (quest->Check()) {
    status->SetText("Under way, and saved as you go");
  } else {
    status->SetText("Waiting for the bell");
  }
}

}  // namespace Samples
