#include "runtime/net/web.h"

#include <chrono>
#include <exception>
#include <future>
#include <list>
#include <stop_token>

#include "runtime/graphics/pictures/picture_file.h"
#include "runtime/graphics/pictures/texture.h"
#include "runtime/net/download.h"
#include "runtime/net/network.h"

namespace Runtime::Web {

namespace {

template <class T>
bool IsReady(const std::future<T>& future) {
  return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// A thread for each request, since reading the authorities, a handshake and decoding a picture can
/// each outlast a frame. They are kept here so that only the end of the run waits for a dropped
/// one.
class Transfers {
 public:
  ~Transfers() {
    for (Transfer& transfer : transfers) transfer.stop.request_stop();
  }

  template <class Work>
  void Start(const std::stop_source& stop, Work work) {
    transfers.remove_if([](const Transfer& transfer) { return IsReady(transfer.thread); });
    transfers.push_back({stop, std::async(std::launch::async, std::move(work), stop.get_token())});
  }

 private:
  struct Transfer {
    std::stop_source stop;
    std::future<void> thread;
  };

  std::list<Transfer> transfers;
};

struct StopOnExit {
  ~StopOnExit() { source.request_stop(); }
  std::stop_source source;
};

/// `read` turns the body into a T, in the background too.
template <class T>
Task<WebResponse<T>> Fetch(std::string url, WebOptions options, T (*read)(std::string_view)) {
  WebResponse<T> response;
  std::future<T> outcome;
  const StopOnExit stop;
  try {
    std::packaged_task<T(std::stop_token)> work(
        [=, authority = Run::Get<Network>().TrustedAuthority()](const std::stop_token& stop) {
          return read(Download(url, options, authority, stop));
        });
    outcome = work.get_future();
    Run::Get<Transfers>().Start(stop.source, std::move(work));
  } catch (const std::exception& error) {
    // Such as a thread that can't be made. It still answers later, as every request does.
    response.error = error.what();
  }

  const auto isOver = [&] { return response.HasFailed() || IsReady(outcome); };
  co_await Wait::Until(isOver);
  if (response.HasFailed()) co_return response;
  try {
    response.content = outcome.get();
  } catch (const std::exception& error) {
    response.error = error.what();
  }
  co_return response;
}

}  // namespace

bool IsReachable(std::string_view host) {
  return !host.empty() && Run::Get<Network>().IsConnected();
}

Task<WebResponse<std::string>> Get(std::string url, WebOptions options) {
  return Fetch<std::string>(std::move(url), options,
                            [](std::string_view body) { return std::string(body); });
}

Task<WebResponse<Ref<Texture>>> GetTexture(std::string url, WebOptions options) {
  WebResponse<Bitmap> picture = co_await Fetch(std::move(url), options, &PictureFile::Decode);
  WebResponse<Ref<Texture>> response{.error = picture.error};
  if (!picture.HasFailed()) response.content = Texture::Create(std::move(picture.content));
  co_return response;
}

}  // namespace Runtime::Web
