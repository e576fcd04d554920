/*
 * Checks that a sprite saved as JSON can be rebuilt in a later run, and that unusable data yields
 * no sprite.
 */
#include "framework/core/model/kez_serializable_sprite.h"

#include "runtime/reflect/json_serializer.h"
#include "tests/support/application_test.h"

namespace Kezmo::Data::Configuration::Model {
namespace {

using namespace Runtime;
using namespace ::testing;
using KezSerializableSpriteTest = Testing::ApplicationTest;

TEST_F(KezSerializableSpriteTest, ComesBackFromJsonInAnotherRun) {
  const Bitmap bitmap{2, 1, {1, 2, 3, 4, 5, 6, 7, 255}};
  // The sprite covers only the right-hand pixel, so a rebuild that ignored the rectangle would
  // show.
  const auto original = Sprite::Create(Texture::Create(bitmap), {1, 0, 1, 1}, {0.25f, 1}, 50);
  KezSerializableSprite saved;
  saved.SetSprite(original);
  EXPECT_EQ(saved.Sprite(), original);
  // Setting null does not erase what was saved: the JSON written next still restores the sprite.
  saved.SetSprite(nullptr);
  const std::string json = JsonSerializer::Serialize(saved);

  Launch();
  const auto restored = JsonSerializer::Deserialize<KezSerializableSprite>(json).value();
  const auto sprite = restored.Sprite();
  EXPECT_EQ(sprite->GetRect(), (Rect{1, 0, 1, 1}));
  EXPECT_EQ(sprite->pivot, Vector2(0.25f, 1));
  EXPECT_EQ(sprite->pixelsPerUnit, 50);
  EXPECT_EQ(sprite->texture->GetBitmap()->pixels, bitmap.pixels);
  // Asking again returns the same sprite instead of building another.
  EXPECT_EQ(restored.Sprite(), sprite);
}

TEST_F(KezSerializableSpriteTest, BytesThatAreNoPictureGiveNoSprite) {
  // Absent or null bytes are silently no sprite, but bytes that cannot be read as a picture also
  // log one error.
  for (auto [json, errors] :
       {std::pair{"{}", 0}, {R"({"bytes": null})", 0}, {R"({"bytes": "AAAAAAAAAAAA"})", 1}}) {
    EXPECT_FALSE(JsonSerializer::Deserialize<KezSerializableSprite>(json).value().Sprite()) << json;
    EXPECT_THAT(TakeErrors(), SizeIs(errors)) << json;
  }
}

}  // namespace
}  // namespace Kezmo::Data::Configuration::Model
