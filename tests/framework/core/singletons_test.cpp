/*
 * Follows singletons of three kinds, global, bound to a scene and stored as assets, through
 * creation, initialisation, scene loads and new runs. Small types at the top count their
 * initialisations, ask for themselves too early or fail on purpose, and the tests read them
 * through Instance. What Instance finds or makes the first time decides later reads, so the order
 * in which a test makes, destroys and reads objects matters.
 */
#include <atomic>
#include <latch>
#include <thread>

#include "framework/core/lifecycle/kez_constructible.h"
#include "framework/core/singletons/kez_custom_asset_singleton_base.h"
#include "framework/core/singletons/kez_global_singleton_base.h"
#include "framework/core/singletons/kez_scene_singleton_base.h"
#include "runtime/base/errors.h"
#include "runtime/world/scenes.h"
#include "tests/support/application_test.h"

namespace Kezmo::DesignPatterns::Singleton {
namespace {

using namespace Runtime;
using namespace ::testing;

// The virtual base lets a class that also gets IKezInitializable virtually from elsewhere hold a
// single copy of it. The counter sits here because Bell::Instance() is read as an IBell.
struct IBell : virtual IKezInitializable {
  int starts = 0;
};

struct Bell : KezGlobalSingletonBase<IBell, Bell>, IBell {
  void Initialize() override {
    // Counted before the base is called, so a repeated call shows even if the base would ignore
    // it.
    ++starts;
    KezGlobalSingletonBase::Initialize();
  }
};

struct Ring : KezSceneSingletonBase<Ring> {};

struct Referee : KezGlobalSingletonBase<Referee> {
  Referee() {
    SetName("The referee");
    SetIsAutoInitialized(true);
  }
};

// Asks for its own instance while that instance is still being initialised, which must end in an
// error and not in endless recursion or waiting.
template <template <class, class> class Base>
struct Vain : Base<Vain<Base>, Vain<Base>> {
  void Initialize() override { Vain::Instance(); }
};

// Puts the number of the attempt into the message, so a second initialisation of the same object
// would report 2.
struct Faulty : KezGlobalSingletonBase<Faulty> {
  void Initialize() override { throw FormatError(std::to_string(++attempts)); }
  int attempts = 0;
};

// Names IBell as its interface but does not derive from it. This compiles, and the mismatch
// appears as a cast error when the instance is read.
struct Impostor : KezGlobalSingletonBase<IBell, Impostor> {};
struct Rules : CustomAsset::KezLoadedCustomAssetSingletonBase<Rules> {};
struct Prices : CustomAsset::KezResourcesCustomAssetSingletonBase<Prices> {};

class SingletonTest : public Testing::ApplicationTest {
 protected:
  // Registration lets the JSON of scenes and assets refer to these types by name; the other types
  // are made from code alone.
  void RegisterTypes(TypeRegistry& types) override { types.Add<Bell, Ring, Rules, Prices>("test"); }

