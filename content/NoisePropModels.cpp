/*
 * Builds each model by adding coloured boxes, rods and balls to a local ModelKit, whose Build
 * turns them into one named mesh. The builder functions share no state and do not depend on each
 * other. Register only hands them to the registry under their names; it builds no mesh itself.
 * Positions are the centres of the parts, so a part standing on the ground has its centre at half
 * its height.
 */
#include "content/NoisePropModels.h"

#include "content/ModelPalette.h"

#include "engine/render/ModelKit.h"
#include "engine/render/ModelRegistry.h"

#include <cmath>
#include <utility>

namespace ocels {

namespace {

using V = glm::vec3;
using namespace palette;


std::shared_ptr<Mesh> Television() {
    ModelKit k;
    k.Box({0, 0.25f, 0}, {0.62f, 0.5f, 0.45f}, kWood);
    // The cabinet's front is at z = 0.225 and the screen reaches 0.231, so it stands slightly
    // proud instead of sharing a surface with the wood. It sits left of centre to leave room for
    // the knobs at x = 0.23.
    k.Box({-0.06f, 0.27f, 0.226f}, {0.42f, 0.34f, 0.01f}, {0.18f, 0.2f, 0.2f});
    for (float y : {0.35f, 0.22f}) k.Rod({0.23f, y, 0.23f}, 0.025f, 0.02f, kBrass, {90, 0, 0}, 10);
    for (float x : {-0.2f, 0.2f}) k.Box({x, -0.0f, 0.1f}, {0.04f, 0.02f, 0.04f}, kBlack);
    // The two aerials lean apart by 30 degrees each. Their lower ends come together near x = 0 at
    // a height of about 0.49, just inside the cabinet top at 0.5.
    k.Rod({-0.08f, 0.62f, -0.05f}, 0.006f, 0.3f, kSteel, {0, 0, 30});
    k.Rod({0.08f, 0.62f, -0.05f}, 0.006f, 0.3f, kSteel, {0, 0, -30});
    return k.Build("Television");
}

std::shared_ptr<Mesh> TvStatic() {
    ModelKit k;
    // Bands of grey: the material's scrolling noise texture does the rest.
    for (int i = 0; i < 8; ++i) {
        // Odd bands are lighter than even ones, and the i % 3 term varies them further: band 0 is
        // 0.55, band 5 is 0.85 + 0.1 = 0.95.
        const float g = (i % 2 ? 0.85f : 0.55f) + 0.05f * static_cast<float>(i % 3);
        // Each band is as tall as the step between centres, so the eight join without gaps from y
        // = 0 to 0.32. At 0.4 wide the sheet stays within the 0.42 by 0.34 screen of Television.
        k.Box({0.0f, 0.02f + 0.04f * static_cast<float>(i), 0.0f}, {0.4f, 0.04f, 0.004f}, V(g));
    }
    return k.Build("TvStatic");
}

std::shared_ptr<Mesh> Car() {
    ModelKit k;
    const V paint{0.28f, 0.08f, 0.07f}, glass{0.25f, 0.32f, 0.36f};
    k.Box({0, 0.45f, 0}, {1.7f, 0.55f, 4.1f}, paint);            // the body
    k.Box({0, 0.95f, -0.2f}, {1.5f, 0.5f, 2.0f}, paint * 0.9f);   // the cabin
    k.Box({0, 0.97f, 0.81f}, {1.4f, 0.42f, 0.02f}, glass, {-25, 0, 0});
    k.Box({0, 0.97f, -1.21f}, {1.4f, 0.42f, 0.02f}, glass, {25, 0, 0});
    for (float x : {-0.76f, 0.76f}) k.Box({x, 0.98f, -0.2f}, {0.02f, 0.36f, 1.8f}, glass);
    // The wheel's centre is one radius up, so it touches the ground. Turned to lie along x, it
    // spans 0.67 to 0.89 and shows 0.04 beyond the body's side at 0.85.
    for (float x : {-0.78f, 0.78f})
        for (float z : {-1.35f, 1.35f}) k.Rod({x, 0.32f, z}, 0.32f, 0.22f, kBlack, {0, 0, 90}, 14);
    for (float x : {-0.55f, 0.55f}) {
        k.Ball({x, 0.55f, 2.05f}, 0.11f, {1.0f, 0.95f, 0.75f}, {1.0f, 1.0f, 0.3f}, 8);   // headlights
        k.Box({x, 0.55f, -2.05f}, {0.25f, 0.1f, 0.02f}, {0.8f, 0.05f, 0.05f});            // tail lights
    }
    k.Box({0, 0.3f, 2.07f}, {1.6f, 0.1f, 0.06f}, kSteel);
    k.Box({0, 0.3f, -2.07f}, {1.6f, 0.1f, 0.06f}, kSteel);
    return k.Build("Car");
}

std::shared_ptr<Mesh> CarDoor() {
    ModelKit k;
    const V paint{0.25f, 0.07f, 0.06f};
    // The centre is half the width to the side, so the door runs from x = -1 to 0 and a turn of
    // the object about y swings it on its edge.
    k.Box({-0.5f, 0.275f, 0}, {1.0f, 0.55f, 0.05f}, paint);
    k.Box({-0.5f, 0.75f, 0}, {0.9f, 0.38f, 0.02f}, {0.25f, 0.32f, 0.36f});
    k.Box({-0.85f, 0.44f, 0.035f}, {0.12f, 0.03f, 0.03f}, kSteel);
    return k.Build("CarDoor");
}

std::shared_ptr<Mesh> LightSwitch() {
    ModelKit k;
    // The plate's back is at z = 0, so the origin can be set right on a wall. The knob and the
    // lever each start slightly inside the part behind them.
    k.Box({0, 0.06f, 0.005f}, {0.08f, 0.12f, 0.01f}, {0.9f, 0.88f, 0.82f});
    k.Rod({0, 0.06f, 0.015f}, 0.018f, 0.012f, kBrass, {90, 0, 0}, 10);
    k.Box({0, 0.075f, 0.025f}, {0.012f, 0.03f, 0.01f}, kBlack);
    return k.Build("LightSwitch");
}

std::shared_ptr<Mesh> PrintedPage() {
    ModelKit k;
    k.Box({0, 0.002f, 0}, {0.21f, 0.004f, 0.297f}, kPaper);
    // Each step of i % 3 shortens a line by 0.02 and shifts it by 0.01, which keeps one edge fixed
    // at x = -0.075 while the other ends at 0.075, 0.055 or 0.035, like ragged text.
    for (int i = 0; i < 9; ++i)
        k.Box({-0.01f * static_cast<float>(i % 3), 0.0045f, 0.11f - 0.026f * static_cast<float>(i)},
              {0.15f - 0.02f * static_cast<float>(i % 3), 0.001f, 0.006f}, V(0.15f));
    return k.Build("PrintedPage");
}

std::shared_ptr<Mesh> Record() {
    ModelKit k;
    k.Rod({0, 0.004f, 0}, 0.145f, 0.008f, V(0.08f), V(0.0f), 20);
    // The layers stack exactly: disc up to 0.008, label up to 0.010, print up to 0.011.
    k.Rod({0, 0.009f, 0}, 0.05f, 0.002f, {0.7f, 0.15f, 0.12f}, V(0.0f), 14);
    k.Box({0.025f, 0.0105f, 0}, {0.03f, 0.001f, 0.008f}, kPaper);  // the label's print shows it turn
    return k.Build("Record");
}

std::shared_ptr<Mesh> ToneArm() {
    ModelKit k;
    k.Rod({0, 0.03f, 0}, 0.02f, 0.06f, kBrass, V(0.0f), 10);
    // The arm reaches from the pivot at x = 0 to -0.18, where the head sits, so turning the object
    // about y sweeps the head in an arc.
    k.Box({-0.09f, 0.06f, 0.0f}, {0.18f, 0.012f, 0.012f}, kBrass);
    k.Box({-0.18f, 0.05f, 0.0f}, {0.03f, 0.02f, 0.025f}, kBlack);
    return k.Build("ToneArm");
}

std::shared_ptr<Mesh> MusicBoxLid() {
    ModelKit k;
    // The lid lies wholly on the +z side of the origin, so a turn about x opens it at the hinge.
    // It is 0.01 wider and deeper than the body.
    k.Box({0, 0.01f, 0.08f}, {0.23f, 0.02f, 0.16f}, {0.5f, 0.2f, 0.3f});
    k.Box({0, 0.021f, 0.08f}, {0.18f, 0.004f, 0.11f}, kBrass);
    return k.Build("MusicBoxLid");
}

std::shared_ptr<Mesh> MusicBoxBody() {
    ModelKit k;
    k.Box({0, 0.0575f, 0}, {0.22f, 0.115f, 0.15f}, {0.5f, 0.2f, 0.3f});
    k.Box({0, 0.112f, 0}, {0.2f, 0.006f, 0.13f}, {0.3f, 0.08f, 0.12f});  // the velvet inside
    // The shaft runs from x = 0.105, just inside the body's side at 0.11, to 0.155, where the
    // crank is centred.
    k.Rod({0.13f, 0.06f, 0}, 0.006f, 0.05f, kBrass, {0, 0, 90});
    k.Box({0.155f, 0.075f, 0}, {0.01f, 0.04f, 0.01f}, kBrass);          // the crank
    return k.Build("MusicBoxBody");
}

std::shared_ptr<Mesh> MusicBoxDancer() {
    ModelKit k;
    k.Rod({0, 0.005f, 0}, 0.02f, 0.01f, kBrass, V(0.0f), 10);
    k.Ball({0, 0.04f, 0}, 0.022f, {0.95f, 0.85f, 0.9f}, {1.0f, 1.4f, 1.0f}, 8);
    k.Ball({0, 0.075f, 0}, 0.012f, {0.9f, 0.8f, 0.72f}, V(1.0f), 8);
    k.Box({0, 0.05f, 0}, {0.07f, 0.006f, 0.01f}, {0.95f, 0.85f, 0.9f});
    return k.Build("MusicBoxDancer");
}

std::shared_ptr<Mesh> Sparks() {
    ModelKit k;
    const V hot{1.0f, 0.85f, 0.4f};
    for (int i = 0; i < 10; ++i) {
        // Ten sparks at 36 degree steps make a full ring. The same angle, negated, turns each box
        // about y so that its long side points away from the centre.
        const float a = glm::radians(36.0f * static_cast<float>(i));
        k.Box({0.08f * std::cos(a), 0.01f + 0.02f * static_cast<float>(i % 3), 0.08f * std::sin(a)}, {0.05f, 0.006f, 0.006f},
              hot, {0, -36.0f * static_cast<float>(i), 30});
    }
    return k.Build("Sparks");
}

}  // namespace

void NoisePropModels::Register() {
    const std::pair<const char*, ModelRegistry::Builder> models[] = {
        {"Television", Television}, {"TvStatic", TvStatic},     {"Car", Car},
        {"CarDoor", CarDoor},       {"LightSwitch", LightSwitch}, {"PrintedPage", PrintedPage},
        {"Record", Record},         {"ToneArm", ToneArm},       {"MusicBoxBody", MusicBoxBody},
        {"MusicBoxLid", MusicBoxLid}, {"MusicBoxDancer", MusicBoxDancer}, {"Sparks", Sparks},
    };
    // These names are the keys for the registry and match the ones given to Build, so rename both
    // together.
    for (const auto& [name, build] : models) ModelRegistry::Register(name, build);
}

}  // namespace ocels
