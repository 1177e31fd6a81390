/*
 * Draws four sitters from one table, each as a framed portrait and as a pencil sketch. Both go
 * through Bust with the same row of data and differ in scale and colours, so the features stay
 * alike. Portrait and Sketch each keep their finished meshes in a local static, and the builders
 * registered by Register call these two, so registry and direct callers share the same meshes.
 */
#include "content/PortraitModels.h"

#include "engine/render/ModelKit.h"
#include "engine/render/ModelRegistry.h"

#include <array>
#include <string>

namespace ocels {

namespace {

using V = glm::vec3;

// The name completes the registry key, as in "PortraitFather". The hair height is a distance that
// shrinks with the sitter's size, and the hair width multiplies the radius of the hair ball; above
// 1.2 it also adds side locks, which here only "Mother" gets.
struct Sitter {
    const char* name;
    V clothes;
    V hair;
    float hairHeight;  // how high the hair stands over the head
    float hairWidth;   // and how far it falls to the sides
    bool beard;
    float size;        // a child sits smaller in the frame
};

// A row's position is its public sitter number. A new row also needs a larger kSitters and one
// more entry in the mesh lists of Portrait and Sketch, or that slot would hold a null pointer.
constexpr std::array<Sitter, PortraitModels::kSitters> kSitters_{{
    {"Father", {0.12f, 0.14f, 0.22f}, {0.16f, 0.12f, 0.1f}, 0.04f, 1.0f, true, 1.0f},
    {"Younger", {0.45f, 0.12f, 0.1f}, {0.72f, 0.56f, 0.28f}, 0.05f, 1.0f, false, 0.78f},
    {"Older", {0.14f, 0.34f, 0.18f}, {0.3f, 0.2f, 0.12f}, 0.03f, 1.0f, false, 0.9f},
    {"Mother", {0.42f, 0.16f, 0.4f}, {0.42f, 0.24f, 0.12f}, 0.07f, 1.5f, false, 0.95f},
}};

const V kSkin{0.8f, 0.68f, 0.56f};
const V kGilt{0.8f, 0.62f, 0.26f};
const V kSketchPaper{0.9f, 0.87f, 0.78f};
const V kPencil{0.28f, 0.28f, 0.3f};

// A bust at (0, y) facing +z, in front of z = depth, scaled by the sitter's size.
void Bust(ModelKit& k, const Sitter& s, float y, float depth, float scale, const V& skin, const V& hair, const V& clothes) {
    // Scales the outline only; "Younger" in a sketch comes to 0.55 * 0.78 = 0.429. The depth
    // offsets below stay unscaled, so the order of the layers is the same at each size.
    const float sc = scale * s.size;
    k.Box({0, y - 0.2f * sc, depth}, {0.42f * sc, 0.24f * sc, 0.01f}, clothes);
    k.Box({0, y - 0.07f * sc, depth + 0.002f}, {0.07f * sc, 0.06f * sc, 0.01f}, skin);
    k.Ball({0, y + 0.06f * sc, depth + 0.006f}, 0.11f * sc, skin, {1.0f, 1.25f, 0.15f}, 10);
    k.Ball({0, y + (0.14f + s.hairHeight) * sc, depth + 0.004f}, 0.11f * sc, hair, {s.hairWidth, 0.6f, 0.15f}, 10);
    if (s.hairWidth > 1.2f)  // long hair down to the shoulders
        for (float side : {-1.0f, 1.0f})
            k.Box({side * 0.11f * sc, y - 0.02f * sc, depth + 0.003f}, {0.05f * sc, 0.22f * sc, 0.01f}, hair);
    if (s.beard) k.Ball({0, y - 0.01f * sc, depth + 0.012f}, 0.07f * sc, hair, {1.0f, 0.7f, 0.12f}, 8);
    const V eye{0.05f, 0.05f, 0.05f};
    // At full size the face bulges to about 0.0225 in front of depth, and the eyes start at 0.023,
    // so they are not buried in it.
    for (float side : {-1.0f, 1.0f}) k.Box({side * 0.04f * sc, y + 0.08f * sc, depth + 0.025f}, {0.02f * sc, 0.012f * sc, 0.004f}, eye);
}

std::shared_ptr<Mesh> MakePortrait(int i) {
    const Sitter& s = kSitters_[static_cast<size_t>(i)];
    ModelKit k;
    k.Box({0, 0.45f, 0.02f}, {0.7f, 0.9f, 0.04f}, kGilt);
    // The canvas is 0.12 smaller than the frame both ways, leaving a gilt border of 0.06, and its
    // front at 0.046 lies just ahead of the frame's 0.04.
    k.Box({0, 0.45f, 0.041f}, {0.58f, 0.78f, 0.01f}, {0.2f, 0.16f, 0.12f});
    Bust(k, s, 0.5f, 0.047f, 1.0f, kSkin, s.hair, s.clothes);
    return k.Build(std::string("Portrait") + s.name);
}

std::shared_ptr<Mesh> MakeSketch(int i) {
    const Sitter& s = kSitters_[static_cast<size_t>(i)];
    ModelKit k;
    // The sheet's front is at z = 0.004. The bust's depth of 0.005 keeps its flat parts showing
    // ahead of the paper.
    k.Box({0, 0.2f, 0.002f}, {0.3f, 0.4f, 0.004f}, kSketchPaper);
    // Pencil greys, the clothes in their own colour so the sitter can be told at a glance.
    Bust(k, s, 0.23f, 0.005f, 0.55f, kSketchPaper * 0.95f, kPencil, glm::mix(s.clothes, kSketchPaper, 0.35f));
    return k.Build(std::string("Sketch") + s.name);
}

}  // namespace

std::shared_ptr<Mesh> PortraitModels::Portrait(int sitter) {
    // The first call builds all four meshes; later calls hand out the same ones, so a change made
    // to a returned mesh would show wherever it is used.
    static const std::array<std::shared_ptr<Mesh>, kSitters> meshes{MakePortrait(0), MakePortrait(1), MakePortrait(2),
                                                                    MakePortrait(3)};
    // The extra addition handles negative numbers, since % keeps the sign: -1 gives -1, then 3,
    // the last sitter. 5 gives 1.
    return meshes[static_cast<size_t>(((sitter % kSitters) + kSitters) % kSitters)];
}

std::shared_ptr<Mesh> PortraitModels::Sketch(int sitter) {
    static const std::array<std::shared_ptr<Mesh>, kSitters> meshes{MakeSketch(0), MakeSketch(1), MakeSketch(2),
                                                                    MakeSketch(3)};
    return meshes[static_cast<size_t>(((sitter % kSitters) + kSitters) % kSitters)];
}

void PortraitModels::Register() {
    for (int i = 0; i < kSitters; ++i) {
        const std::string sitter = kSitters_[static_cast<size_t>(i)].name;
        // The index is captured by value because the builder can run after the loop has ended. No
        // mesh is built until then.
        ModelRegistry::Register("Portrait" + sitter, [i] { return Portrait(i); });
        ModelRegistry::Register("Sketch" + sitter, [i] { return Sketch(i); });
    }
}

}  // namespace ocels
