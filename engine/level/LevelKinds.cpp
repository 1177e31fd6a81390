#include "engine/level/LevelKinds.h"

#include <map>

namespace ocels {

namespace {
std::map<std::string, LevelKinds::Builder, std::less<>>& registry() {
    static std::map<std::string, LevelKinds::Builder, std::less<>> r;
    return r;
}
std::map<std::string, LevelKinds::Check>& checks() {
    static std::map<std::string, LevelKinds::Check> c;
    return c;
}
}  // namespace

void LevelKinds::Register(const std::string& kind, Builder builder) { registry()[kind] = std::move(builder); }

void LevelKinds::Unregister(const std::string& kind) { registry().erase(kind); }

const LevelKinds::Builder* LevelKinds::Find(std::string_view kind) {
    auto it = registry().find(kind);
    return it == registry().end() ? nullptr : &it->second;
}

std::vector<std::string> LevelKinds::Kinds() {
    std::vector<std::string> out;
    for (const auto& [k, b] : registry()) out.push_back(k);
    return out;
}

void LevelKinds::RegisterCheck(const std::string& name, Check check) { checks()[name] = std::move(check); }

void LevelKinds::UnregisterCheck(const std::string& name) { checks().erase(name); }

void LevelKinds::RunChecks(const LevelData& data, std::vector<LevelError>& errors) {
    for (const auto& [name, check] : checks()) check(data, errors);
}

void LevelKinds::Clear() {
    registry().clear();
    checks().clear();
}

}  // namespace ocels
