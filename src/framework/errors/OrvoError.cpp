/*
 * Turns an error record into JSON text, reducing the root exception to its type name and message.
 */
#include "framework/errors/OrvoError.h"

#include "framework/errors/ExceptionSummary.h"
#include "platform/json/JsonValue.h"

namespace brinehold {
namespace {

JsonValue Describe(const std::exception_ptr& exception) {
    if (!exception) {
        // An error without a root exception still gets the RootException key, with a null in place
        // of the object.
        return nullptr;
    }
    const ExceptionSummary summary(exception);
    return JsonValue::Object({{"ClassName", summary.typeName}, {"Message", summary.message}});
}

}  // namespace

std::string OrvoError::ToString() const {
    const JsonValue json = JsonValue::Object({
        {"ErrorCode", ErrorCode},
        {"SubErrorCode", SubErrorCode},
        {"ErrorMessage", ErrorMessage},
        {"DetailMessage", DetailMessage ? JsonValue(*DetailMessage) : JsonValue()},
        {"RootException", Describe(RootException)},
    });
    return json.Dump();
}

}  // namespace brinehold
