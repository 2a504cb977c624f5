#pragma once

#include <stdexcept>
#include <string>

namespace brinehold {

/// The base of every failure that our own code raises.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An empty `Ref` or a dead `Handle` was used.
class NullReferenceError : public Error {
public:
    using Error::Error;
};

/// A caller passed a value that the operation cannot take.
class ArgumentError : public Error {
public:
    using Error::Error;
};

/// The operation makes no sense in the object's present state.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

/// A text is not in the form that its reader expects.
class FormatError : public Error {
public:
    using Error::Error;
};

/// A file could not be read or written.
class IoError : public Error {
public:
    using Error::Error;
};

/// A template, sprite, table or other asset is missing or malformed. The message names it.
class ContentError : public Error {
public:
    using Error::Error;
};

/// The exception's class name without its namespace, for logs and reports.
std::string ErrorTypeName(const std::exception& error);

}  // namespace brinehold
