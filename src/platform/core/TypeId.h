#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>

namespace brinehold {

/// Identifies a type, also one that is only forward-declared.
class TypeId {
public:
    template <class T>
    static TypeId Of() {
        static constexpr Tag tag{__PRETTY_FUNCTION__};
        return TypeId(&tag);
    }

    /// The type's name without the project's namespace.
    std::string Name() const;
    std::size_t Hash() const { return std::hash<const void*>()(tag); }
    bool operator==(const TypeId&) const = default;

private:
    struct Tag {
        const char* signature;
    };

    explicit TypeId(const Tag* tag) : tag(tag) {}

    const Tag* tag;
};

/// Throws the `NullReferenceError` for a use of an absent object of this type.
[[noreturn]] void ThrowNullReference(TypeId type);

}  // namespace brinehold

template <>
struct std::hash<brinehold::TypeId> {
    std::size_t operator()(brinehold::TypeId type) const { return type.Hash(); }
};
