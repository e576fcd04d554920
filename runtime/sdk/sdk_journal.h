#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Runtime {

class JsonWriter;

/// analytics.jsonl in the data folder: what the stand-ins for the outside SDKs were asked to send,
/// one JSON object a line. A line that can't be written is lost, with a warning.
class SdkJournal {
 public:
  /// Bytes. A full file loses its older half.
  static constexpr std::size_t kSizeLimit = 256 * 1024;

  static std::filesystem::path Path();

  /// Adds {"seconds": real time, "sdk": ..., "call": ...} and the members that `details` writes.
  static void Record(std::string_view sdk, std::string_view call,
                     const std::function<void(JsonWriter&)>& details = {});

 private:
  void Append(const std::string& line);

  bool isFailing = false;  ///< A row of failures gets one warning.
};

}  // namespace Runtime
