#pragma once

#include <string>

namespace Runtime {

/// The device's browser or store: a piece of the outside world.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  /// Returns at once.
  virtual void Open(const std::string& url) = 0;
};

/// Does nothing in a run without a UrlOpener. Throws ArgumentError for a text that does not start
/// with a scheme, which an opener could take for a file or an option.
void OpenUrl(const std::string& url);

}  // namespace Runtime
