#pragma once
// Recognisable low-poly models of the level's props and pickups, built in code with
// vertex colours: "MoneyBag", "Potion", "Ocel", "Key", "Door", "Drawer", "Cupboard",
// "Wardrobe", "Suitcase", "Safe", "Table", "Chair", "Bed", "Bookshelf", "Candle", "Lamp",
// "Piano", "Globe", "Portrait", "Telephone", "Gramophone", "Printer", "MusicBox", "Freezer",
// "Bathtub", "Meat", "Pumpkin", "Note", "Skull", "Crate", "Barrel", "Clock", "Exit".
//
// Every model stands on y = 0, centred on x and z, with its front (handles, faces, the
// opening side) towards +z, except "Door", whose hinge edge is at x = 0 and whose leaf
// runs along +x (1 m wide, 2.1 m tall). Sizes are real-world metres.
//
// Register() puts each builder in the engine's ModelRegistry, where levels and game code
// look a model up by name.
namespace ocels {

class PropModels {
public:
    static void Register();
};

}  // namespace ocels
