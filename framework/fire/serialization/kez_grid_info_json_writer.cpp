/*
 * Builds the complete JSON text of a grid in memory and writes it to the file in one call. The
 * constructor of GridText does the work: it puts each property through the Put overload for its
 * type, notes where the value lies in the text, and then repeats those stretches under the field
 * keys. A number that JSON can't hold therefore throws before the file is touched.
 */
#include "framework/fire/serialization/kez_grid_info_json_writer.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include <fmt/core.h>

#include "framework/fire/serialization/grid_file_layout.h"
#include "runtime/base/errors.h"
#include "runtime/base/files.h"

namespace Kezmo::Systems::FireSystem::Serialization::Json {

using namespace Runtime;
using Model::KezGridInfo;

namespace {

/// Room that is never written to costs nothing, while growing a text this long does.
constexpr std::size_t kAmpleBytesPerCell = 256;

/// Seven significant digits when they read back the same, else nine.
std::string NumberText(float value) {
  if (!std::isfinite(value)) throw JsonError(fmt::format("JSON can't hold the number {}", value));
  std::string text = fmt::format("{:.7G}", value);
  float readBack = 0;
  std::from_chars(text.data(), text.data() + text.size(), readBack);
  // Nine digits bring back any float exactly. 16777216 with seven is 1.677722E+07, which reads
  // back as 16777220, so it is written again as 16777216.
  if (readBack != value) text = fmt::format("{:.9G}", value);
  // Keeps a whole number recognisable as a float: "1" becomes "1.0", while "0.5" and "1E+10" stay.
  if (text.find_first_of(".E") == text.npos) text += ".0";
  return text;
}

/// The whole file. Each value is turned into text once, and copied for the second half.
class GridText {
 public:
  explicit GridText(const KezGridInfo& grid) : isComplete(!grid.BorderEmit.empty()) {
    text.reserve(grid.Positions.size() * kAmpleBytesPerCell);
    ForEachProperty(grid, grid.MeshToNodeMapping(),
                    [this](std::string_view key, const auto& value) {
                      PutKey(key);
                      // Taken after the key, so that the stretch holds the value alone and can
                      // follow another key.
                      const std::size_t start = text.size();
                      Put(value);
                      properties.push_back({key, start, text.size() - start});
                    });

    for (const std::string_view key : kFieldKeys) {
      PutKey(key);
      for (const Property& property : properties) {
        if (IsFieldOf(key, property.key)) text.append(text, property.start, property.size);
      }
    }
    text += '}';
  }

  std::string_view Text() const { return text; }

 private:
  // Offsets stay right when the text grows and moves, which pointers or views into it would not.
  struct Property {
    std::string_view key;
    std::size_t start;
    std::size_t size;
  };

  void PutComma() {
    // The last character tells whether an item came before. There always is one, since the text
    // starts as "{".
    if (text.back() != '{' && text.back() != '[') text += ',';
  }

  void PutKey(std::string_view key) {
    PutComma();
    text.append("\"").append(key).append("\":");
  }

  void Put(bool value) { text += value ? "true" : "false"; }
  void Put(int value) { text += std::to_string(value); }

  void Put(float value) {
    // Comparing bits keeps 0.0 and -0.0 apart, which are equal as floats but have different texts.
    const auto [entry, isNew] = numberTexts.try_emplace(std::bit_cast<std::uint32_t>(value));
    if (isNew) entry->second = NumberText(value);
    text += entry->second;
  }

  void Put(Vector3 vector) {
    text += R"({"x":)";
    Put(vector.x);
    text += R"(,"y":)";
    Put(vector.y);
    text += R"(,"z":)";
    Put(vector.z);
    text += '}';
  }

  template <class T>
  void Put(const std::vector<T>& list) {
    // An empty list is [] in a grid that has BorderEmit, and null in one that hasn't. The reader
    // makes an empty list of both.
    if (list.empty() && !isComplete) {
      text += "null";
      return;
    }
    text += '[';
    for (const T& value : list) {
      PutComma();
      Put(value);
    }
    text += ']';
  }

  void Put(const std::unordered_set<int>& set) {
    // A hash set has no dependable order, so sorting gives equal sets the same text.
    std::vector<int> ascending(set.begin(), set.end());
    std::ranges::sort(ascending);
    Put(ascending);
  }

  void Put(const std::vector<KezGridInfo::MeshMapping>& meshes) {
    text += '{';
    for (const auto& [mesh, cells] : meshes) {
      // JSON keys must be strings: mesh 3 with cells 1 and 2 becomes "3":[1,2].
      PutKey(std::to_string(mesh));
      Put(cells);
    }
    text += '}';
  }

  const bool isComplete;
  std::string text = "{";
  std::vector<Property> properties;
  /// By their bits. The millions of numbers in a new grid have only a few hundred values.
  std::unordered_map<std::uint32_t, std::string> numberTexts;
};

}  // namespace

void KezGridInfoJsonWriter::Write(const KezGridInfo& gridInfo) const {
  if (!fileInfo) throw NullReferenceError("The grid writer has no file to write");
  // The temporary GridText lives until the end of this statement, so the view of its text holds
  // throughout the write.
  Files::Write(fileInfo->GetFullPath(), GridText(gridInfo).Text());
}

}  // namespace Kezmo::Systems::FireSystem::Serialization::Json
