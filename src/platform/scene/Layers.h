#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace brinehold {

/// A set of layers, as cameras and physics queries take it.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask OfLayer(int layer) { return {1u << (layer & 31)}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits & OfLayer(layer).bits) != 0; }

    friend constexpr bool operator==(LayerMask, LayerMask) = default;
    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
    friend constexpr LayerMask operator&(LayerMask a, LayerMask b) { return {a.bits & b.bits}; }
    friend constexpr LayerMask operator~(LayerMask a) { return {~a.bits}; }
};

/// The names of the 32 layers that a node can be on.
class Layers {
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr int UI = 5;

    /// A name that is new gets the highest free number, which leaves the low ones to `Define`.
    static int NameToLayer(std::string_view name);
    /// Gives a name a fixed number, for layers that data refers to by number. It must precede the name's first use.
    static void Define(std::string_view name, int layer);
};

}  // namespace brinehold
