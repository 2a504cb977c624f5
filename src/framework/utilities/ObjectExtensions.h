#pragma once

#include <optional>
#include <type_traits>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Variant.h"

namespace brinehold {

namespace ObjectExtensions {

/// Throws unless the value is exactly a `T`.
template <class T>
T ConvertTo(const Variant& obj) {
    if (obj.IsNull()) {
        throw NullReferenceError("Can't convert!");
    }
    if (!obj.Is<T>()) {
        throw InvalidCastError("The value is of another type");
    }
    return obj.As<T>();
}

/// Those values that are a `T`, in their order.
template <class T>
std::vector<T> As(const VariantList& values) {
    std::vector<T> converted;
    for (const Variant& value : values) {
        if (value.Is<T>()) {
            converted.push_back(ConvertTo<T>(value));
        }
    }
    return converted;
}

}  // namespace ObjectExtensions

namespace AttributeExtensions {

/// A type carries an attribute by declaring `static Attribute GetAttribute(std::type_identity<Attribute>)`, and the
/// types derived from it inherit that. Gives nothing for a type without one.
template <class Attribute, class Type, class Selector>
std::optional<std::invoke_result_t<Selector, Attribute>> GetAttributeValue([[maybe_unused]] Selector valueSelector) {
    if constexpr (requires { Type::GetAttribute(std::type_identity<Attribute>()); }) {
        return valueSelector(Type::GetAttribute(std::type_identity<Attribute>()));
    } else {
        return std::nullopt;
    }
}

}  // namespace AttributeExtensions
}  // namespace brinehold
