/*
 * Writes the level number into a label each time the view shows, then fades it in and, if a
 * duration is set, schedules its own hiding. The number is read afresh on every Show, so a label
 * already on screen does not follow later progress.
 */
#include "kit/views/khc_fake_level_index_text_view.h"

#include <cstdint>

#include "kit/level/khc_level_info_service.h"
#include "kit/level/khc_level_load_service.h"
#include "kit/stored_records.h"
#include "runtime/base/text.h"

namespace Kezmo::HyperCasual::Presentation::View {

using namespace Runtime;
using Data::Cache::Prefs::Model::KhcEnginePrefKeys;
using HyperCasual::Level::KhcLevelInfoService;
using HyperCasual::Level::KhcLevelLoadService;
using HyperCasual::Level::Model::KhcLevelInfoEntity;

void KhcFakeLevelIndexTextView::Describe(TypeBuilder<KhcFakeLevelIndexTextView>& type) {
  type.Base<KhcBaseView>();
  type.Field("textFormat", &KhcFakeLevelIndexTextView::textFormat);
  type.Field("durationToHide", &KhcFakeLevelIndexTextView::durationToHide);
  type.Field("txtFakeLevelIndex", &KhcFakeLevelIndexTextView::txtFakeLevelIndex);
}

int KhcFakeLevelIndexTextView::FakeLevelIndex() const {
  // A level that is tried out plays on progress that is never stored.
  if (!KhcLevelLoadService::NamedLevel().empty()) {
    return KhcLevelInfoService::Instance()->LevelInfo().FakeLevelIndex;
  }
  const auto record = ReadRecord<KhcLevelInfoEntity>(KhcEnginePrefKeys::LevelInfo);
  // With nothing stored the index is 0, which reads as level 1.
  return record ? record->FakeLevelIndex : 0;
}

void KhcFakeLevelIndexTextView::Hide() {
  KhcBaseView::Hide();
  // Drops the pending timer, so it can't cut short a later showing.
  hideDisposable.Clear();
}

void KhcFakeLevelIndexTextView::Show() {
  // Widening before adding 1 keeps the largest int from overflowing. Index 4 gives "Level 5" in
  // the default format.
  SetText(Text::FormatPattern(TextFormat(), {std::int64_t{FakeLevelIndex()} + 1}));
  KhcBaseView::Show();
  // Set replaces an earlier timer, so showing again restarts the count.
  if (DurationToHide() > 0) hideDisposable.Set(After(DurationToHide(), [this] { Hide(); }));
}

}  // namespace Kezmo::HyperCasual::Presentation::View
