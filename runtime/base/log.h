#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

/// The run's log. Lines go to standard error, to the log file if the run keeps one, and to every
/// listener. Any thread may write.
namespace Runtime::Log {

enum class Level { Info, Warning, Error };

/// Bytes. A full log file loses its older half.
constexpr std::size_t kFileSizeLimit = 256 * 1024;

struct Entry {
  Level level;
  std::string message;
  std::string source;  ///< The name of the object that the line is about, if any.
};

void Write(Level level, std::string message, std::string_view source = {});

template <class... Arguments>
void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  Write(Level::Info, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  Write(Level::Warning, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  Write(Level::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// Logs the exception that is being handled as an error. Only for use inside a catch block.
void CurrentException(std::string_view source = {});

/// Tells `listener` every later line of this run, on the thread that writes it.
void Listen(std::function<void(const Entry&)> listener);

/// Keeps lines below `level` off standard error for the rest of the run. Listeners still get them.
void PrintFrom(Level level);

/// Adds every later line of this run, info included, to `file`, each after its local date and time.
/// A line that can't be written is lost, with one warning for a row of them.
void KeepIn(std::filesystem::path file);

}  // namespace Runtime::Log
