/*
 * Wraps an RE2 expression that is compiled once and shared by the copies of a Pattern.
 */
#include "runtime/base/pattern.h"

#include <fmt/core.h>
#include <re2/re2.h>

#include "runtime/base/errors.h"

namespace Runtime {

Pattern::Pattern(std::string_view expression)
    : compiled(std::make_shared<RE2>(expression, RE2::Quiet)) {
  if (!compiled->ok()) {
    throw FormatError(
        fmt::format("\"{}\" is no regular expression: {}", expression, compiled->error()));
  }
}

std::optional<std::string_view> Pattern::FirstMatch(std::string_view text) const {
  re2::StringPiece match;
  // One submatch asks for the whole match only. An empty match still counts as found. The result
  // points into `text`, which has to outlive it.
  if (!compiled->Match(text, 0, text.size(), RE2::UNANCHORED, &match, 1)) return std::nullopt;
  return std::string_view(match.data(), match.size());
}

}  // namespace Runtime
