#include "framework/rest/OrvoObj.h"

#include <exception>

#include "framework/errors/OrvoCoreErrors.h"
#include "framework/errors/OrvoExceptionHelper.h"
#include "framework/utilities/JsonExtensions.h"

namespace brinehold {
namespace {

/// Lets the JSON functions see the fields of whichever record this really is.
struct AnyRestRecord {
    using JsonRecordType = AnyRestRecord;

    void VisitJsonFields(JsonFieldList& list) { record.ListFields(list); }

    OrvoObj& record;
};

}  // namespace

std::string OrvoObj::ToJson() const {
    // One field list serves both directions; writing changes nothing through it.
    return JsonExtensions::Serialize(AnyRestRecord{const_cast<OrvoObj&>(*this)}).value_or("");
}

OrvoObj& OrvoObj::FromJson(std::string_view text) {
    try {
        AnyRestRecord fields{*this};
        PopulateFromJson(fields, JsonValue::Parse(text));
        return *this;
    } catch (const Error&) {
        throw OrvoExceptionHelper::CreateException(OrvoCoreErrors::JsonParseError, std::current_exception());
    }
}

}  // namespace brinehold
