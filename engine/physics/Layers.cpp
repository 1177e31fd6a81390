#include "engine/physics/Layers.h"

#include "engine/core/Log.h"

#include <array>

namespace ocels {

namespace {

struct LayerTable {
    std::array<std::string, Layers::Count> names;
    std::array<uint32_t, Layers::Count> collides;  // row a: bit b set when a and b collide

    LayerTable() { Reset(); }
    void Reset() {
        names = {};
        names[Layers::Default] = "Default";
        names[Layers::TransparentFX] = "TransparentFX";
        names[Layers::IgnoreRaycast] = "Ignore Raycast";
        names[Layers::Water] = "Water";
        names[Layers::UI] = "UI";
        names[Layers::Interactable] = "Interactable";
        names[Layers::LocalPlayer] = "LocalPlayer";
        names[Layers::Enemy] = "Enemy";
        names[Layers::Weapon] = "Weapon";
        names[Layers::InteractableBlocker] = "InteractableBlocker";
        names[Layers::Ground] = "Ground";
        names[Layers::Wall] = "Wall";
        names[Layers::Door] = "Door";
        names[Layers::Player] = "Player";
        collides.fill(0xffffffffu);
    }
};

LayerTable& table() {
    static LayerTable t;
    return t;
}

bool inRange(int layer) { return layer >= 0 && layer < Layers::Count; }

}  // namespace

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask m;
    for (auto n : names) {
        int layer = Layers::NameToLayer(n);
        if (layer < 0) {
            Log::Warn("LayerMask: no layer named '" + std::string(n) + "'");
            continue;
        }
        m.value |= 1u << layer;
    }
    return m;
}

int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    auto& t = table();
    for (int i = 0; i < Count; ++i)
        if (t.names[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    return inRange(layer) ? table().names[layer] : none;
}

bool Layers::SetLayerName(int layer, std::string name) {
    if (!inRange(layer)) return false;
    table().names[layer] = std::move(name);
    return true;
}

bool Layers::GetIgnoreLayerCollision(int a, int b) {
    if (!inRange(a) || !inRange(b)) return true;
    return !(table().collides[a] >> b & 1u);
}

void Layers::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!inRange(a) || !inRange(b)) return;
    auto& c = table().collides;
    if (ignore) {
        c[a] &= ~(1u << b);
        c[b] &= ~(1u << a);
    } else {
        c[a] |= 1u << b;
        c[b] |= 1u << a;
    }
}

void Layers::Reset() { table().Reset(); }

}  // namespace ocels
