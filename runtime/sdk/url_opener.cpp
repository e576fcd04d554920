/*
 * Checks that a text starts with a scheme before handing it to the run's opener.
 */
#include "runtime/sdk/url_opener.h"

#include "runtime/base/errors.h"
#include "runtime/base/run.h"

namespace Runtime {

void OpenUrl(const std::string& url) {
  // Gives 6 for "mailto:x". A capital first letter gives 0 and is refused.
  const std::size_t schemeEnd = url.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
  if (schemeEnd == 0 || schemeEnd == std::string::npos || url[schemeEnd] != ':') {
    throw ArgumentError("url", "\"" + url + "\" is no URL");
  }
  if (UrlOpener* opener = Run::Find<UrlOpener>()) opener->Open(url);
}

}  // namespace Runtime
