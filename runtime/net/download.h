#pragma once

#include <stop_token>
#include <string>

#include "runtime/base/errors.h"
#include "runtime/net/web_options.h"

namespace Runtime {

class WebError : public Error {
 public:
  using Error::Error;
};

/// The body that an HTTPS GET of `url` gives. It blocks until then or until `stop`, and throws
/// WebError for anything but a whole body with a status of success.
std::string Download(const std::string& url, const WebOptions& options, std::string authority,
                     const std::stop_token& stop);

}  // namespace Runtime
