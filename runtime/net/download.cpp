/*
 * Fetches one HTTPS body with libcurl, blocking the calling thread. A request sets its options on
 * an easy handle, then drives it through a multi handle, whose poll can be woken when a stop is
 * asked for. Received bytes gather in a member string up to a limit. A failed transfer, a stop,
 * too long a body and a status outside 200 to 299 all end in a WebError.
 */
#include "runtime/net/download.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <curl/curl.h>
#include <fmt/core.h>

namespace Runtime {

namespace {

constexpr long kMostRedirects = 5;
constexpr int kLongestPollMilliseconds = 1000;

class Request {
 public:
  Request(const std::string& url, const WebOptions& options) : largestBody(options.largestBody) {
    if (!easy || !multi) throw WebError("No request could be made");
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    // Zero would mean no limit.
    Set(CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(options.timeout * 1000)));
    Set(CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up waits for a name look-up that is under way.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_WRITEFUNCTION, &Request::Receive);
    // libcurl keeps this pointer, so the request must stay where it is until the transfer ends.
    Set(CURLOPT_WRITEDATA, this);
  }

  // The easy handle has to leave the multi handle before either is cleaned up, and the members are
  // destroyed only after this body.
  ~Request() { curl_multi_remove_handle(multi.get(), easy.get()); }

  void TrustOnly(std::string authority) {
    curl_blob certificate{authority.data(), authority.size(), CURL_BLOB_COPY};
    Set(CURLOPT_CAINFO_BLOB, &certificate);
    // Clears the default file and directory, so that the given certificate is the only source.
    Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
    Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  }

  std::string Perform(const std::stop_token& stop) {
    const CURLcode result = Transfer(stop);
    // Asked first, because going over the limit also shows up as a write error in `result`, which
    // would hide the reason.
    if (isTooLarge) throw WebError(fmt::format("The answer is over {} bytes long", largestBody));
    Check(result);

    long status = 0;
    Check(curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status));
    if (status / 100 != 2) throw WebError(fmt::format("HTTP status {}", status));
    return std::move(body);
  }

 private:
  static void Check(CURLcode result) {
    if (result != CURLE_OK) throw WebError(curl_easy_strerror(result));
  }

  static void Check(CURLMcode result) {
    if (result != CURLM_OK) throw WebError(curl_multi_strerror(result));
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* receiver) {
    Request& request = *static_cast<Request*>(receiver);
    // With a limit of 100 and 90 bytes held, 10 more fit and 11 end the transfer. The ignored
    // parameter is an item size that is always 1.
    request.isTooLarge = request.body.size() + count > request.largestBody;
    if (request.isTooLarge) return CURL_WRITEFUNC_ERROR;
    request.body.append(bytes, count);
    return count;
  }

  template <class Value>
  void Set(CURLoption option, Value value) {
    Check(curl_easy_setopt(easy.get(), option, value));
  }

  CURLcode Transfer(const std::stop_token& stop) {
    Check(curl_multi_add_handle(multi.get(), easy.get()));
    // The stop may come from another thread while the poll below waits; this wakes it, so that the
    // loop sees the stop without sitting out the interval.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
    while (!stop.stop_requested()) {
      int count = 0;
      Check(curl_multi_perform(multi.get(), &count));
      if (const CURLMsg* end = curl_multi_info_read(multi.get(), &count)) return end->data.result;
      Check(curl_multi_poll(multi.get(), nullptr, 0, kLongestPollMilliseconds, nullptr));
    }
    return CURLE_ABORTED_BY_CALLBACK;
  }

  // Making the first handle of this kind also starts the library, so it comes first.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), &curl_easy_cleanup};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(),
                                                              &curl_multi_cleanup};
  std::size_t largestBody;
  std::string body;
  bool isTooLarge = false;
};

}  // namespace

std::string Download(const std::string& url, const WebOptions& options, std::string authority,
                     const std::stop_token& stop) {
  Request request(url, options);
  if (!authority.empty()) request.TrustOnly(std::move(authority));
  return request.Perform(stop);
}

}  // namespace Runtime
