#pragma once
// Models of the noisy props and their moving parts, built from painted primitives like
// the other props: "Television" (a wooden set with a curved grey screen), "TvStatic" (the
// screen's snow, a quad just in front of it), "Car" (a small old saloon), "CarDoor" (its
// front left door, hinged at x = 0), "LightSwitch", "PrintedPage", "Record" (the disc with
// its label, to turn), "ToneArm" (pivot at the origin), "MusicBoxBody", "MusicBoxLid" (hinged at its
// back edge), "MusicBoxDancer" and "Sparks". Every model stands on y = 0 with its front
// towards +z; sizes are metres. Register() puts them in the engine's ModelRegistry.
namespace ocels {

class NoisePropModels {
public:
    static void Register();
};

}  // namespace ocels
