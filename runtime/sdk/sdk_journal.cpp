/*
 * Builds one JSON object for each recorded call and appends it to the journal file as a line.
 */
#include "runtime/sdk/sdk_journal.h"

#include <cmath>
#include <stdexcept>

#include "runtime/base/files.h"
#include "runtime/base/log.h"
#include "runtime/reflect/json_writer.h"
#include "runtime/world/application.h"
#include "runtime/world/time.h"

namespace Runtime {

std::filesystem::path SdkJournal::Path() {
  return Application::Current().DataFolder() / "analytics.jsonl";
}

void SdkJournal::Record(std::string_view sdk, std::string_view call,
                        const std::function<void(JsonWriter&)>& details) {
  JsonWriter json;
  // Rounds to milliseconds: 12.34567 becomes 12.346.
  json.BeginObject().Key("seconds").Number(std::round(Time::RealNow() * 1000) / 1000);
  json.Key("sdk").Text(sdk).Key("call").Text(call);
  // Runs inside the open object, so it may add members but must not close it.
  if (details) details(json);
  Run::Get<SdkJournal>().Append(json.EndObject().Result() + '\n');
}

void SdkJournal::Append(const std::string& line) {
  try {
    Files::AppendLine(Path(), line, kSizeLimit);
    // A success rearms the warning, so the next row of failures is reported again.
    isFailing = false;
  } catch (const std::runtime_error& error) {
    if (!isFailing) Log::Warning("Couldn't add to {}: {}", Path().string(), error.what());
    isFailing = true;
  }
}

}  // namespace Runtime
