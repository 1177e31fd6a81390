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
#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ocels {

class PropModels {
public:
    // The shared model of that name, built on first use; null for an unknown name.
    static std::shared_ptr<Mesh> Get(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
};

}  // namespace ocels
