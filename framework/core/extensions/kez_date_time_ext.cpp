#include "framework/core/extensions/kez_date_time_ext.h"

namespace Kezmo::Extensions::KezDateTimeExt {

using namespace Runtime;

bool IsSameYear(DateTime source, DateTime value) { return source.Year() == value.Year(); }

bool IsSameMonth(DateTime source, DateTime value) {
  return IsSameYear(source, value) && source.Month() == value.Month();
}

bool IsSameDay(DateTime source, DateTime value) {
  return IsSameMonth(source, value) && source.Day() == value.Day();
}

bool IsSameHour(DateTime source, DateTime value) {
  return IsSameDay(source, value) && source.Hour() == value.Hour();
}

bool IsSameMinute(DateTime source, DateTime value) {
  return IsSameHour(source, value) && source.Minute() == value.Minute();
}

bool IsSameSecond(DateTime source, DateTime value) {
  return IsSameMinute(source, value) && source.Second() == value.Second();
}

bool IsSameMillisecond(DateTime source, DateTime value) {
  return IsSameSecond(source, value) && source.Millisecond() == value.Millisecond();
}

std::string ToLongTimeStampString(DateTime source) {
  return source.Format("yyyyMMddHHmmssfffffff");
}

}  // namespace Kezmo::Extensions::KezDateTimeExt
