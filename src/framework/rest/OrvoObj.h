#pragma once

#include <string>
#include <string_view>

#include "platform/core/TypeId.h"
#include "platform/json/JsonCodecs.h"

/// The field list of a request or a response: `JSON_DERIVED_RECORD`, and what lets `OrvoObj` reach that list.
#define REST_RECORD(Type, Base, ...)                             \
    ::brinehold::TypeId RecordType() const override {            \
        return ::brinehold::TypeId::Of<Type>();                  \
    }                                                            \
    void ListFields(::brinehold::JsonFieldList& list) override { \
        VisitJsonFields(list);                                   \
    }                                                            \
    JSON_DERIVED_RECORD(Type, Base, __VA_ARGS__)

namespace brinehold {

class IValidatable {
public:
    virtual ~IValidatable() = default;

    virtual bool Validate() const = 0;
};

/// The base of every record that travels to or from a web service. Each lists its members with `REST_RECORD`.
class OrvoObj : public IValidatable {
public:
    /// Compact, with null for members that have no value. Empty when the record cannot be written.
    virtual std::string ToJson() const;
    /// Reads over this record. Throws `OrvoException` for text that does not fit it.
    virtual OrvoObj& FromJson(std::string_view text);

    virtual TypeId RecordType() const = 0;
    virtual void ListFields(JsonFieldList& list) = 0;
    void VisitJsonFields(JsonFieldList&) {}
};

}  // namespace brinehold
