/*
 * Runs Web against a local HTTPS server. Most tests have the server serve an answer, await the
 * request and look at its content or error. Those about requests that must not finish store the
 * result in an optional through Keep instead, step the run themselves and check that it stays
 * empty.
 */
#include "tests/web_support/web_test.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "runtime/graphics/pictures/texture.h"
#include "runtime/net/web.h"

namespace Runtime {
namespace {

using ::testing::HasSubstr;
using Testing::WebTest;

TEST_F(WebTest, FollowsARedirectToTheWholeBody) {
  // The zero byte in the middle shows that the body isn't cut off there as a C string would be.
  // The limit below equals the page's size, so a body of exactly that length must still be
  // accepted.
  const std::string page = std::string(300'000, 'a') + '\0' + "end";
  server.Serve("/old", {.status = 302, .location = "/new"});
  server.Serve("/new", {page});
  const auto response = Await(Web::Get(server.Url("/old"), {.largestBody = page.size()}));
  EXPECT_EQ(response.error, "");
  // A plain comparison keeps a failure from printing 300,000 characters.
  EXPECT_TRUE(response.content == page);
}

TEST_F(WebTest, SaysWhyARequestFailed) {
  const std::string file = "file://" + (contentFolder / "settings.json").string();
  const std::string plain = "http://" + server.Host() + "/long";
  server.Serve("/broken", {"Sorry", 500});
  // One byte over the limit of 100 that the requests below set.
  server.Serve("/long", {std::string(101, 'a')});
  // Schemes are checked again after a redirect: a server mustn't be able to send the request on to
  // a file or to plain HTTP.
  server.Serve("/to-file", {.status = 302, .location = file});
  server.Serve("/to-plain", {.status = 302, .location = plain});
  server.Serve("/circle", {.status = 302, .location = "/circle"});

  for (const auto& [url, reason] : std::vector<std::pair<std::string, std::string>>{
           {server.Url("/missing"), "404"},
           {server.Url("/broken"), "500"},
           {server.Url("/long"), "over 100 bytes"},
           {server.Url("/circle"), "redirects"},
           {file, "Unsupported protocol"},
           {plain, "Unsupported protocol"},
           {server.Url("/to-file"), "Unsupported protocol"},
           {server.Url("/to-plain"), "Unsupported protocol"},
           {server.Url("/a\r\nX: y"), "URL"},
           {"https://127.0.0.1:1/", "connect"},
       }) {
    const auto response = Await(Web::Get(url, {.largestBody = 100}));
    EXPECT_THAT(response.error, HasSubstr(reason)) << url;
    // Even where the server sent a body, as with status 500, a failed request hands none of it on.
    EXPECT_EQ(response.content, "") << url;
  }
}

TEST_F(WebTest, SendsNothingToAServerWhoseCertificateDoesNotHold) {
  // The same server and port under another name, which its certificate doesn't cover.
  const std::string otherName = "https://localhost" + server.Host().substr(server.Host().find(':'));
  EXPECT_THAT(Await(Web::Get(otherName)).error, HasSubstr("certificate"));

  // First the certificate of a different server is taken as the authority, then none at all.
  for (const std::string& authority : {Testing::HttpsServer().Certificate(), std::string()}) {
    network->authority = authority;
    EXPECT_THAT(Await(Web::Get(server.Url("/"))).error, HasSubstr("certificate"));
  }
  // The connection fails during the handshake, before any request is sent over it.
  EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

TEST_F(WebTest, GivesUpOnASilentServer) {
  server.Serve("/", {.isHeld = true});
  EXPECT_THAT(Await(Web::Get(server.Url("/"), {.timeout = 0.2f})).error, HasSubstr("Timeout"));
}

TEST_F(WebTest, NeitherAFrameNorTheEndOfTheRunWaitsForASilentServer) {
  server.Serve("/", {.isHeld = true});
  std::optional<WebResponse<std::string>> response;
  const auto owner = World::CreateObject("Owner");
  // One request belongs to an object and the other to the run. Their timeouts are far too long to
  // end them, so only the destroyed owner and the shutdown can.
  Tasks::Start(owner, Keep(Web::Get(server.Url("/"), {.timeout = 1e6f}), &response));
  Tasks::Start(Owner::TheRun(), Keep(Web::Get(server.Url("/"), {.timeout = 1e6f}), &response));
  StepUntilRequests(2);

  owner->Destroy();
  Step(10);
  Shutdown();
  EXPECT_FALSE(response);
}

TEST_F(WebTest, ADroppedRequestHangsUpWhileTheRunGoesOn) {
  // A bare socket, since the server does not tell when a client leaves.
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  // The port is left at 0, so the system picks a free one, which getsockname then reports.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
  ASSERT_EQ(listen(listener, 1), 0);
  ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);

  std::optional<WebResponse<std::string>> response;
  const std::string url = fmt::format("https://127.0.0.1:{}/", ntohs(address.sin_port));
  Disposable request =
      Tasks::Start(Owner::TheRun(), Keep(Web::Get(url, {.timeout = 1e6f}), &response));
  int connection = -1;
  // The listener doesn't block: accept gives -1 until the client arrives, and the run keeps
  // stepping meanwhile.
  StepUntil([&] { return (connection = accept(listener, nullptr, nullptr)) >= 0; });

  request.Dispose();
  StepUntil([&] {
    char byte = 0;
    // 0 means that the other side has closed the connection. Until then recv gives -1 when nothing
    // is waiting, or 1 for each byte left over from the handshake, which this loop reads away.
    return recv(connection, &byte, 1, MSG_DONTWAIT) == 0;
  });
  EXPECT_FALSE(response);
  close(connection);
  close(listener);
}

TEST_F(WebTest, ARequestThatCantStartFailsInALaterPassLikeAnyOther) {
  network->canStartRequests = false;
  std::optional<WebResponse<std::string>> response;
  Tasks::Start(Owner::TheRun(), Keep(Web::Get(server.Url("/")), &response));
  // The failure mustn't arrive inside Start, so that callers can count on the answer coming in a
  // later pass.
  EXPECT_FALSE(response);
  Step();
  ASSERT_TRUE(response);
  EXPECT_THAT(response->error, HasSubstr("No thread"));
  EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

TEST_F(WebTest, MakesATextureOnlyOfAPictureOfASoundSize) {
  server.Serve("/", {Png(3, 2)});
  const Ref<Texture> texture = Await(Web::GetTexture(server.Url("/"))).content;
  EXPECT_EQ(texture->Width(), 3);
  EXPECT_EQ(texture->Height(), 2);

  // The second picture is one pixel too long on one side, yet tiny as a file, so the limit must
  // look at its sides and not at its bytes.
  for (const std::string& body : {std::string("junk"), Png(PictureFile::kLongestSide + 1, 1)}) {
    server.Serve("/", {body});
    const auto response = Await(Web::GetTexture(server.Url("/")));
    EXPECT_TRUE(response.HasFailed());
    EXPECT_FALSE(response.content);
  }
}

}  // namespace
}  // namespace Runtime
