#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Runtime {

/// Values by text key, in the order in which they were entered. In JSON it is an object.
template <class V>
class OrderedDictionary {
 public:
  /// The value under `key`, which is entered last when it is new.
  V& operator[](std::string_view key) {
    if (const auto found = positions.find(key); found != positions.end()) {
      return entries[found->second].second;
    }
    positions.emplace(key, entries.size());
    return entries.emplace_back(key, V{}).second;
  }

  /// Null when the key is absent.
  const V* Find(std::string_view key) const {
    const auto found = positions.find(key);
    return found == positions.end() ? nullptr : &entries[found->second].second;
  }

  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }

 private:
  std::vector<std::pair<std::string, V>> entries;
  /// Where each key stands in `entries`, so that a dictionary of many keys reads quickly.
  std::map<std::string, std::size_t, std::less<>> positions;
};

}  // namespace Runtime