  void Load(std::string_view scene) {
    Scenes::Load(scene);
    Step();
  }
};

TEST_F(SingletonTest, AGlobalOneIsCreatedNamedAndInitialisedOncePerRun) {
  // Launch in the loop's step starts a new run, where Bell has to be found on an object of that
  // run with a fresh count of 1.
  for (int run = 0; run < 2; ++run, Launch()) {
    EXPECT_EQ(Bell::Instance()->starts, 1);
    EXPECT_EQ(Bell::Instance(), On<IBell>("Bell"));
    EXPECT_EQ(Referee::Instance()->GetObject().Name(), "The referee");
    // Joined at once, so the other thread has finished reading before the next launch.
    std::thread([] { EXPECT_EQ(Bell::Instance()->starts, 1); }).join();
  }
}

TEST_F(SingletonTest, AGlobalOneSurvivesLoadsAndALaterCopyRemovesItself) {
  AddScene("Next", R"([{"name": "Copy", "components": {"Bell": {}}}])");
  Play(R"([{"name": "First", "components": {"Bell": {"isAutoInitialized": true}}}])");
  // On finds the component without going through Instance, so this count comes from
  // isAutoInitialized alone.
  EXPECT_EQ(On<Bell>("First")->starts, 1);
  Load("Next");
  EXPECT_FALSE(World::FindObject("Copy"));
  EXPECT_EQ(Bell::Instance()->starts, 1);
}

TEST_F(SingletonTest, AnInactiveOneIsFoundAndNotInitialisedTwice) {
  Play(R"([{"name": "Hidden", "active": false, "components": {"Bell": {}}}])");
  // Initialised by hand before the first read, so Instance must notice that and leave the count at
  // 1.
  On<Bell>("Hidden")->Initialize();
  EXPECT_EQ(Bell::Instance(), On<IBell>("Hidden"));
  EXPECT_EQ(Bell::Instance()->starts, 1);
}

TEST_F(SingletonTest, TheFirstOutcomeOfAGlobalOneStays) {
  Make<Bell>()->GetObject().Destroy();
  Step();
  EXPECT_FALSE(Bell::Instance());
  // A new Bell does not help, because the null from the read above has been kept. That is also why
  // two reads leave one warning.
  Make<Bell>();
  EXPECT_FALSE(Bell::Instance());
  EXPECT_THAT(
      TakeLog(Log::Level::Warning),
      ElementsAre(
          "[Kezmo.DesignPatterns.Singleton.Bell] Instance is already destroyed. Returning null."));

  for (int read = 0; read < 2; ++read) {
    EXPECT_THAT(Faulty::Instance, ThrowsMessage<FormatError>(StrEq("1")));
  }
}

TEST_F(SingletonTest, ReadersOnOtherThreadsWaitForTheOneProduction) {
  constexpr int kReaders = 8;
  struct Race {
    std::latch arrivals{kReaders};
    std::atomic<int> productions = 0;
  };
  // Captures nothing, so it reaches the latch and the counter through the run. It waits until all
  // eight readers have arrived, which keeps the production open while the others ask for the
  // value.
  const auto produce = [] {
    ++Runtime::Run::Get<Race>().productions;
    Runtime::Run::Get<Race>().arrivals.wait();
    return Ring::Instance();
  };
  // Made before the threads start, so that the production on a reader's thread has only to return
  // it.
  const auto ring = Ring::Instance();
  LazySingleton<Ring, Ring> lazy;

  std::vector<std::jthread> readers(kReaders);
  for (std::jthread& reader : readers) {
    reader = std::jthread([&] {
      // Must come before Value: a producer waiting on the latch would never finish if its own
      // arrival, or that of readers blocked behind it, were counted afterwards.
      Runtime::Run::Get<Race>().arrivals.count_down();
      EXPECT_EQ(lazy.Value(produce), ring);
    });
  }
  // Destroying the threads joins them, so the counter is final when it is read.
  readers.clear();
  EXPECT_EQ(Runtime::Run::Get<Race>().productions, 1);
}

TEST_F(SingletonTest, MistakesAreClearErrors) {
  EXPECT_THROW(Vain<KezGlobalSingletonBase>::Instance(), InvalidOperationError);
  EXPECT_THROW(Vain<KezSceneSingletonBase>::Instance(), InvalidOperationError);
  EXPECT_THROW(Impostor::Instance(), InvalidCastError);
}

TEST_F(SingletonTest, ASceneOneFollowsItsSceneAndIsNeverCreatedAgain) {
  AddScene("With", R"([{"name": "Second", "components": {"Ring": {}}}])");
  AddScene("Without", "[]");
  Play("[]");
  EXPECT_TRUE(Ring::Instance()->IsInitialized());
  Load("Without");
  // Unlike a global one, this null is not final: the Ring that comes with the next scene is found.
  EXPECT_FALSE(Ring::Instance());
  EXPECT_THAT(TakeLog(Log::Level::Warning), SizeIs(1));
  Load("With");
  EXPECT_EQ(Ring::Instance()->GetObject().Name(), "Second");
}

TEST_F(SingletonTest, AnAssetThatIsThereIsTakenAsItIsAndAMissingOneIsMade) {
  WriteContent("Rules", R"({"type": "Rules"})");
  WriteContent("resources/A/Old", R"({"type": "Prices"})");
  WriteContent("resources/B/New", R"({"type": "Prices", "isAutoInitialized": true})");
  Assets::Load<Rules>("Rules");
  // Set before the first read, so that New in folder B is chosen and not Old in folder A.
  Prices::InstanceLookupPath() = "B";
  EXPECT_EQ(Rules::Instance()->Name(), "Rules");
  EXPECT_EQ(Prices::Instance()->Name(), "New");
  // New stays uninitialised although it asks for automatic initialisation, because assets that
  // already exist are taken as they are.
  EXPECT_FALSE(Rules::Instance()->IsInitialized() || Prices::Instance()->IsInitialized());

  // In the new run Rules has not been loaded and folder C holds no Prices, so both are made, and
  // what is made is also initialised.
  Launch();
  Prices::InstanceLookupPath() = "C";
  EXPECT_TRUE(Rules::Instance()->IsInitialized() && Prices::Instance()->IsInitialized());
}

TEST_F(SingletonTest, DependenciesAreCheckedAsTheyAreTaken) {
  const Dependencies deps{nullptr, Ring::Instance(), Bell::Instance()};
  // A null entry comes back as null; only an entry of the wrong type or an index past the end
  // throws.
  EXPECT_FALSE(deps.At<IBell>(0));
  EXPECT_THROW(deps.At<IBell>(1), InvalidCastError);
  EXPECT_EQ(deps.At<IBell>(2), Bell::Instance());
  EXPECT_THROW(deps.At<IBell>(3), IndexOutOfRangeError);
  // The search passes over the null and the Ring to reach the Bell.
  EXPECT_EQ(deps.First<IBell>(), Bell::Instance());
}

}  // namespace
}  // namespace Kezmo::DesignPatterns::Singleton
