#pragma once

#include <any>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/core/Format.h"
#include "platform/core/OrderedMap.h"

namespace brinehold {

/// A Variant was asked for a type that it does not hold.
class InvalidCastError : public Error {
public:
    using Error::Error;
};

class Variant;
using VariantList = std::vector<Variant>;
using VariantMap = OrderedMap<std::string, Variant>;

/// One value of a loose payload: null, or a copy of anything. Texts of every kind are held as std::string, and an
/// optional as its value or null.
///
///     VariantMap payload{{"saveToCloud", false}, {"cell", IntVector2(3, 4)}};
///     const bool saveToCloud = payload.at("saveToCloud").As<bool>();
class Variant {
public:
    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(std::nullopt_t) {}
    Variant(const char* text);
    Variant(std::string_view text);

    template <class T>
    Variant(const std::optional<T>& optional) : Variant(optional ? Variant(*optional) : Variant()) {}

    template <class T>
        requires(!std::same_as<T, Variant>)
    Variant(T content) : value(std::in_place_type<T>, std::move(content)), traits(&TraitsOf<T>) {}

    bool IsNull() const { return !value.has_value(); }
    /// True for every integer and real type, false for flags and enumerations.
    bool IsNumber() const { return !IsNull() && traits->isNumber; }
    bool IsEnum() const { return !IsNull() && traits->isEnum; }
    template <class T>
    bool Is() const {
        return TryGet<T>() != nullptr;
    }

    /// Null unless the value is exactly a T.
    template <class T>
    const T* TryGet() const {
        return std::any_cast<T>(&value);
    }
    template <class T>
    T* TryGet() {
        return std::any_cast<T>(&value);
    }

    /// The value as a T. Numbers and enumerations convert into each other, since JSON does not keep their width; any
    /// other mismatch throws InvalidCastError.
    template <class T>
    T As() const {
        if (const T* exact = TryGet<T>()) {
            return *exact;
        }
        if constexpr (IsNumberType<T> || std::is_enum_v<T>) {
            if (IsNumber() || IsEnum()) {
                return ConvertedNumber<T>();
            }
        }
        ThrowNotA(typeid(T));
    }

    /// Conversions that also parse texts. Reals round half to even, and null is 0, false or empty.
    bool ToBool() const;
    int ToInt() const;
    std::int64_t ToInt64() const;
    std::uint64_t ToUInt64() const;
    float ToFloat() const;
    double ToDouble() const;
    std::string ToString(std::string_view format = {}) const;

    /// Numbers are equal by value; anything else must have the same type and an == that agrees.
    bool operator==(const Variant& other) const;

private:
    struct Traits {
        bool isNumber;
        bool isEnum;
        long double (*number)(const Variant&);
        std::string (*text)(const Variant&, std::string_view format);
        bool (*equals)(const Variant&, const Variant&);
    };

    template <class T>
    static constexpr bool IsNumberType = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

    template <class T>
    static long double NumberOf(const Variant& self) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(*self.TryGet<T>());
        } else if constexpr (std::is_arithmetic_v<T>) {
            return *self.TryGet<T>();
        } else {
            self.ThrowNotA(typeid(double));
        }
    }

    template <class T>
    static std::string TextOf(const Variant& self, [[maybe_unused]] std::string_view format) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
                      requires(const T& content) { content.ToString(); }) {
            return ToText(*self.TryGet<T>(), format);
        } else {
            return self.TypeName();
        }
    }

    /// Containers claim an == even when their elements have none.
    template <class T>
    static constexpr bool IsComparable() {
        if constexpr (requires { typename T::second_type; }) {
            return IsComparable<typename T::first_type>() && IsComparable<typename T::second_type>();
        } else if constexpr (requires { typename T::value_type; }) {
            return IsComparable<typename T::value_type>();
        } else {
            return requires(const T& content) { content == content; };
        }
    }

    template <class T>
    static bool AreEqual(const Variant& left, const Variant& right) {
        if constexpr (IsComparable<T>()) {
            return right.Is<T>() && *left.TryGet<T>() == *right.TryGet<T>();
        } else {
            return &left == &right;
        }
    }

    template <class T>
    static constexpr Traits TraitsOf{IsNumberType<T>, std::is_enum_v<T>, &NumberOf<T>, &TextOf<T>, &AreEqual<T>};

    template <class T>
    T ConvertedNumber() const {
        if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(ToDouble());
        } else if constexpr (std::is_same_v<T, std::uint64_t>) {
            return ToUInt64();
        } else if constexpr (sizeof(T) == sizeof(std::int64_t)) {
            return static_cast<T>(ToInt64());
        } else {
            return static_cast<T>(ToInt());
        }
    }

    long double Number() const;
    std::string TypeName() const;
    [[noreturn]] void ThrowNotA(const std::type_info& wanted) const;

    std::any value;
    const Traits* traits = nullptr;
};

}  // namespace brinehold
