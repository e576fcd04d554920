/*
 * Tests two sources of random user pictures: a client that downloads them and a controller that
 * picks from avatars set in the scene. Both run as a routine that calls back with each picture and
 * goes on until its public cancel flag is set or the object it depends on is gone. For the web
 * tests a test server answers /api with the address of a picture at /face, so a good turn makes
 * two requests. The picture callbacks set the cancel flag themselves, which is how a test gets a
 * routine to end after a known number of pictures.
 */
#include <set>

#include "app/launch/all_types.h"
#include "framework/services/random_user/kez_local_random_user_controller.h"
#include "framework/services/random_user/kez_random_user_api_rest_client.h"
#include "runtime/base/files.h"
#include "runtime/world/assets.h"
#include "runtime/world/scenes.h"
#include "tests/web_support/web_test.h"

namespace Kezmo::RandomUserApi {
namespace {

using namespace Runtime;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class WebAvatarsTest : public Testing::WebTest {
 protected:
  void SetUp() override {
    AddScene("Other", "[]");
    Play(R"([{"name": "Lobby"}])");
    server.Serve("/api", UserWith(server.Url("/face")));
    server.Serve("/face", {Png(4, 4)});
  }

  static Testing::Answer UserWith(const std::string& url) {
    return {R"({"results": [{"age": 30, "picture": {"large": ")" + url + R"("}}], "info": {}})"};
  }

  /// Its receiver cancels it at each picture.
  Disposable Start(float waitSeconds = kDefaultWait) {
    const auto onGet = [this](Ref<Texture> picture) {
      widths.push_back(picture->Width());
      client.IsGetRandomUserPictureCoroutineCancelled = true;
    };
    const auto onError = [this](const std::string& error) { errors.push_back(error); };
    const auto lobby = World::FindObject("Lobby");
    // The Lobby object owns the routine, so unloading its scene has to end the routine without
    // help from the cancel flag.
    return Tasks::StartRoutine(lobby, *lobby,
                               client.GetRandomUserPictureCoroutine(onGet, onError, waitSeconds));
  }

  void StepUntilOver(const Disposable& routine) {
    StepUntil([&] { return routine.IsDisposed(); });
  }

  KezRandomUserApiRestClient client;
  std::vector<int> widths;
  std::vector<std::string> errors;
};

TEST_F(WebAvatarsTest, CancellingAtADeliveryEndsItAndItCanStartAgain) {
  StepUntilOver(Start());
  // The flag is still true from the first run, so this run delivers only if starting clears it.
  StepUntilOver(Start());
  EXPECT_THAT(widths, ElementsAre(4, 4));
  EXPECT_THAT(server.Requests(), ElementsAre("/api", "/face", "/api", "/face"));
}

TEST_F(WebAvatarsTest, AFailedTurnIsReportedAndTheNextFollowsAfterTheWait) {
  // A valid picture of its own width: if the file address were followed, a 9 would turn up in the
  // widths, while the final check allows just one 4.
  const auto file = folder.Path() / "private.png";
  Files::Write(file, Png(9, 9));
  server.Serve("/junk", {"no picture"});
  // Each pair is an answer and a part of the error it must cause. The 60,000 brackets get as far
  // as the parser and fail there, while the 200,000 digits are already refused for their length.
  // The last three give a well-formed answer whose picture address is the trouble.
  const std::pair<Testing::Answer, std::string> turns[] = {
      {{.status = 503}, "503"},
      {{""}, "answer"},
      {{"<html>"}, "can't be read"},
      {{std::string(60'000, '[')}, "can't be read"},
      {{std::string(200'000, '7')}, "bytes long"},
      {{R"({"results": []})"}, "no picture"},
      {{R"({"results": [{}]})"}, "no picture"},
      {UserWith("file://" + file.string()), "Unsupported protocol"},
      {UserWith(server.Url("/gone")), "404"},
      {UserWith(server.Url("/junk")), "PNG"},
  };

  server.Serve("/api", {.status = 500});
  const Disposable routine = Start();
  StepUntil([&] { return !errors.empty(); });
  for (const auto& [answer, reason] : turns) {
    // Cleared while the routine is still waiting, so the single error found below belongs to the
    // answer served next.
    errors.clear();
    server.Serve("/api", answer);
    // Passes 0.3 seconds of game time, which is longer than the default wait, so the next turn is
    // due.
    Step(3, 0.1f);
    StepUntil([&] { return !errors.empty(); });
    EXPECT_THAT(errors, ElementsAre(HasSubstr(reason)));
  }

  server.Serve("/api", UserWith(server.Url("/face")));
  Step(3, 0.1f);
  StepUntilOver(routine);
  EXPECT_THAT(widths, ElementsAre(4));
}

TEST_F(WebAvatarsTest, ARequestThatCantStartIsAFailedTurnToo) {
  network->canStartRequests = false;
  const Disposable routine = Start();
  Step();
  EXPECT_THAT(errors, ElementsAre(HasSubstr("No thread")));

  network->canStartRequests = true;
  Step(3, 0.1f);
  StepUntilOver(routine);
  EXPECT_THAT(widths, ElementsAre(4));
}

TEST_F(WebAvatarsTest, CancellingDuringTheDownloadDeliversAndKeepsNothing) {
  server.Serve("/face", {.body = Png(4, 4), .isHeld = true});
  const Disposable routine = Start();
  // The second request is the one for the picture, so the cancellation falls in the middle of the
  // download.
  StepUntilRequests(2);
  client.IsGetRandomUserPictureCoroutineCancelled = true;
  server.Release();
  StepUntilOver(routine);
  EXPECT_THAT(widths, IsEmpty());
  // A picture that arrives too late must not stay behind as a loaded texture either.
  EXPECT_THAT(Assets::Loaded<Texture>(), IsEmpty());
}

TEST_F(WebAvatarsTest, UnloadingTheSceneInMidRequestEndsIt) {
  server.Serve("/face", {.body = Png(4, 4), .isHeld = true});
  const Disposable routine = Start();
  StepUntilRequests(2);
  Scenes::Load("Other");
  Step();
  EXPECT_TRUE(routine.IsDisposed());
  // Letting the held answer go after the routine has ended checks that a late reply reaches
  // neither callback.
  server.Release();
  Step(10);
  EXPECT_THAT(widths, IsEmpty());
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(WebAvatarsTest, WithoutAHostItAsksNobodyAndStillGivesTheFrameBack) {
  settings.values["hosts.randomUser"] = "";
  Play(R"([{"name": "Lobby"}])");
  Start(kNoWait);
  // Without a wait the failing routine must still yield: two frames give two errors, where a loop
  // that never yielded would hang the test here.
  Step(2);
  EXPECT_THAT(errors, ElementsAre(HasSubstr("can't be reached"), HasSubstr("can't be reached")));
}

class LocalAvatarsTest : public Testing::ApplicationTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override { types = Launch::AllTypes(); }

  void SetUp() override {
    Play(R"([{"name": "Faces", "components": {"KezLocalRandomUserController": {"avatars": [
      {"texture": {}}, {"texture": {}}, {"texture": {}}]}}}])");
    source = On<KezLocalRandomUserController>("Faces");
  }

  Disposable Start(float waitSeconds, std::size_t wanted) {
    const auto onGet = [this, wanted](Ref<Sprite> avatar) {
      picks.push_back(avatar->InstanceId());
      // Assigned at each pick, so the flag stays false until the wanted count is reached. With 2
      // wanted, the first pick writes false and the second true.
      source->IsGetRandomUserPictureCoroutineCancelled = picks.size() == wanted;
    };
    // The run owns the routine and not the source, so when a test destroys the source the routine
    // has to notice that by itself.
    return Tasks::Start(Owner::TheRun(),
                        source->GetRandomUserPictureCoroutine(onGet, nullptr, waitSeconds));
  }

  Ref<KezLocalRandomUserController> source;
  std::vector<int> picks;
};

TEST_F(LocalAvatarsTest, TheFirstComesAtOnceAndTheRestAfterEachWait) {
  // A cancellation left over from before the start must not stop the new routine.
  source->IsGetRandomUserPictureCoroutineCancelled = true;
  const Disposable routine = Start(kDefaultWait, 2);
  RunFor(0.24f);
  EXPECT_EQ(picks.size(), 1u);
  // Two more frames take the time from 0.24 to 0.28 seconds, past the default wait, and bring the
  // second pick.
  Step(2);
  EXPECT_EQ(picks.size(), 2u);
  EXPECT_TRUE(routine.IsDisposed());
}

TEST_F(LocalAvatarsTest, WithoutAWaitAThousandComeInEachFrame) {
  Start(kNoWait, 1500);
  // Checked before any step: the first thousand arrive inside Start itself, and the remaining 500
  // need a later frame.
  EXPECT_EQ(picks.size(), 1000u);
  EXPECT_EQ(std::set(picks.begin(), picks.end()).size(), 3u);
  Step(2);
  EXPECT_EQ(picks.size(), 1500u);
}

TEST_F(LocalAvatarsTest, ItEndsWhenItsSourceIsGoneOrEmpty) {
  const Disposable routine = Start(kDefaultWait, 2);
  source->Destroy();
  RunFor(1);
  EXPECT_TRUE(routine.IsDisposed());

  source = Make<KezLocalRandomUserController>();
  EXPECT_TRUE(Start(kDefaultWait, 2).IsDisposed());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no avatars")));
  // The one pick is from the first source, before it was destroyed. The empty one added none.
  EXPECT_EQ(picks.size(), 1u);
}

}  // namespace
}  // namespace Kezmo::RandomUserApi
