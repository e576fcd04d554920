/*
 * Checks how popups are found, made, removed, re-parented and kept over their source on the
 * screen. Each test plays a small scene with a camera, two objects to attach popups to, and a
 * manager below a canvas; the popups come from prefab files written before the scene starts. Most
 * checks count the popups in the world after one more frame, so they see the state once the
 * frame's work is done.
 */
#include "framework/meta/popups/kez_popup_manager.h"
#include "framework/meta/popups/kez_popup_source_follower.h"
#include "framework/meta/types.h"
#include "runtime/base/errors.h"
#include "runtime/graphics/cameras/camera_director.h"
#include "runtime/graphics/types.h"
#include "runtime/ui/types.h"
#include "runtime/world/assets.h"
#include "runtime/world/scenes.h"
#include "runtime/world/screen.h"
#include "tests/support/application_test.h"

namespace Kezmo::Popup {
namespace {

using namespace Runtime;
using testing::HasSubstr;
using testing::IsEmpty;

class Note : public KezPopupBase {};
// Derives from Note, so that requests by class can be seen to reach subclasses too.
class Alert : public Note {};
class Badge : public KezPopupBase {};
// No prefab is written for this class, so asking for it has to fail.
class Unshipped : public KezPopupBase {};

class PopupTest : public Testing::ApplicationTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override {
    RegisterGraphicsTypes(types);
    RegisterUiTypes(types);
    RegisterMetaTypes(types);
    types.Add<Note, Alert, Badge, Unshipped>("test");
  }

  void SetUp() override {
    const std::string popups = "resources/Prefabs/Presentation/View/Popup/";
    // A prefab without a popup component, which the manager has to cope with in its folder.
    WriteContent(popups + "0Plain", "{}");
    WriteContent(popups + "1Note", R"({"components": {"Note": {}}})");
    WriteContent(popups + "2Alert", R"({"components": {"Alert": {}}})");
    WriteContent(popups + "3Badge", R"({"scale": 2, "components": {
      "UiRect": {"size": [96, 96]}, "Badge": {}, "KezPopupSourceFollower": {"screenOffset": [0, 10, 0]}}})");
    AddScene("Empty", "[]");
    Play(R"([
      {"name": "Camera", "components": {"Camera": {"fieldOfView": 90}}},
      {"name": "A", "position": [0, 0, 10]}, {"name": "B"},
      {"name": "Canvas", "components": {"Canvas": {}}, "children": [
        {"name": "Popups", "components": {"KezPopupManager": {}}}]}])");
    manager = KezPopupManager::Instance();
    a = World::FindObject("A");
    b = World::FindObject("B");
  }

  std::size_t CountAfterFrame() {
    Step();
    return World::FindEvery<IKezPopup>().size();
  }

  Ref<IKezPopupManager> manager;
  Ref<SceneObject> a;
  Ref<SceneObject> b;
};

