/*
 * Sends each entry to standard error, then to a log file, then to the listeners. The run's Outputs
 * hold these settings, and their mutex is locked during the whole delivery. The lowest level
 * limits only what is printed; the file and the listeners get every entry.
 */
#include "runtime/base/log.h"

#include <cstdio>
#include <exception>
#include <mutex>
#include <vector>

#include "runtime/base/date_time.h"
#include "runtime/base/files.h"
#include "runtime/base/run.h"

namespace Runtime::Log {
namespace {

struct Outputs {
  // Recursive because Keep, and perhaps a listener, calls Write on the thread that already holds
  // it.
  std::recursive_mutex mutex;
  Level lowestPrinted = Level::Info;
  std::filesystem::path file;
  bool isFileFailing = false;  ///< A row of failures gets one warning.
  std::vector<std::function<void(const Entry&)>> listeners;
};

std::string Line(const Entry& entry) {
  // Indexed by the level's value, so the order must follow that of Level.
  constexpr const char* kLabels[] = {"info", "warning", "error"};
  const std::string source = entry.source.empty() ? "" : entry.source + ": ";
  return fmt::format("{}: {}{}\n", kLabels[static_cast<int>(entry.level)], source, entry.message);
}

void Print(const Entry& entry) {
  // Not fmt::print, which throws when standard error is closed or its disk is full.
  std::fputs(Line(entry).c_str(), stderr);
}

void Keep(Outputs& outputs, const Entry& entry) {
  try {
    const std::string time = DateTime::Now().Format("yyyy-MM-dd HH:mm:ss ");
    Files::AppendLine(outputs.file, time + Line(entry), kFileSizeLimit);
    outputs.isFileFailing = false;
  } catch (const std::exception& error) {
    if (outputs.isFileFailing) return;
    // Set first: the warning comes back here, and would otherwise warn again.
    outputs.isFileFailing = true;
    // This nested Write prints the warning, tries the file once more and tells the listeners, who
    // thus hear of it before the entry that failed. The next success clears the flag, and a later
    // failure warns again.
    Write(Level::Warning,
          fmt::format("Couldn't add to {}: {}", outputs.file.string(), error.what()));
  }
}

}  // namespace

void Write(Level level, std::string message, std::string_view source) {
  const Entry entry{level, std::move(message), std::string(source)};
  Outputs* outputs = Run::Find<Outputs>();
  // Without Outputs an entry is still printed, whatever its level.
  if (!outputs) return Print(entry);

  const std::lock_guard lock(outputs->mutex);
  if (level >= outputs->lowestPrinted) Print(entry);
  if (!outputs->file.empty()) Keep(*outputs, entry);
  for (const auto& listener : outputs->listeners) listener(entry);
}

// Call it only from within a catch block: with no exception being handled, the bare throw
// terminates the program.
void CurrentException(std::string_view source) {
  try {
    throw;
  } catch (const std::exception& error) {
    Write(Level::Error, error.what(), source);
  } catch (...) {
    Write(Level::Error, "Something that is not an exception was thrown", source);
  }
}

void Listen(std::function<void(const Entry&)> listener) {
  auto& outputs = Run::Get<Outputs>();
  const std::lock_guard lock(outputs.mutex);
  outputs.listeners.push_back(std::move(listener));
}

void PrintFrom(Level level) {
  auto& outputs = Run::Get<Outputs>();
  const std::lock_guard lock(outputs.mutex);
  outputs.lowestPrinted = level;
}

void KeepIn(std::filesystem::path file) {
  auto& outputs = Run::Get<Outputs>();
  const std::lock_guard lock(outputs.mutex);
  outputs.file = std::move(file);
}

}  // namespace Runtime::Log
