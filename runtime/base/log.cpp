#include "runtime/base/log.h"

#include <cstdio>
#include <exception>
#include <mutex>
#include <vector>

#include "runtime/base/run.h"

namespace Runtime::Log {
namespace {

struct Outputs {
  std::recursive_mutex mutex;
  Level lowestPrinted = Level::Info;
  std::vector<std::function<void(const Entry&)>> listeners;
};

void Print(const Entry& entry) {
  constexpr const char* kLabels[] = {"info", "warning", "error"};
  const std::string source = entry.source.empty() ? "" : entry.source + ": ";
  // Not fmt::print, which throws when standard error is closed or its disk is full.
  std::fprintf(stderr, "%s: %s%s\n", kLabels[static_cast<int>(entry.level)], source.c_str(),
               entry.message.c_str());
}

}  // namespace

void Write(Level level, std::string message, std::string_view source) {
  const Entry entry{level, std::move(message), std::string(source)};
  Outputs* outputs = Run::Find<Outputs>();
  if (!outputs) return Print(entry);

  const std::lock_guard lock(outputs->mutex);
  if (level >= outputs->lowestPrinted) Print(entry);
  for (const auto& listener : outputs->listeners) listener(entry);
}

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

}  // namespace Runtime::Log
