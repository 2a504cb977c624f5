#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "server/session/NkErrorTable.h"

namespace brinehold {

class ApiResponseError;

/// A numbered outcome with a text. The id alone decides equality and order.
struct NkErrorEnum {
    bool operator==(const NkErrorEnum& other) const { return Id == other.Id; }
    int CompareTo(const NkErrorEnum& other) const { return (Id > other.Id) - (Id < other.Id); }
    std::size_t GetHashCode() const;
    std::string ToString() const { return std::string(Name); }
    explicit operator int() const { return Id; }

    int Id = 0;
    std::string_view Name;
    /// These two are 0 unless a refusal of the server caused the outcome.
    int NakamaGrpcCode = 0;
    std::int64_t NakamaStatusCode = 0;
};

/// How a call to the game server ended. `ErrorOk` is success.
struct NkError : NkErrorEnum {
    /// The text must be a constant.
    constexpr NkError(int id, std::string_view name) : NkErrorEnum{id, name} {}

    /// The latest value made with this id, which may carry status codes, or else `ErrorNoEntry`.
    static NkError FromId(int id);

    bool Success() const { return *this == ErrorOk; }
    /// An equal value that carries the refusal's status codes.
    NkError CausedBy(const ApiResponseError& refusal) const;

#define NK_DECLARE_ERROR(name, id, text) static const NkError name;
    NK_ERROR_TABLE(NK_DECLARE_ERROR)
#undef NK_DECLARE_ERROR
};

}  // namespace brinehold
