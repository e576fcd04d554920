#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Runtime {

/// A few values by text key, in the order in which they were entered. In JSON it is an object.
template <class V>
class OrderedDictionary {
 public:
  /// The value under `key`, which is entered last when it is new.
  V& operator[](std::string_view key) {
    for (auto& [name, value] : entries) {
      if (name == key) return value;
    }
    return entries.emplace_back(key, V{}).second;
  }

  /// Null when the key is absent.
  const V* Find(std::string_view key) const {
    for (const auto& [name, value] : entries) {
      if (name == key) return &value;
    }
    return nullptr;
  }

  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }

 private:
  std::vector<std::pair<std::string, V>> entries;
};

}  // namespace Runtime
