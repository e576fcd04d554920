#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace re2 {
class RE2;
}

namespace Runtime {

/// A regular expression. A search takes time in proportion to the text, whatever is in it.
class Pattern {
 public:
  /// Throws FormatError when `expression` is none.
  explicit Pattern(std::string_view expression);

  /// The leftmost match, as a part of `text`.
  std::optional<std::string_view> FirstMatch(std::string_view text) const;
  bool IsFoundIn(std::string_view text) const { return FirstMatch(text).has_value(); }

 private:
  std::shared_ptr<const re2::RE2> compiled;
};

}  // namespace Runtime
