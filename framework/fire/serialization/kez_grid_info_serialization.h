#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/fire/model/kez_grid_info.h"

namespace Kezmo::Systems::FireSystem::Serialization {

/// Where one grid's file is.
class IKezGridInfoFileInfo {
 public:
  virtual ~IKezGridInfoFileInfo() = default;

  virtual std::string DirectoryName() const = 0;
  virtual std::string FileName() const = 0;
  virtual std::string FileNameExtension() const = 0;
  virtual std::string RootDirectoryName() const = 0;
  virtual std::string GetFullDirectoryPath() const = 0;
  virtual std::string GetFullPath() const = 0;
};

/// What it returns is complete and safe to use. Anything else throws FormatError.
class IKezGridInfoReader {
 public:
  virtual ~IKezGridInfoReader() = default;

  virtual std::shared_ptr<IKezGridInfoFileInfo> FileInfo() const = 0;
  /// Null when there is no such file. Throws FileError when it can't be read.
  virtual std::shared_ptr<Model::KezGridInfo> Read() const = 0;
  /// Null for an empty text.
  virtual std::shared_ptr<Model::KezGridInfo> Read(std::string_view text) const = 0;
};

class IKezGridInfoWriter {
 public:
  virtual ~IKezGridInfoWriter() = default;

  virtual std::shared_ptr<IKezGridInfoFileInfo> FileInfo() const = 0;
  /// Throws FileError, and then an earlier file is as it was.
  virtual void Write(const Model::KezGridInfo& gridInfo) const = 0;
};

}  // namespace Kezmo::Systems::FireSystem::Serialization
