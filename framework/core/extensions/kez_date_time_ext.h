#pragma once

#include <string>

#include "runtime/base/date_time.h"

namespace Kezmo::Extensions::KezDateTimeExt {

// Whether two readings agree from the year down to that unit. Local and universal ones are
// compared as they stand.
bool IsSameYear(Runtime::DateTime source, Runtime::DateTime value);
bool IsSameMonth(Runtime::DateTime source, Runtime::DateTime value);
bool IsSameDay(Runtime::DateTime source, Runtime::DateTime value);
bool IsSameHour(Runtime::DateTime source, Runtime::DateTime value);
bool IsSameMinute(Runtime::DateTime source, Runtime::DateTime value);
bool IsSameSecond(Runtime::DateTime source, Runtime::DateTime value);
bool IsSameMillisecond(Runtime::DateTime source, Runtime::DateTime value);

/// 21 digits, from the year down to the tick.
std::string ToLongTimeStampString(Runtime::DateTime source);

}  // namespace Kezmo::Extensions::KezDateTimeExt