TEST_F(PopupTest, HandsBackThePopupThatMatchesAndMakesOneOtherwise) {
  const Ref<Note> overA = manager->GetOrAdd<Note>(a);
  const Ref<Note> overB = manager->GetOrAdd<Note>(b);
  // A lone Transform argument is the parent, while a SceneObject is the source. That is why this
  // third request matches neither earlier popup.
  const Ref<Note> underB = manager->GetOrAdd<Note>(b->GetTransform());
  EXPECT_EQ(CountAfterFrame(), 3);
  EXPECT_EQ(overB->Source()->GetValueAs<SceneObject>(), b);
  EXPECT_EQ(overB->GetTransform().Parent(), On<Transform>("Popups"));
  EXPECT_FALSE(underB->Source()->Value());
  EXPECT_THAT(overA->Key(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

  // With neither source nor parent given, the popup made first is handed back.
  EXPECT_EQ(manager->GetOrAdd<Note>(), overA);
  EXPECT_EQ(manager->GetOrAdd<Note>(b), overB);
  EXPECT_EQ(manager->GetOrAdd<Note>(On<Transform>("B")), underB);
  // The source decides here: overA is returned although it doesn't hang below B.
  EXPECT_EQ(manager->GetOrAdd<Note>(a, b->GetTransform()), overA);
  EXPECT_EQ(manager->GetOrAdd(overB).As<Note>(), overB);
  // Given a popup and a parent, the parent picks the match, so underB comes back and not overB
  // itself.
  EXPECT_EQ(manager->GetOrAdd(overB, b->GetTransform()).As<Note>(), underB);

  EXPECT_THAT([&] { manager->GetOrAdd<Unshipped>(); },
              testing::ThrowsMessage<Error>(HasSubstr("Unshipped' id")));
  // Still three, so none of the lookups above, nor the failed one, has added a popup.
  EXPECT_EQ(CountAfterFrame(), 3);
}

TEST_F(PopupTest, RemovesByPopupKeyClassAndSource) {
  // Four popups stand before each removal: Note over A, Note over B, Alert over A and Badge over
  // A. Removing Note over A also takes the Alert, which leaves 2; removing every Note leaves only
  // the Badge.
  const std::tuple<const char*, std::function<void(Note&)>, std::size_t> cases[] = {
      {"Hide", [&](Note& note) { note.Hide(); }, 3},
      {"key", [&](Note& note) { manager->Remove(note.Key()); }, 3},
      {"destroyed", [&](Note& note) { note.GetObject().Destroy(); }, 3},
      {"empty key", [&](Note&) { manager->Remove(""); }, 4},
      {"class and source", [&](Note&) { manager->Remove<Note>(a); }, 2},
      {"class", [&](Note&) { manager->Remove<Note>(); }, 1},
      {"all", [&](Note&) { manager->RemoveAll(); }, 0},
  };
  for (const auto& [how, remove, left] : cases) {
    const Ref<Note> note = manager->GetOrAdd<Note>(a);
    manager->GetOrAdd<Note>(b);
    manager->GetOrAdd<Alert>(a);
    manager->GetOrAdd<Badge>(a);
    remove(*note);
    EXPECT_EQ(CountAfterFrame(), left) << how;
    // No frame passes before the next case asks again, so GetOrAdd must not hand back a popup that
    // was just removed.
    manager->RemoveAll();
  }
}

TEST_F(PopupTest, APopupThatTheManagerDidNotMakeOnlyChangesItsFlag) {
  const Ref<Note> stray = Make<Note>();
  stray->Show();
  EXPECT_TRUE(stray->IsVisible());
  EXPECT_EQ(CountAfterFrame(), 2);
  stray->Hide();
  // Hiding a popup that the manager made takes it out of the world; this one stays and the count
  // doesn't change.
  EXPECT_FALSE(stray->IsVisible());
  EXPECT_EQ(CountAfterFrame(), 2);
}

TEST_F(PopupTest, PopupsEndQuietlyWithTheirManagerOrAfterIt) {
  manager->GetOrAdd<Note>(a)->Show();
  manager->GetOrAdd<Note>(b->GetTransform());
  manager->GetOrAdd<Alert>(b->GetTransform())->Show();
  // B outlives the load with the two popups below it, while the Note over A goes with the
  // manager's scene.
  b->KeepAcrossLoads();
  Scenes::Load("Empty");
  EXPECT_EQ(CountAfterFrame(), 2);
  b->Destroy();
  EXPECT_EQ(CountAfterFrame(), 0);
  EXPECT_THAT(TakeLog(Log::Level::Warning), IsEmpty());
}

TEST_F(PopupTest, RevertingSwingsBetweenTheLastTwoParents) {
  const Ref<Transform> own = On<Transform>("Popups");
  manager->SetParent(b->GetTransform());
  // Each revert swaps the current parent with the one before it, so a second revert undoes the
  // first.
  for (const char* parent : {"B", "Canvas", "B"}) {
    EXPECT_EQ(own->Parent(), On<Transform>(parent));
    manager->RevertParent();
  }
  manager->SetParent(nullptr);
  EXPECT_FALSE(own->Parent());
}

TEST_F(PopupTest, AFollowerStaysOverItsSourceAtOneShareOfTheScreen) {
  const Ref<UiRect> rect =
      manager->GetOrAdd<Badge>(a->GetTransform(), nullptr)->GetObject().Find<UiRect>();
  // Made after the follower, it still moves the camera before it in each frame.
  const Ref<VirtualCamera> crane = Make<VirtualCamera>();
  World::FindObject("Camera")->Add<CameraDirector>();
  for (const Vector2& screen : {Vector2(540, 960), Vector2(1080, 1920), Vector2(540, 1260)}) {
    Screen::Current().size = screen;
    a->GetTransform().MoveBy(kRight);
    crane->GetTransform().MoveBy(kUp);
    Step();
    const Vector3 over =
        Camera::Main()->WorldToScreen(a->GetTransform().Position() + Vector3(1, 3, 0));
    EXPECT_LT(glm::distance(rect->ScreenPosition(), Vector2(over.x, over.y + 10)), 0.01f);
    // The prefab is 96 high at scale 2, so 192 on a screen 1920 high. On 540 by 1260 it must be
    // 126, which shows that the height counts and not the width.
    EXPECT_NEAR(rect->ScreenRect().height, screen.y / 10, 0.01f);
  }

  const Vector2 last = rect->ScreenPosition();
  a->Destroy();
  Step();
  // The camera moves once the source is gone, so a follower that still tracked the old point would
  // shift here.
  crane->GetTransform().MoveBy(kUp);
  Step();
  EXPECT_EQ(rect->ScreenPosition(), last);

  // Here the follower has no popup beside it, unlike in the Badge prefab.
  WriteContent("Lone", R"({"components": {"UiRect": {}, "KezPopupSourceFollower": {}}})");
  EXPECT_THROW(Assets::Load<SceneObject>("Lone"), JsonError);
}

}  // namespace
}  // namespace Kezmo::Popup
