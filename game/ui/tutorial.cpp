/*
 * Decides on the first frame whether its object stays visible, from a stored number that it sets
 * to 1 as soon as the object is let through.
 */
#include "game/ui/tutorial.h"

#include "runtime/storage/preferences.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

namespace {

constexpr char kKey[] = "Tutorial";

}  // namespace

void Tutorial::OnFirstFrame() {
  if (TutorialShow() != 0) return GetObject().SetActive(false);
  SetTutorialShow(1);
}

int Tutorial::TutorialShow() const { return Preferences::GetInt(kKey); }

void Tutorial::SetTutorialShow(int shown) { Preferences::SetInt(kKey, shown); }

}  // namespace Kezmo::Ostrane
