#pragma once
// The models a level or the game asks for by name ("model=Door" in a level file): the game's
// content registers a builder for each name at start; the mesh is built on first use and
// shared afterwards. The engine itself knows no model by name.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ocels {

class Mesh;

class ModelRegistry {
public:
    using Builder = std::function<std::shared_ptr<Mesh>()>;
    // Registering a name again replaces its builder (and forgets a mesh already built).
    static void Register(std::string name, Builder build);
    // The shared model of that name, built on first use; null for a name nobody registered.
    static std::shared_ptr<Mesh> Get(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();  // sorted
};

}  // namespace ocels
