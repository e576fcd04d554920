#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace Runtime {

/// The root of everything that the runtime and the floors above it throw.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Something missing or destroyed was used.
class NullReferenceError : public Error {
 public:
  using Error::Error;
};

/// An object is not of the type that was asked for.
class InvalidCastError : public Error {
 public:
  using Error::Error;
};

/// The call makes no sense in the present state.
class InvalidOperationError : public Error {
 public:
  using Error::Error;
};

class IndexOutOfRangeError : public Error {
 public:
  using Error::Error;
};

class ArgumentError : public Error {
 public:
  ArgumentError(std::string parameter, const std::string& message)
      : Error(message + " (parameter '" + parameter + "')"), parameter(std::move(parameter)) {}

  const std::string& Parameter() const { return parameter; }

 private:
  std::string parameter;
};

class ArgumentNullError : public ArgumentError {
 public:
  explicit ArgumentNullError(std::string parameter)
      : ArgumentError(std::move(parameter), "A value is needed") {}
};

class ArgumentOutOfRangeError : public ArgumentError {
 public:
  using ArgumentError::ArgumentError;
};

/// A text or a run of bytes is not in the form that its reader expects.
class FormatError : public Error {
 public:
  using Error::Error;
};

/// JSON is broken or does not fit its type. The message names the source and the place in it.
class JsonError : public FormatError {
 public:
  using FormatError::FormatError;
};

/// A file or folder could not be read or written. The message names it and gives the reason.
class FileError : public Error {
 public:
  using Error::Error;
};

}  // namespace Runtime
