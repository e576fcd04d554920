#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Kezmo::Data::Configuration::CustomAsset::IO {

/// Wraps one text as an [MS-NRBF] stream: the header record, a string record and the end record.
/// It never builds anything but a string from a stream.
class BinaryStringSerializer {
 public:
  virtual ~BinaryStringSerializer() = default;

  virtual std::string Serialize(std::string_view text) const;
  /// Empty when the stream starts with another kind of record. Throws FormatError when it is
  /// broken.
  virtual std::optional<std::string> Deserialize(std::string_view stream) const;
};

}  // namespace Kezmo::Data::Configuration::CustomAsset::IO
