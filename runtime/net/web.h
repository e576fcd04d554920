#pragma once

#include <string>
#include <string_view>

#include "runtime/flow/task.h"
#include "runtime/net/web_options.h"

namespace Runtime {

class Texture;

/// What came of a request: its content, or else why it failed.
template <class T>
struct WebResponse {
  bool HasFailed() const { return !error.empty(); }

  T content;
  std::string error;  ///< No connection, a time-out, an error status, an unusable body or no start.
};

/// Requests over HTTPS and nothing else, redirects included, with certificates always checked. They
/// run in the background and answer in a later pass of the tasks. Ending the task that awaits one
/// drops it without waiting.
namespace Web {

/// Whether it is worth asking `host`. An empty one never is.
bool IsReachable(std::string_view host);

Task<WebResponse<std::string>> Get(std::string url, WebOptions options = {});

/// Downloads a PNG or a JPEG into a new texture, which is the caller's to destroy.
Task<WebResponse<Ref<Texture>>> GetTexture(std::string url, WebOptions options = {});

}  // namespace Web
}  // namespace Runtime
