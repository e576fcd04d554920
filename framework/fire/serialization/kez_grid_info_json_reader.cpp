/*
 * Reads a grid from JSON in one pass, moving values from the cursor straight into the grid's
 * members. The Take overloads are chosen by the type of the target and call each other for nested
 * values, with the one for a whole grid matching keys to properties. Reading a file only fetches
 * its text and passes it on to the reading of a text, which validates the grid before handing it
 * out.
 */
#include "framework/fire/serialization/kez_grid_info_json_reader.h"

#include <charconv>
#include <filesystem>
#include <set>

#include <fmt/core.h>

#include "framework/fire/serialization/grid_file_layout.h"
#include "framework/fire/serialization/json_cursor.h"
#include "framework/fire/serialization/kez_grid_info_json_file_info.h"
#include "runtime/base/errors.h"
#include "runtime/base/files.h"

namespace Kezmo::Systems::FireSystem::Serialization::Json {

using namespace Runtime;
using Model::KezGridInfo;

namespace {

/// Lists are added to the grid's map, or replace those that it has.
struct MeshMap {
  KezGridInfo& grid;
};

// An overload for a new element type has to stand above the list template, since the call inside
// the template finds only what is declared before it.
void Take(JsonCursor& json, bool& value) { value = json.TakeBool(); }
void Take(JsonCursor& json, int& value) { value = json.TakeInt(); }
void Take(JsonCursor& json, float& value) { value = json.TakeFloat(); }
void Take(JsonCursor& json, Model::Relaxed<bool>& value) { value = json.TakeBool(); }
void Take(JsonCursor& json, Model::Relaxed<float>& value) { value = json.TakeFloat(); }

void Take(JsonCursor& json, Vector3& vector) {
  int axesSeen = 0;
  json.TakeObject([&](std::string_view key) {
    if (key != "x" && key != "y" && key != "z") return json.SkipValue();
    const int axis = key.front() - 'x';
    vector[axis] = json.TakeFloat();
    // One bit for each axis: x sets 1, y sets 2 and z sets 4, so only all three together make
    // 0b111. A repeated axis overwrites its number and leaves the bits alone.
    axesSeen |= 1 << axis;
  });
  if (axesSeen != 0b111) json.Fail("x, y and z");
}

/// A list grows by what the text holds, never by a length that it claims.
template <class T>
void Take(JsonCursor& json, std::vector<T>& list) {
  // Cleared first because a file can hold the same list twice, and the second copy must replace
  // the first, not extend it.
  list.clear();
  if (json.TakeNull()) return;
  json.TakeList([&] {
    T value{};
    Take(json, value);
    list.push_back(value);
  });
}

/// A number that no grid has as a cell is refused before it goes in, since crafted numbers can all
/// fall into one bucket of the set.
void Take(JsonCursor& json, std::unordered_set<int>& set) {
  set.clear();
  if (json.TakeNull()) return;
  json.TakeList([&] {
    const int cell = json.TakeInt();
    if (cell < 0 || cell >= KezGridInfo::kMaxCellCount) json.Fail("a cell index");
    set.insert(cell);
  });
}

void Take(JsonCursor& json, MeshMap& map) {
  if (json.TakeNull()) return;
  json.TakeObject([&](std::string_view key) {
    int mesh = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), mesh);
    // The number has to fill the whole key: from_chars stops at the "a" of "12a" without an error,
    // and only the check of `end` refuses it.
    if (error != std::errc() || end != key.data() + key.size()) json.Fail("a mesh index as key");
    Take(json, map.grid.CellsOfMesh(mesh));
  });
}

void Take(JsonCursor& json, KezGridInfo& grid) {
  MeshMap meshMap{grid};
  std::set<std::string_view> settled;
  json.TakeObject([&](std::string_view key) {
    bool isTaken = false;
    ForEachProperty(grid, meshMap, [&](std::string_view property, auto& value) {
      if (IsFieldOf(key, property)) {
        // The field's copy wins in either order. If it comes second, it overwrites the property's
        // copy; if it comes first, the property is settled and the later copy is passed over.
        settled.insert(property);
      } else if (key != property || settled.contains(property)) {
        return;
      }
      Take(json, value);
      isTaken = true;
    });
    // The value of an unused key must still be consumed, or the cursor would not stand at the next
    // comma or brace.
    if (!isTaken) json.SkipValue();
  });
}

}  // namespace

std::shared_ptr<KezGridInfo> KezGridInfoJsonReader::Read() const {
  if (!fileInfo) throw FormatError(fmt::format("{0} cannot be 'null'", ""));
  std::error_code ignored;
  // With an error code the check doesn't throw, so a path that can't be examined counts as no
  // file.
  if (!std::filesystem::is_regular_file(fileInfo->GetFullPath(), ignored)) return nullptr;
  return Read(Files::Read(fileInfo->GetFullPath()));
}

std::shared_ptr<KezGridInfo> KezGridInfoJsonReader::Read(std::string_view text) const {
  JsonCursor json(text);
  if (json.IsAtEnd()) return nullptr;

  auto grid = std::make_shared<KezGridInfo>();
  Take(json, *grid);
  if (!json.IsAtEnd()) json.Fail("to end");
  grid->Validate();
  return grid;
}

std::shared_ptr<KezGridInfo> Extensions::KezStringExt::ReadJsonGridInfoByFileName(
    const std::string& src) {
  return KezGridInfoJsonReader(std::make_shared<KezPersistentGridInfoJsonFileInfo>(src)).Read();
}

}  // namespace Kezmo::Systems::FireSystem::Serialization::Json
