#pragma once

#include <string>
#include <string_view>

/// The standard alphabet, with padding.
namespace Kezmo::Base64 {

std::string Encode(std::string_view bytes);
/// Passes over white space. Throws FormatError for any other text that Encode can't have written.
std::string Decode(std::string_view text);

}  // namespace Kezmo::Base64
