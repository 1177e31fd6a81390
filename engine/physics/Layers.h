#pragma once
// Named object layers (GameObject::layer), masks of layers for queries, and which
// layers collide with which.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ocels {

// A set of layers, one bit per layer (bit n is layer n).
struct LayerMask {
    uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(uint32_t bits) : value(bits) {}

    static constexpr LayerMask Everything() { return LayerMask(0xffffffffu); }
    static constexpr LayerMask Nothing() { return LayerMask(0u); }
    // The default for queries: every layer except "Ignore Raycast".
    static constexpr LayerMask DefaultRaycastLayers() { return LayerMask(~(1u << 2)); }
    static constexpr LayerMask FromLayer(int layer) {
        return layer >= 0 && layer < 32 ? LayerMask(1u << layer) : LayerMask();
    }
    // The mask of the named layers; unknown names add nothing (and are logged).
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static LayerMask GetMask(std::string_view first, Names... rest) {
        return GetMask({first, std::string_view(rest)...});
    }

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (value >> layer & 1u);
    }
    constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
    constexpr LayerMask operator&(LayerMask o) const { return LayerMask(value & o.value); }
    constexpr LayerMask operator~() const { return LayerMask(~value); }
    constexpr bool operator==(const LayerMask&) const = default;
};

// The 32 layer names. The built-in ones sit where the usual engine has them; the
// game's own start at 8.
class Layers {
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int Interactable = 8;
    static constexpr int LocalPlayer = 9;
    static constexpr int Enemy = 10;
    static constexpr int Weapon = 11;
    static constexpr int InteractableBlocker = 12;
    static constexpr int Ground = 13;
    static constexpr int Wall = 14;
    static constexpr int Door = 15;
    static constexpr int Player = 16;

    // The index of a named layer, or -1.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or "" for an unnamed or out-of-range one.
    static const std::string& LayerToName(int layer);
    // Names a free layer (level data may bring its own); false when out of range.
    static bool SetLayerName(int layer, std::string name);

    // Whether contacts and triggers between two layers are computed (all pairs by default).
    // Set it up before the level's colliders come up: pairs already touching keep going.
    static bool GetIgnoreLayerCollision(int a, int b);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool Collide(int a, int b) { return !GetIgnoreLayerCollision(a, b); }
    // Back to the built-in names and a full collision matrix (tests).
    static void Reset();
};

}  // namespace ocels
