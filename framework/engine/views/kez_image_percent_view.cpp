#include "framework/engine/views/kez_image_percent_view.h"

#include "runtime/base/math.h"
#include "runtime/base/text.h"

namespace Kezmo::Presentation::View {

using namespace Runtime;

void KezImagePercentView::Describe(TypeBuilder<KezImagePercentView>& type) {
  type.Field("format", &KezImagePercentView::format);
  type.Field("text", &KezImagePercentView::text);
  type.Field("image", &KezImagePercentView::image);
}

void KezImagePercentView::OnFrame() {
  const float fillAmount = image->fillAmount;
  if (fillAmount == previousFillAmount) return;
  text->SetText(Text::FormatPattern(format, {TruncateToInt(fillAmount * 100)}));
  previousFillAmount = fillAmount;
}

}  // namespace Kezmo::Presentation::View
