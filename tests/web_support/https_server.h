#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Testing {

struct Answer {
  std::string body;
  int status = 200;
  std::string location;  ///< Where a redirect leads.
  bool isHeld = false;   ///< Nothing is sent until the server's Release.
};

/// A real server on a free port of 127.0.0.1, with a certificate that it makes and signs itself.
class HttpsServer {
 public:
  HttpsServer();
  ~HttpsServer();

  /// With the port.
  std::string Host() const;
  std::string Url(const std::string& path) const { return "https://" + Host() + path; }
  /// In PEM form.
  std::string Certificate() const;

  /// A path that was given no answer gets status 404.
  void Serve(const std::string& path, Answer answer);
  void Release();
  /// The path and query of each request that has come in.
  std::vector<std::string> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace Testing
