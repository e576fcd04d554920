#pragma once

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <system_error>
#include <thread>

#include "runtime/flow/task.h"
#include "runtime/graphics/pictures/picture_file.h"
#include "runtime/net/network.h"
#include "tests/support/application_test.h"
#include "tests/web_support/https_server.h"

namespace Testing {

struct TestNetwork : Runtime::Network {
  bool IsConnected() const override { return isConnected; }
  /// Each request asks for it as it starts.
  std::string TrustedAuthority() const override {
    if (!canStartRequests) throw std::system_error(EAGAIN, std::generic_category(), "No thread");
    return authority;
  }

  bool isConnected = true;
  bool canStartRequests = true;  ///< False fails each start, as a thread that can't be made would.
  std::string authority;
};

/// A run that trusts `server` alone, and has it for every host in its settings.
class WebTest : public ApplicationTest {
 protected:
  WebTest() {
    setenv("no_proxy", "*", /*replace=*/1);
    network->authority = server.Certificate();
    for (const char* key : {"hosts.androidStore", "hosts.iosStore", "hosts.randomUser"}) {
      settings.values[key] = server.Host();
    }
  }

  void ProvideOutsideWorld() override { Runtime::Run::Provide<Runtime::Network>(network); }

  /// Runs frames in which no game time passes, for as long as the background needs.
  void StepUntil(const std::function<bool()>& isDone) {
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!isDone()) {
      if (std::chrono::steady_clock::now() > patience) throw std::runtime_error("It never came");
      Step(1, /*secondsPerFrame=*/0);
      std::this_thread::yield();
    }
  }

  void StepUntilRequests(std::size_t count) {
    StepUntil([&] { return server.Requests().size() >= count; });
  }

  template <class T>
  T Await(Runtime::Task<T> task) {
    std::optional<T> result;
    Runtime::Tasks::Start(Runtime::Owner::TheRun(), Keep(std::move(task), &result));
    StepUntil([&] { return result.has_value(); });
    return *result;
  }

  template <class T>
  static Runtime::Task<> Keep(Runtime::Task<T> task, std::optional<T>* result) {
    *result = co_await task;
  }

  static std::string Png(int width, int height) {
    return Runtime::PictureFile::EncodePng(
        {width, height, std::vector<std::uint8_t>(4 * width * height, 200)});
  }

  HttpsServer server;
  std::shared_ptr<TestNetwork> network = std::make_shared<TestNetwork>();
};

}  // namespace Testing
