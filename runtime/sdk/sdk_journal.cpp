#include "runtime/sdk/sdk_journal.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "runtime/base/errors.h"
#include "runtime/base/files.h"
#include "runtime/base/log.h"
#include "runtime/reflect/json_writer.h"
#include "runtime/world/application.h"
#include "runtime/world/time.h"

namespace Runtime {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kKeptSize = SdkJournal::kSizeLimit / 2;

std::string ReadFrom(const fs::path& path, std::uintmax_t offset) {
  std::ifstream file(path, std::ios::binary);
  if (!file.seekg(static_cast<std::streamoff>(offset))) throw FileError("it can't be read");
  return {std::istreambuf_iterator<char>(file), {}};
}

/// Leaves only whole lines, and no more of them than fit in the kept size.
void Trim(const fs::path& path, std::uintmax_t size) {
  const bool isCut = size > kKeptSize;
  std::string kept = ReadFrom(path, isCut ? size - kKeptSize : 0);
  kept.erase(kept.rfind('\n') + 1);
  if (isCut) kept.erase(0, kept.find('\n') + 1);
  Files::Write(path, kept);
}

void AppendWithinLimit(const fs::path& path, const std::string& line) {
  if (line.size() > kKeptSize) throw FileError("the line is too long");
  fs::create_directories(path.parent_path());

  const std::uintmax_t size = fs::exists(path) ? fs::file_size(path) : 0;
  // A power cut or a full disk can leave half a line, which would spoil the next one too.
  const bool isTorn = size > 0 && ReadFrom(path, size - 1) != "\n";
  if (isTorn || size + line.size() > SdkJournal::kSizeLimit) Trim(path, size);

  std::ofstream file(path, std::ios::binary | std::ios::app);
  if (!(file << line << std::flush)) throw FileError("it can't be written");
}

}  // namespace

fs::path SdkJournal::Path() { return Application::Current().DataFolder() / "analytics.jsonl"; }

void SdkJournal::Record(std::string_view sdk, std::string_view call,
                        const std::function<void(JsonWriter&)>& details) {
  JsonWriter json;
  json.BeginObject().Key("seconds").Number(std::round(Time::RealNow() * 1000) / 1000);
  json.Key("sdk").Text(sdk).Key("call").Text(call);
  if (details) details(json);
  Run::Get<SdkJournal>().Append(json.EndObject().Result() + '\n');
}

void SdkJournal::Append(const std::string& line) {
  try {
    AppendWithinLimit(Path(), line);
    isFailing = false;
  } catch (const std::runtime_error& error) {
    if (!isFailing) Log::Warning("Couldn't add to {}: {}", Path().string(), error.what());
    isFailing = true;
  }
}

}  // namespace Runtime
