/*
 * Builds low-poly meshes from coloured boxes, balls and rods and makes them available by name. A
 * builder starts a fresh ModelKit, adds parts at positions in metres and ends with Build, which
 * yields the mesh; parts are sunk into one another or stand a few millimetres apart instead of
 * being cut to fit. Builders() maps a name to its function and Register() passes the pairs to
 * ModelRegistry, so registering builds no mesh by itself. The builders share colour constants but
 * no changing state. Code that asks for one of these models by name has to run after Register().
 */
#include "content/PropModels.h"

#include "content/ModelPalette.h"

#include "engine/render/ModelKit.h"
#include "engine/render/ModelRegistry.h"

#include <cmath>
#include <functional>
#include <map>

namespace ocels {

namespace {

using V = glm::vec3;
using namespace palette;

// The palette of an old house.
const V kBurlap{0.58f, 0.44f, 0.27f};
// Used for the money bag's tie and the suitcase straps. The bone, fabric and flame colours below
// are shared by two models as well, so a change there shows in both.
const V kRope{0.42f, 0.31f, 0.18f};
const V kBone{0.88f, 0.84f, 0.72f};
const V kRed{0.55f, 0.06f, 0.05f};
const V kFabric{0.35f, 0.10f, 0.12f};
const V kFlame{1.0f, 0.78f, 0.35f};

// The body is squashed to 0.88 of its height, 0.17 * 0.88 = 0.15, so centred at y = 0.15 it just
// touches the floor. A change of radius or squash has to move the centre too, or the sack sinks or
// floats.
std::shared_ptr<Mesh> MoneyBag() {
    ModelKit k;
    // A sack: a fat body narrowing to a tied neck, the cloth gathered above the rope.
    k.Ball({0, 0.15f, 0}, 0.17f, kBurlap, {1.05f, 0.88f, 0.95f}, 12);
    k.Ball({0, 0.27f, 0}, 0.12f, kBurlap * 0.95f, {1.0f, 0.7f, 1.0f}, 10);
    k.Rod({0, 0.335f, 0}, 0.05f, 0.04f, kRope, V(0.0f), 10);
    // Six puffs of cloth ring the neck at 60 degree steps. Stretched by 1.3 they reach down to
    // about y = 0.335, inside the rope's 0.315 to 0.355, so no gap opens above the knot.
    for (int i = 0; i < 6; ++i) {
        float a = glm::radians(float(i) * 60.0f);
        k.Ball({0.045f * std::cos(a), 0.38f, 0.045f * std::sin(a)}, 0.035f, kBurlap * 1.05f, {1.0f, 1.3f, 1.0f}, 6);
    }
    // A dollar sign on a pale patch in front, so the sack reads as money from afar.
    const V ink{0.16f, 0.24f, 0.12f};
    // Patch, strokes and long bar step forward in z: their front faces lie at 0.163, 0.168 and
    // 0.170. The sack's bulge reaches 0.1615, so the patch clears it, and the ink stays off the
    // patch's plane, where two colours would flicker.
    k.Box({0, 0.16f, 0.158f}, {0.13f, 0.15f, 0.01f}, {0.82f, 0.76f, 0.55f});
    for (float y : {0.2f, 0.16f, 0.12f}) k.Box({0, y, 0.165f}, {0.07f, 0.014f, 0.006f}, ink);
    k.Box({-0.028f, 0.18f, 0.165f}, {0.014f, 0.04f, 0.006f}, ink);
    k.Box({0.028f, 0.14f, 0.165f}, {0.014f, 0.04f, 0.006f}, ink);
    k.Box({0, 0.16f, 0.167f}, {0.008f, 0.13f, 0.006f}, ink);
    // Coins 0.012 thick rise by their own thickness, to y = 0.006, 0.018 and 0.030, so they rest
    // on one another while shifting 0.04 sideways.
    for (int i = 0; i < 3; ++i)
        k.Rod({0.17f + 0.04f * float(i), 0.006f + 0.012f * float(i), 0.10f}, 0.035f, 0.012f, kBrass);
    return k.Build("MoneyBag");
}

std::shared_ptr<Mesh> Potion() {
    ModelKit k;
    // The glass is white so the material's colour (red or green) fills it.
    k.Ball({0, 0.11f, 0}, 0.10f, kWhite, {1.0f, 1.05f, 1.0f}, 12);
    k.Rod({0, 0.24f, 0}, 0.032f, 0.08f, kWhite);
    // The cork starts at y = 0.275 and the neck ends at 0.28; the 5 mm overlap hides the seam.
    k.Rod({0, 0.295f, 0}, 0.036f, 0.04f, {0.5f, 0.36f, 0.22f});
    k.Box({0, 0.12f, 0.095f}, {0.08f, 0.06f, 0.01f}, kPaper);
    return k.Build("Potion");
}

std::shared_ptr<Mesh> Ocel() {
    ModelKit k;
    // An eye: white ball, a coloured iris and a black pupil looking along +z.
    k.Ball({0, 0.12f, 0}, 0.12f, {0.95f, 0.92f, 0.88f}, V(1.0f), 14);
    // Turned 90 degrees about x, the rod's axis points along z and it becomes a disc facing
    // forward. Its front is at 0.12, level with the ball's foremost point; the pupil's front at
    // 0.124 keeps it from vanishing into the iris.
    k.Rod({0, 0.12f, 0.105f}, 0.06f, 0.03f, {0.12f, 0.55f, 0.25f}, {90, 0, 0}, 12);
    k.Rod({0, 0.12f, 0.118f}, 0.028f, 0.012f, kBlack, {90, 0, 0}, 10);
    // Red veins.
    k.Box({0.07f, 0.16f, 0.07f}, {0.05f, 0.006f, 0.006f}, kRed, {0, -40, 25});
    k.Box({-0.07f, 0.09f, 0.075f}, {0.05f, 0.006f, 0.006f}, kRed, {0, 40, -20});
    return k.Build("Ocel");
}

std::shared_ptr<Mesh> Key() {
    ModelKit k;
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * 45.0f;
        float r = glm::radians(a);
        // Sine and cosine need radians while the rotation takes degrees, hence both r and a. The
        // yaw is negated because a positive turn about y carries +x towards -z, while the ring's
        // angle runs from +x towards +z.
        k.Box({0.035f * std::cos(r), 0.01f, -0.08f + 0.035f * std::sin(r)}, {0.024f, 0.012f, 0.012f}, kBrass, {0, -a, 0});
    }
    // The shaft runs from z = -0.055, inside the ring, to 0.095. The two teeth start 1.5 mm inside
    // its side, so they look joined to it.
    k.Box({0, 0.01f, 0.02f}, {0.014f, 0.012f, 0.15f}, kBrass);
    k.Box({0.018f, 0.01f, 0.08f}, {0.025f, 0.012f, 0.014f}, kBrass);
    k.Box({0.018f, 0.01f, 0.055f}, {0.025f, 0.012f, 0.012f}, kBrass);
    return k.Build("Key");
}

// The leaf is centred at x = 0.5 to put its hinge edge on the origin: turning the object about y
// then swings the door instead of spinning it about its middle.
std::shared_ptr<Mesh> Door() {
    ModelKit k;
    k.Box({0.5f, 1.05f, 0}, {1.0f, 2.1f, 0.05f}, kWood);
    // Four sunken panels on each side and a brass knob on both sides.
    for (float side : {1.0f, -1.0f}) {
        // The panels are centred just past the leaf's face at 0.025, so 6 mm of them shows. The
        // rows end at y = 0.9 and start again at 1.1, which leaves room for the knob at 1.0.
        for (float y : {0.55f, 1.45f})
            for (float x : {0.28f, 0.72f}) k.Box({x, y, side * 0.027f}, {0.32f, 0.7f, 0.008f}, kDarkWood);
        k.Ball({0.88f, 1.0f, side * 0.05f}, 0.03f, kBrass, V(1.0f), 8);
    }
    return k.Build("Door");
}

std::shared_ptr<Mesh> Drawer() {
    ModelKit k;
    k.Box({0, 0.09f, 0}, {0.5f, 0.18f, 0.45f}, kWood);
    // The front is 1 cm larger than the box on its four edges, so its lower edge reaches y =
    // -0.01.
    k.Box({0, 0.09f, 0.226f}, {0.52f, 0.2f, 0.02f}, kPaleWood);
    k.Box({0, 0.09f, 0.245f}, {0.12f, 0.025f, 0.025f}, kBrass);
    return k.Build("Drawer");
}

// The common shape of the cupboard and the wardrobe. h is the body's height and the lid adds 0.06,
// so the cupboard with h = 1.0 is 1.06 tall. doors must be at least 1 because it divides the
// width, and the inner panels need strips wider than 0.15 and a body taller than 0.35 to keep a
// positive size.
std::shared_ptr<Mesh> Cabinet(const char* name, float w, float h, float d, int doors) {
    ModelKit k;
    k.Box({0, h * 0.5f, 0}, {w, h, d}, kDarkWood);
    k.Box({0, h + 0.03f, 0}, {w + 0.06f, 0.06f, d + 0.06f}, kWood);
    float dw = w / float(doors);
    for (int i = 0; i < doors; ++i) {
        // Cuts the front into equal strips and takes the middle of one. For the cupboard, w = 0.9
        // with 2 doors, dw is 0.45 and x is -0.225, then 0.225; doors 0.42 wide leave a 3 cm slit.
        float x = -w * 0.5f + dw * (float(i) + 0.5f);
        k.Box({x, h * 0.52f, d * 0.5f + 0.01f}, {dw - 0.03f, h - 0.12f, 0.02f}, kWood);
        k.Box({x, h * 0.52f, d * 0.5f + 0.022f}, {dw - 0.15f, h - 0.35f, 0.01f}, kDarkWood);
        // Even doors get the knob at their +x edge and odd ones at their -x edge, so a pair has
        // its knobs side by side at the slit: -0.225 + 0.165 = -0.06 and 0.225 - 0.165 = 0.06.
        float hx = x + (i % 2 == 0 ? 1.0f : -1.0f) * (dw * 0.5f - 0.06f);
        k.Ball({hx, h * 0.5f, d * 0.5f + 0.04f}, 0.02f, kBrass, V(1.0f), 6);
    }
    return k.Build(name);
}

std::shared_ptr<Mesh> Suitcase() {
    ModelKit k;
    k.Box({0, 0.3f, 0}, {0.5f, 0.6f, 0.18f}, {0.36f, 0.22f, 0.13f});
    // The straps are 2 cm taller and 1 cm deeper than the case, so they stand proud of it instead
    // of sharing its faces.
    for (float x : {-0.2f, 0.2f}) k.Box({x, 0.3f, 0}, {0.02f, 0.62f, 0.19f}, kRope);
    k.Box({0, 0.64f, 0}, {0.16f, 0.03f, 0.03f}, kBlack);
    return k.Build("Suitcase");
}

std::shared_ptr<Mesh> Safe() {
    ModelKit k;
    k.Box({0, 0.35f, 0}, {0.6f, 0.7f, 0.55f}, {0.18f, 0.22f, 0.2f});
    k.Box({0, 0.36f, 0.28f}, {0.5f, 0.58f, 0.02f}, {0.24f, 0.28f, 0.26f});
    k.Rod({0.05f, 0.4f, 0.3f}, 0.07f, 0.03f, kSteel, {90, 0, 0}, 14);
    k.Box({-0.16f, 0.36f, 0.3f}, {0.04f, 0.18f, 0.04f}, kSteel);
    return k.Build("Safe");
}

std::shared_ptr<Mesh> Table() {
    ModelKit k;
    // The upper surface lies at 0.76 + 0.025 = 0.785. The showcase scene puts its candle, sack and
    // potion at that height, so changing this line leaves them floating or sunk.
    k.Box({0, 0.76f, 0}, {1.4f, 0.05f, 0.8f}, kWood);
    for (float x : {-0.62f, 0.62f})
        for (float z : {-0.32f, 0.32f}) k.Box({x, 0.37f, z}, {0.07f, 0.74f, 0.07f}, kDarkWood);
    return k.Build("Table");
}

std::shared_ptr<Mesh> Chair() {
    ModelKit k;
    k.Box({0, 0.46f, 0}, {0.45f, 0.05f, 0.45f}, kWood);
    k.Box({0, 0.48f, 0}, {0.4f, 0.03f, 0.4f}, kFabric);
    for (float x : {-0.19f, 0.19f})
        for (float z : {-0.19f, 0.19f}) k.Box({x, 0.22f, z}, {0.04f, 0.45f, 0.04f}, kDarkWood);
    // The back rises behind the seat (at -z: the seat faces +z).
    for (float x : {-0.19f, 0.19f}) k.Box({x, 0.75f, -0.2f}, {0.04f, 0.55f, 0.04f}, kDarkWood);
    k.Box({0, 0.92f, -0.2f}, {0.42f, 0.12f, 0.03f}, kWood);
    return k.Build("Chair");
}

std::shared_ptr<Mesh> Bed() {
    ModelKit k;
    k.Box({0, 0.25f, 0}, {1.4f, 0.3f, 2.0f}, kDarkWood);
    // The layers are sunk into one another: mattress up to y = 0.53, blanket to 0.55, pillow to
    // 0.62. The blanket is 2 cm wider than the mattress so that it covers the sides, and it stops
    // at z = -0.25, short of the pillow.
    k.Box({0, 0.45f, 0.05f}, {1.3f, 0.16f, 1.85f}, {0.82f, 0.80f, 0.74f});
    k.Box({0, 0.5f, 0.35f}, {1.32f, 0.1f, 1.2f}, kFabric);
    k.Box({0, 0.57f, -0.7f}, {0.9f, 0.1f, 0.35f}, kWhite);
    k.Box({0, 0.7f, -1.0f}, {1.45f, 1.4f, 0.08f}, kWood);
    return k.Build("Bed");
}

std::shared_ptr<Mesh> Bookshelf() {
    ModelKit k;
    k.Box({0, 1.0f, -0.15f}, {1.0f, 2.0f, 0.04f}, kDarkWood);
    for (float x : {-0.49f, 0.49f}) k.Box({x, 1.0f, 0}, {0.03f, 2.0f, 0.34f}, kDarkWood);
    const V spines[] = {{0.45f, 0.1f, 0.1f}, {0.1f, 0.25f, 0.15f}, {0.15f, 0.15f, 0.35f}, {0.5f, 0.4f, 0.2f},
                        {0.25f, 0.1f, 0.25f}};
    for (int s = 0; s < 5; ++s) {
        float y = 0.03f + 0.45f * float(s);
        k.Box({0, y, 0}, {0.96f, 0.03f, 0.32f}, kWood);
        // The fifth board is the top of the case, so the loop ends before books are put on it.
        if (s == 4) break;
        for (int b = 0; b < 9; ++b) {
            // A formula scatters the heights, so the model comes out the same each time. The
            // remainder is 0 to 3 (b = 1, s = 0 gives 7 % 4 = 3), hence 0.26 to 0.41. The space
            // between boards is 0.45 - 0.03 = 0.42; taller books would pierce the shelf above.
            float h = 0.26f + 0.05f * float((b * 7 + s * 3) % 4);
            k.Box({-0.42f + 0.1f * float(b), y + 0.015f + h * 0.5f, 0.0f}, {0.08f, h, 0.24f}, spines[(b + s) % 5]);
        }
    }
    return k.Build("Bookshelf");
}

std::shared_ptr<Mesh> Candle() {
    ModelKit k;
    k.Rod({0, 0.01f, 0}, 0.06f, 0.02f, kBrass, V(0.0f), 10);
    // Plate, wax and flame are stacked end to end: 0 to 0.02, 0.02 to 0.18 and 0.18 to 0.23. A
    // longer candle has to move its own centre and the flame.
    k.Rod({0, 0.1f, 0}, 0.025f, 0.16f, {0.92f, 0.88f, 0.78f}, V(0.0f), 8);
    k.Ball({0, 0.205f, 0}, 0.014f, kFlame, {1.0f, 1.8f, 1.0f}, 6);
    return k.Build("Candle");
}

std::shared_ptr<Mesh> Lamp() {
    ModelKit k;
    k.Rod({0, 0.02f, 0}, 0.12f, 0.04f, kIron, V(0.0f), 12);
    k.Rod({0, 0.5f, 0}, 0.015f, 0.95f, kIron);
    k.Rod({0, 1.05f, 0}, 0.2f, 0.25f, {0.78f, 0.66f, 0.45f}, V(0.0f), 10);
    return k.Build("Lamp");
}

std::shared_ptr<Mesh> Piano() {
    ModelKit k;
    k.Box({0, 0.65f, -0.1f}, {1.5f, 1.3f, 0.5f}, kBlack);
    k.Box({0, 0.72f, 0.22f}, {1.4f, 0.06f, 0.2f}, kBlack);
    k.Box({0, 0.76f, 0.24f}, {1.3f, 0.02f, 0.14f}, kWhite);
    // The black keys are evenly spaced, from x = -0.62 to 0.604. They rest on the white strip's
    // upper face at 0.77 and cover its rear half.
    for (int i = 0; i < 18; ++i) k.Box({-0.62f + 0.072f * float(i), 0.78f, 0.2f}, {0.03f, 0.02f, 0.08f}, kBlack);
    for (float x : {-0.65f, 0.65f}) k.Box({x, 0.35f, 0.25f}, {0.06f, 0.7f, 0.06f}, kBlack);
    return k.Build("Piano");
}

std::shared_ptr<Mesh> Globe() {
    ModelKit k;
    k.Rod({0, 0.02f, 0}, 0.12f, 0.04f, kWood, V(0.0f), 10);
    k.Rod({0, 0.18f, 0}, 0.015f, 0.3f, kBrass);
    k.Ball({0, 0.45f, 0}, 0.18f, {0.2f, 0.38f, 0.55f}, V(1.0f), 14);
    // The land masses are flattened balls buried in the sphere; what shows is the part past its
    // 0.18 radius. Moved towards the centre, the land shrinks and then vanishes.
    k.Ball({0.08f, 0.5f, 0.1f}, 0.1f, {0.45f, 0.5f, 0.25f}, {1.0f, 0.7f, 0.6f}, 8);
    k.Ball({-0.1f, 0.4f, -0.06f}, 0.1f, {0.45f, 0.5f, 0.25f}, {0.7f, 1.0f, 0.8f}, 8);
    return k.Build("Globe");
}

std::shared_ptr<Mesh> Portrait() {
    ModelKit k;
    // Hung on a wall: the canvas faces +z, its back at z = 0, the frame centred at y = 0.5.
    k.Box({0, 0.5f, 0.02f}, {0.7f, 0.9f, 0.04f}, kBrass);
    k.Box({0, 0.5f, 0.041f}, {0.58f, 0.78f, 0.01f}, {0.2f, 0.16f, 0.12f});
    k.Ball({0, 0.58f, 0.05f}, 0.12f, {0.75f, 0.66f, 0.55f}, {1.0f, 1.25f, 0.2f}, 10);
    k.Box({0, 0.3f, 0.047f}, {0.4f, 0.25f, 0.004f}, {0.12f, 0.1f, 0.1f});
    // The flattened face reaches z = 0.074 at its middle, and the eyes span 0.073 to 0.077. A
    // rounder face would cover them.
    k.Box({-0.04f, 0.6f, 0.075f}, {0.02f, 0.015f, 0.004f}, kBlack);
    k.Box({0.04f, 0.6f, 0.075f}, {0.02f, 0.015f, 0.004f}, kBlack);
    return k.Build("Portrait");
}

std::shared_ptr<Mesh> Telephone() {
    ModelKit k;
    k.Box({0, 0.05f, 0}, {0.22f, 0.1f, 0.2f}, kBlack);
    k.Rod({0, 0.101f, 0.03f}, 0.06f, 0.01f, kSteel, V(0.0f), 12);
    // The bar hovers 1 cm above the body; the taller end pieces reach down to the body's top at y
    // = 0.1 and appear to carry it.
    k.Box({0, 0.13f, -0.02f}, {0.26f, 0.04f, 0.05f}, kBlack);
    k.Box({-0.12f, 0.13f, -0.02f}, {0.05f, 0.06f, 0.07f}, kBlack);
    k.Box({0.12f, 0.13f, -0.02f}, {0.05f, 0.06f, 0.07f}, kBlack);
    return k.Build("Telephone");
}

std::shared_ptr<Mesh> Gramophone() {
    ModelKit k;
    k.Box({0, 0.08f, 0}, {0.35f, 0.16f, 0.35f}, kWood);
    k.Rod({0, 0.165f, 0}, 0.15f, 0.01f, kBlack, V(0.0f), 16);
    k.Rod({0.12f, 0.3f, -0.1f}, 0.012f, 0.3f, kBrass, {0, 0, -20});
    // The horn: widening rings towards +z and up.
    for (int i = 0; i < 5; ++i) {
        float t = float(i) / 4.0f;
        // Squaring t makes the horn flare late: the radii are 0.03, 0.038, 0.063, 0.103 and 0.16.
        // The 70 degree tilt points the rings mostly along +z and a little up, as their centres
        // climb.
        k.Rod({0.05f, 0.45f + 0.05f * t, -0.05f + 0.2f * t}, 0.03f + 0.13f * t * t, 0.05f, kBrass, {70, 0, 0}, 12);
    }
    return k.Build("Gramophone");
}

std::shared_ptr<Mesh> Printer() {
    ModelKit k;
    k.Box({0, 0.1f, 0}, {0.45f, 0.2f, 0.38f}, {0.82f, 0.82f, 0.8f});
    k.Box({0, 0.21f, -0.08f}, {0.38f, 0.04f, 0.2f}, {0.2f, 0.2f, 0.22f});
    k.Box({0, 0.25f, -0.15f}, {0.22f, 0.12f, 0.01f}, kPaper, {-20, 0, 0});
    k.Box({0, 0.05f, 0.2f}, {0.25f, 0.01f, 0.12f}, kPaper);
    k.Box({0.16f, 0.205f, 0.12f}, {0.03f, 0.01f, 0.03f}, {0.1f, 0.8f, 0.2f});
    return k.Build("Printer");
}

std::shared_ptr<Mesh> MusicBox() {
    ModelKit k;
    k.Box({0, 0.06f, 0}, {0.22f, 0.12f, 0.15f}, {0.5f, 0.2f, 0.3f});
    k.Box({0, 0.125f, 0}, {0.23f, 0.02f, 0.16f}, kBrass);
    k.Rod({0.13f, 0.06f, 0}, 0.006f, 0.05f, kBrass, {0, 0, 90});
    k.Ball({0, 0.17f, 0}, 0.035f, {0.9f, 0.85f, 0.85f}, {0.8f, 1.4f, 0.8f}, 8);
    return k.Build("MusicBox");
}

std::shared_ptr<Mesh> Freezer() {
    ModelKit k;
    k.Box({0, 0.45f, 0}, {1.2f, 0.9f, 0.7f}, {0.88f, 0.9f, 0.92f});
    k.Box({0, 0.91f, 0}, {1.22f, 0.04f, 0.72f}, {0.78f, 0.8f, 0.83f});
    k.Box({0, 0.85f, 0.36f}, {0.3f, 0.04f, 0.03f}, kIron);
    return k.Build("Freezer");
}

std::shared_ptr<Mesh> Bathtub() {
    ModelKit k;
    k.Box({0, 0.06f, 0}, {0.7f, 0.12f, 1.6f}, kWhite);
    // Separate walls instead of one block leave the tub open, so the sheet at y = 0.3 can be seen.
    // Its 0.6 by 1.5 is just the space between the walls' inner faces, so a change to a wall
    // changes it too.
    for (float x : {-0.33f, 0.33f}) k.Box({x, 0.35f, 0}, {0.06f, 0.5f, 1.6f}, kWhite);
    for (float z : {-0.78f, 0.78f}) k.Box({0, 0.35f, z}, {0.7f, 0.5f, 0.06f}, kWhite);
    k.Box({0, 0.3f, 0}, {0.6f, 0.02f, 1.5f}, {0.35f, 0.42f, 0.3f});
    for (float x : {-0.3f, 0.3f})
        for (float z : {-0.7f, 0.7f}) k.Ball({x, 0.05f, z}, 0.05f, kBrass, V(1.0f), 6);
    return k.Build("Bathtub");
}

std::shared_ptr<Mesh> Meat() {
    ModelKit k;
    k.Ball({0, 0.05f, 0}, 0.14f, {0.62f, 0.12f, 0.12f}, {1.0f, 0.4f, 0.75f}, 10);
    k.Ball({0.02f, 0.07f, 0.02f}, 0.08f, {0.85f, 0.7f, 0.65f}, {1.0f, 0.35f, 0.6f}, 8);
    k.Rod({0.17f, 0.05f, 0}, 0.02f, 0.16f, kBone, {0, 0, 90});
    k.Ball({0.26f, 0.05f, 0}, 0.03f, kBone, V(1.0f), 6);
    return k.Build("Meat");
}

std::shared_ptr<Mesh> Pumpkin() {
    ModelKit k;
    const V orange{0.85f, 0.42f, 0.07f};
    for (int i = 0; i < 6; ++i) {
        float a = glm::radians(float(i) * 60.0f);
        // Overlapping lobes make the ribs. Two of them sit at x = -0.03 and 0.03 in front and
        // reach z = 0.17, so the face parts, starting at 0.18, lie just ahead of them.
        k.Ball({0.06f * std::cos(a), 0.15f, 0.06f * std::sin(a)}, 0.15f, orange, {0.8f, 0.9f, 0.8f}, 10);
    }
    k.Rod({0, 0.31f, 0}, 0.02f, 0.06f, {0.3f, 0.35f, 0.1f});
    // The carved face, glowing from inside.
    k.Box({-0.07f, 0.2f, 0.19f}, {0.05f, 0.04f, 0.02f}, kFlame, {0, 0, 20});
    k.Box({0.07f, 0.2f, 0.19f}, {0.05f, 0.04f, 0.02f}, kFlame, {0, 0, -20});
    k.Box({0, 0.11f, 0.19f}, {0.14f, 0.03f, 0.02f}, kFlame);
    return k.Build("Pumpkin");
}

// A rat crouched over its meal, nose along +z.
std::shared_ptr<Mesh> Rat() {
    ModelKit k;
    const V fur{0.22f, 0.19f, 0.17f}, pink{0.75f, 0.5f, 0.5f};
    k.Ball({0, 0.05f, 0}, 0.06f, fur, {0.9f, 0.8f, 1.6f}, 8);
    k.Ball({0, 0.05f, 0.1f}, 0.035f, fur, {0.9f, 0.85f, 1.4f}, 8);
    for (float s : {-1.0f, 1.0f}) k.Ball({s * 0.022f, 0.085f, 0.09f}, 0.014f, pink, {1.0f, 1.0f, 0.4f}, 6);
    // 80 degrees instead of 90 makes the tail slope, from y = 0.039 at the body to 0.011 at its
    // tip.
    k.Rod({0, 0.025f, -0.17f}, 0.006f, 0.16f, pink, {80, 0, 0}, 5);
    return k.Build("Rat");
}

// A dark oval in a ring of faint violet light, standing on its lower edge.
std::shared_ptr<Mesh> Portal() {
    ModelKit k;
    k.Ball({0, 1.1f, 0}, 0.55f, {0.02f, 0.0f, 0.04f}, {1.0f, 1.9f, 0.08f}, 16);
    for (int i = 0; i < 16; ++i) {
        float a = glm::radians(float(i) * 22.5f);
        // Sine for x and cosine for y start the ring at the top, and 16 steps of 22.5 degrees
        // close it. Equal angles on a tall ellipse put the beads closer together at top and bottom
        // than at the sides.
        k.Ball({0.58f * std::sin(a), 1.1f + 1.05f * std::cos(a), 0}, 0.06f, {0.45f, 0.2f, 0.75f}, V(1.0f), 6);
    }
    return k.Build("Portal");
}

std::shared_ptr<Mesh> PaperNote() {
    ModelKit k;
    k.Box({0, 0.001f, 0}, {0.21f, 0.002f, 0.29f}, kPaper, {0, 8, 0});
    // The lines rest on the sheet's upper face at 0.002 and repeat its 8 degree turn; without it
    // they would run askew on the paper.
    for (int i = 0; i < 6; ++i) k.Box({-0.01f, 0.0025f, -0.1f + 0.035f * float(i)}, {0.15f, 0.001f, 0.006f}, {0.3f, 0.25f, 0.25f}, {0, 8, 0});
    return k.Build("Note");
}

std::shared_ptr<Mesh> Skull() {
    ModelKit k;
    k.Ball({0, 0.11f, -0.01f}, 0.1f, kBone, {0.9f, 1.0f, 1.1f}, 12);
    k.Box({0, 0.04f, 0.04f}, {0.11f, 0.06f, 0.08f}, kBone);
    // The sockets are black balls that stick out of the bone; they read as holes by colour alone.
    k.Ball({-0.035f, 0.11f, 0.085f}, 0.025f, kBlack, V(1.0f), 6);
    k.Ball({0.035f, 0.11f, 0.085f}, 0.025f, kBlack, V(1.0f), 6);
    k.Box({0, 0.07f, 0.09f}, {0.015f, 0.025f, 0.01f}, kBlack);
    return k.Build("Skull");
}

std::shared_ptr<Mesh> Crate() {
    ModelKit k;
    k.Box({0, 0.3f, 0}, {0.6f, 0.6f, 0.6f}, kPaleWood);
    for (float y : {0.04f, 0.56f})
        for (float z : {-0.3f, 0.3f}) k.Box({0, y, z}, {0.62f, 0.08f, 0.02f}, kWood);
    return k.Build("Crate");
}

std::shared_ptr<Mesh> Barrel() {
    ModelKit k;
    k.Rod({0, 0.45f, 0}, 0.3f, 0.9f, kWood, V(0.0f), 12);
    // A wider drum from y = 0.2 to 0.7 fakes the bulge. The hoops lie outside that span and their
    // radius of 0.315 is between the drums' 0.30 and 0.33, so moved into the bulge they would
    // disappear.
    k.Rod({0, 0.45f, 0}, 0.33f, 0.5f, kWood, V(0.0f), 12);
    for (float y : {0.12f, 0.78f}) k.Rod({0, y, 0}, 0.315f, 0.05f, kIron, V(0.0f), 12);
    return k.Build("Barrel");
}

std::shared_ptr<Mesh> Clock() {
    ModelKit k;
    k.Box({0, 1.0f, 0}, {0.5f, 2.0f, 0.3f}, kDarkWood);
    k.Rod({0, 1.6f, 0.16f}, 0.18f, 0.02f, kPaper, {90, 0, 0}, 16);
    k.Box({0, 1.65f, 0.175f}, {0.015f, 0.12f, 0.005f}, kBlack);
    k.Box({0.04f, 1.6f, 0.175f}, {0.09f, 0.012f, 0.005f}, kBlack);
    k.Rod({0, 0.8f, 0.16f}, 0.07f, 0.01f, kBrass, {90, 0, 0}, 12);
    return k.Build("Clock");
}

std::shared_ptr<Mesh> Exit() {
    ModelKit k;
    // A double front door under a green sign.
    for (float x : {-0.55f, 0.55f}) {
        // Leaves 1.08 wide around x = -0.55 and 0.55 leave a 2 cm slit in the middle, with the
        // knobs 0.1 to either side of it.
        k.Box({x, 1.15f, 0}, {1.08f, 2.3f, 0.08f}, kDarkWood);
        k.Box({x, 1.5f, 0.045f}, {0.8f, 1.0f, 0.01f}, kWood);
        k.Ball({x > 0 ? 0.1f : -0.1f, 1.1f, 0.08f}, 0.035f, kBrass, V(1.0f), 8);
    }
    k.Box({0, 2.55f, 0.05f}, {0.7f, 0.22f, 0.05f}, {0.1f, 0.7f, 0.25f});
    return k.Build("Exit");
}

// The table is a static inside the function: it is made on the first call and the same map is
// returned afterwards. It holds functions, not meshes. Keys must be unique, since a map keeps one
// entry per key, and should equal the name given to Build so that mesh and registry agree. The
// cupboard and wardrobe need lambdas because Cabinet takes arguments and the stored functions take
// none.
const std::map<std::string, std::function<std::shared_ptr<Mesh>()>, std::less<>>& Builders() {
    static const std::map<std::string, std::function<std::shared_ptr<Mesh>()>, std::less<>> b = {
        {"MoneyBag", MoneyBag},
        {"Potion", Potion},
        {"Ocel", Ocel},
        {"Key", Key},
        {"Door", Door},
        {"Drawer", Drawer},
        {"Cupboard", [] { return Cabinet("Cupboard", 0.9f, 1.0f, 0.45f, 2); }},
        {"Wardrobe", [] { return Cabinet("Wardrobe", 1.2f, 2.0f, 0.6f, 2); }},
        {"Suitcase", Suitcase},
        {"Safe", Safe},
        {"Table", Table},
        {"Chair", Chair},
        {"Bed", Bed},
        {"Bookshelf", Bookshelf},
        {"Candle", Candle},
        {"Lamp", Lamp},
        {"Piano", Piano},
        {"Globe", Globe},
        {"Portrait", Portrait},
        {"Telephone", Telephone},
        {"Gramophone", Gramophone},
        {"Printer", Printer},
        {"MusicBox", MusicBox},
        {"Freezer", Freezer},
        {"Bathtub", Bathtub},
        {"Meat", Meat},
        {"Pumpkin", Pumpkin},
        {"Portal", Portal},
        {"Rat", Rat},
        {"Note", PaperNote},
        {"Skull", Skull},
        {"Crate", Crate},
        {"Barrel", Barrel},
        {"Clock", Clock},
        {"Exit", Exit},
    };
    return b;
}

}  // namespace

// A new model needs a builder and a row in Builders(); this loop then picks it up unchanged.
void PropModels::Register() {
    for (const auto& [name, build] : Builders()) ModelRegistry::Register(name, build);
}

}  // namespace ocels
