/*
 * Turns button clicks into progress of a quest: the bell meets its condition, while punches and
 * rewarded ads are counted by two goals that ignore whatever comes before their turn. The quest's
 * state lives in the quest and its goals, not here, and after the bell, a punch or an ad Advise
 * reads it again to choose the coach's line. A bell after completion first sets the goals back and
 * constructs the quest anew.
 */
#include "samples/quests/training_day.h"

#include "framework/meta/popups/kez_popup_manager.h"
#include "framework/services/ads/kez_ads_manager.h"
#include "runtime/base/log.h"
#include "samples/quests/speech_bubble.h"

namespace Samples {

using namespace Runtime;
using Kezmo::Monetization::Ads::KezAdsManager;
using Kezmo::Popup::KezPopupManager;

void TrainingDay::Describe(TypeBuilder<TrainingDay>& type) {
  type.Field("quest", &TrainingDay::quest);
  type.Field("bell", &TrainingDay::bell);
  type.Field("punches", &TrainingDay::punches);
  type.Field("ads", &TrainingDay::ads);
  type.Field("bellButton", &TrainingDay::bellButton);
  type.Field("punchButton", &TrainingDay::punchButton);
  type.Field("adButton", &TrainingDay::adButton);
  type.Field("helpButton", &TrainingDay::helpButton);
  type.Field("tutorial", &TrainingDay::tutorial);
  type.Field("welcome", &TrainingDay::welcome);
  type.Field("farewell", &TrainingDay::farewell);
  type.Field("coach", &TrainingDay::coach);
  type.Field("bag", &TrainingDay::bag);
  type.Field("sparks", &TrainingDay::sparks);
  type.Field("confetti", &TrainingDay::confetti);
}

void TrainingDay::OnFirstFrame() {
  bellButton->OnClick().Subscribe(this, [this] { RingBell(); });
  punchButton->OnClick().Subscribe(this, [this] { Punch(); });
  adButton->OnClick().Subscribe(this, [this] { StartTask(WatchAd()); });
  helpButton->OnClick().Subscribe(this, [this] { OpenTutorial(); });
  quest->OnComplete().Subscribe(this, [this] { Celebrate(); });
  OpenTutorial();
  Advise();
}

void TrainingDay::OpenTutorial() {
  if (tutorial->IsRunning()) return;
  tutorial->SetInitialInfoText(welcome);
  // Both texts are handed over before the object is activated, so that they are in place when the
  // tutorial starts.
  tutorial->SetLastInfoText(farewell);
  tutorial->GetObject().SetActive(true);
  Log::Info("Tutorial opened");
}

void TrainingDay::RingBell() {
  if (quest->IsCompleted().Value()) {
    // The goals go back to zero before the quest is constructed, so that the new round does not
    // begin with the old amounts. The bell itself needs no reset: it stays rung for the rest of
    // the run, and Ring signals again.
    punches->Reset();
    ads->Reset();
    quest->Construct({});
  }
  bell->Ring();
  Advise();
}

void TrainingDay::Punch() {
  // Brings a punch that is still running to its end, so that the next one starts from the bag's
  // resting scale and quick clicks do not add up to a lasting distortion.
  Tween::CompleteAllOf(bag);
  Animate(bag).PunchScale({0.25f, -0.15f, 0.25f}, 0.4f, /*vibrato=*/10, /*elasticity=*/0.6f);
  sparks->Play();
  // Does nothing while the goal is not counting: before the bell, a punch still shakes the bag but
  // earns nothing.
  punches->Count();
  Advise();
}

Task<> TrainingDay::WatchAd() {
  // Outside its turn the button shows no ad and just repeats the advice. An ad that brings no
  // reward leaves the count as it was.
  if (ads->IsCounting()) {
    const auto result = co_await KezAdsManager::Instance()->Offline()->ShowRewardedAdAsync();
    if (result.IsReceivedReward) ads->Count();
  }
  Advise();
}

void TrainingDay::Celebrate() {
  confetti->Play();
  Log::Info("Training done");
}

void TrainingDay::Advise() {
  const auto bubble = KezPopupManager::Instance()->GetOrAdd<SpeechBubble>(coach);
  // The order of the tests is the order of the advice: punches before ads, and the bell or the
  // praise when neither counts. With 10 required and 3 done, 7 are to go.
  if (punches->IsCounting()) {
    const int left = punches->RequiredAmount().Value() - punches->CurrentAmount().Value();
    bubble->Say(fmt::format("Punch! {} to go", left));
  } else if (ads->IsCounting()) {
    bubble->Say("Take an ad break!");
  } else {
    bubble->Say(quest->IsCompleted().Value() ? "Well done, champ!" : "Ring the bell!");
  }
}

}  // namespace Samples
