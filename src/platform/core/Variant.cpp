/*
 * Carries out the conversions and comparison of a loosely typed value. Text is parsed by Numbers,
 * while other contents are read as a long double through the traits that were chosen when the
 * value was stored. Null is handled before the traits are touched, because a null Variant has
 * none.
 */
#include "platform/core/Variant.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"
#include "platform/core/ReadableTypeName.h"

namespace brinehold {
namespace {

template <class Integer>
Integer Rounded(long double number) {
    using Limits = std::numeric_limits<Integer>;
    // NaN has no place in a range, so it is settled before the clamp.
    if (std::isnan(number)) {
        return 0;
    }
    // Clamping comes before the cast, since casting an out-of-range real to an integer is
    // undefined. For an unsigned target, -1 becomes 0.
    return static_cast<Integer>(std::clamp<long double>(std::nearbyint(number), Limits::min(), Limits::max()));
}

}  // namespace

Variant::Variant(const char* text) : Variant(text ? Variant(std::string(text)) : Variant()) {}

Variant::Variant(std::string_view text) : Variant(std::string(text)) {}

bool Variant::ToBool() const {
    const auto* text = TryGet<std::string>();
    // Any nonzero number is true, even 0.4, as nothing is rounded here.
    return text ? Numbers::ParseBool(*text) : Number() != 0;
}

int Variant::ToInt() const {
    return Numbers::SaturateToInt(ToInt64());
}

std::int64_t Variant::ToInt64() const {
    const auto* text = TryGet<std::string>();
    return text ? Numbers::ParseInt64(*text) : Rounded<std::int64_t>(Number());
}

std::uint64_t Variant::ToUInt64() const {
    const auto* text = TryGet<std::string>();
    return text ? Numbers::ParseUInt64(*text) : Rounded<std::uint64_t>(Number());
}

float Variant::ToFloat() const {
    return static_cast<float>(ToDouble());
}

double Variant::ToDouble() const {
    const auto* text = TryGet<std::string>();
    return text ? Numbers::ParseDouble(*text) : static_cast<double>(Number());
}

std::string Variant::ToString(std::string_view format) const {
    return IsNull() ? std::string() : traits->text(*this, format);
}

bool Variant::operator==(const Variant& other) const {
    if (IsNull() || other.IsNull()) {
        return IsNull() && other.IsNull();
    }
    // An int 1 equals a double 1.0, but not a true flag, which is no number.
    if (IsNumber() && other.IsNumber()) {
        return Number() == other.Number();
    }
    return traits->equals(*this, other);
}

long double Variant::Number() const {
    return IsNull() ? 0 : traits->number(*this);
}

std::string Variant::TypeName() const {
    return IsNull() ? "null" : ReadableTypeName(value.type());
}

void Variant::ThrowNotA(const std::type_info& wanted) const {
    throw InvalidCastError(fmt::format("The value is {}, not {}.", TypeName(), ReadableTypeName(wanted)));
}

}  // namespace brinehold
