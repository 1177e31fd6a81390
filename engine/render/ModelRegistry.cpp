#include "engine/render/ModelRegistry.h"

#include "engine/render/Mesh.h"

#include <map>

namespace ocels {

namespace {

struct Entry {
    ModelRegistry::Builder build;
    std::shared_ptr<Mesh> built;
};

std::map<std::string, Entry, std::less<>>& Entries() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

}  // namespace

void ModelRegistry::Register(std::string name, Builder build) { Entries()[std::move(name)] = {std::move(build), nullptr}; }

std::shared_ptr<Mesh> ModelRegistry::Get(std::string_view name) {
    auto it = Entries().find(name);
    if (it == Entries().end()) return nullptr;
    if (!it->second.built) it->second.built = it->second.build();
    return it->second.built;
}

bool ModelRegistry::Has(std::string_view name) { return Entries().count(name) > 0; }

std::vector<std::string> ModelRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, entry] : Entries()) out.push_back(name);
    return out;
}

}  // namespace ocels
