/*
 * Puts a new line into the pop-up, shows it and lets its body spring from 0.7 to full size.
 */
#include "samples/quests/speech_bubble.h"

namespace Samples {

using namespace Runtime;

void SpeechBubble::Describe(TypeBuilder<SpeechBubble>& type) {
  type.Field("label", &SpeechBubble::label);
  type.Field("body", &SpeechBubble::body);
}

void SpeechBubble::Say(std::string line) {
  label->SetText(std::move(line));
  Show();
  // A bounce left from the line before would go on writing the scale set below.
  Tween::StopAllOf(body);
  body->SetLocalScale(Vector3(0.7f));
  Animate(body).Scale(1, 0.25f).WithEase(Ease::OutBack);
}

}  // namespace Samples
