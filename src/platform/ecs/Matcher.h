#pragma once

#include <string>

namespace brinehold {

/// One bit for each kind of component in a context.
using ComponentMask = __uint128_t;
constexpr int MaxComponents = 128;

/// Selects entities by the components that they carry. Build one from a context's ready-made matchers or from
/// component indices: `Matcher().AllOf(View, Cell).NoneOf(Highlight)`.
class Matcher {
public:
    constexpr Matcher() = default;

    /// Matches the entities that carry one component. `componentNames` has a name for every index of the context.
    constexpr Matcher(int index, const char* const* componentNames = nullptr)
        : all(ComponentMask(1) << index), componentNames(componentNames) {}

    template <class... Components>
    constexpr Matcher AllOf(const Components&... components) const {
        return With(&Matcher::all, components...);
    }

    template <class... Components>
    constexpr Matcher AnyOf(const Components&... components) const {
        return With(&Matcher::any, components...);
    }

    template <class... Components>
    constexpr Matcher NoneOf(const Components&... components) const {
        return With(&Matcher::none, components...);
    }

    bool Matches(ComponentMask carried) const;
    /// Whether gaining or losing this component can change what matches.
    bool DependsOn(int index) const;

    /// For example "AllOf(Cell, View).NoneOf(Highlight)".
    std::string ToString() const;

    bool operator==(const Matcher& other) const;
    bool operator<(const Matcher& other) const;

private:
    template <class... Components>
    constexpr Matcher With(ComponentMask Matcher::*clause, const Components&... components) const {
        Matcher result = *this;
        (result.Include(clause, components), ...);
        return result;
    }

    constexpr void Include(ComponentMask Matcher::*clause, const Matcher& component) {
        this->*clause |= component.all;
        componentNames = component.componentNames ? component.componentNames : componentNames;
    }

    ComponentMask all = 0;
    ComponentMask any = 0;
    ComponentMask none = 0;
    const char* const* componentNames = nullptr;
};

/// The base of a context's table of matchers, so that a query reads `GameMatcher::AllOf(...)`.
struct MatcherBuilders {
    template <class... Components>
    static constexpr Matcher AllOf(const Components&... components) {
        return Matcher().AllOf(components...);
    }

    template <class... Components>
    static constexpr Matcher AnyOf(const Components&... components) {
        return Matcher().AnyOf(components...);
    }
};

}  // namespace brinehold
