/*
 * Expands the error table twice, into the named constants and into a registry keyed by id. A
 * caller that passes on only the id can get the full value back through the registry, including
 * status codes that a refusal left there.
 */
#include "server/session/NkError.h"

#include <functional>
#include <map>

#include "platform/core/Application.h"
#include "platform/net/game_server/ApiResponseError.h"

namespace brinehold {

// `constinit` has the constants ready before any dynamic initialisation, so other static objects
// can use them.
#define NK_DEFINE_ERROR(name, id, text) constinit const NkError NkError::name(id, text);
NK_ERROR_TABLE(NK_DEFINE_ERROR)
#undef NK_DEFINE_ERROR

namespace {

struct NkErrorRegistry {
#define NK_REGISTER_ERROR(name, id, text) {id, NkError::name},
    std::map<int, NkError> errorSet{NK_ERROR_TABLE(NK_REGISTER_ERROR)};
#undef NK_REGISTER_ERROR
};

}  // namespace

std::size_t NkErrorEnum::GetHashCode() const {
    return std::hash<int>()(Id) ^ std::hash<std::string_view>()(Name);
}

NkError NkError::FromId(int id) {
    const auto& errorSet = Slot<NkErrorRegistry>().errorSet;
    const auto found = errorSet.find(id);
    return found == errorSet.end() ? ErrorNoEntry : found->second;
}

NkError NkError::CausedBy(const ApiResponseError& refusal) const {
    NkError copy(Id, Name);
    copy.NakamaGrpcCode = static_cast<int>(refusal.grpcCode);
    copy.NakamaStatusCode = refusal.statusCode;
    // Replaces the registry's entry, so `FromId` returns these codes for the id until another
    // refusal overwrites them; the named constant keeps its zeros.
    Slot<NkErrorRegistry>().errorSet.insert_or_assign(Id, copy);
    return copy;
}

}  // namespace brinehold
