#include "app/runner/Dump.h"

#include "app/runner/GameBoot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "rules/GlobalState.h"

namespace ocels {

namespace {

template <class T>
nlohmann::json optionalJson(const std::optional<T>& v) {
    return v ? nlohmann::json(*v) : nlohmann::json(nullptr);
}

nlohmann::json globalStateJson() {
    using G = GlobalState;
    return {
        {"mode", ToString(G::mode)},
        {"difficulty", ToString(G::difficulty)},
        {"enemy", ToString(G::enemy)},
        {"level", ToString(G::level)},
        {"level2", ToString(G::level2)},
        {"mkmkmkmkm", ToString(G::mkmkmkmkm)},
        {"chchchc", ToString(G::chchchc)},
        {"collectedBags", G::collectedBags},
        {"collectedOcels", G::collectedOcels},
        {"coinMultiplier", G::coinMultiplier},
        {"gameTime", G::gameTime},
        {"gameWon", G::gameWon},
        {"ocelUsed", G::ocelUsed},
        {"wasChased", G::wasChased},
        {"quitToMenu", G::quitToMenu},
        {"inLevel", G::inLevel},
        {"goToStore", G::goToStore},
        {"playingFirstTime", G::playingFirstTime},
        {"playCounter", G::playCounter},
        {"lastWinDay", optionalJson(G::lastWinDay)},
        {"musicVolume", optionalJson(G::musicVolume)},
        {"newsound", optionalJson(G::newsound)},
        {"sensitivity", optionalJson(G::sensitivity)},
        {"brightness", optionalJson(G::brightness)},
        {"socialNetworks", optionalJson(G::socialNetworks)},
        {"dynamicJoystickEnabled", optionalJson(G::dynamicJoystickEnabled)},
        {"tutorialFinished", optionalJson(G::tutorialFinished)},
    };
}

// Level geometry has no tag and no behaviour; everything else is worth showing.
bool worthDumping(const GameObject& o) {
    if (o.tag() != "Untagged") return true;
    for (auto& c : o.components()) {
        auto t = c->typeName();
        if (t != "BoxCollider" && t != "MeshCollider" && t != "MeshFilter" && t != "MeshRenderer") return true;
    }
    return false;
}

nlohmann::json objectsJson(Scene& scene) {
    nlohmann::json out = nlohmann::json::array();
    for (auto& o : scene.objects()) {
        if (o->destroyed() || !worthDumping(*o)) continue;
        glm::vec3 p = o->transform.position();
        nlohmann::json j = {{"name", o->name}, {"active", o->activeInHierarchy()}, {"position", {p.x, p.y, p.z}}};
        if (o->tag() != "Untagged") j["tag"] = o->tag();
        out.push_back(std::move(j));
    }
    return out;
}

}  // namespace

nlohmann::json MakeDump(Engine& engine) {
    nlohmann::json d;
    d["scene"] = engine.activeSceneName();
    d["time"] = Time::time();
    d["frame"] = Time::frameCount();
    d["globalState"] = globalStateJson();
    d["preferences"] = GameBoot::StoredPreferences();
    d["analytics"] = GameBoot::AnalyticsEvents();
    for (auto& extra : GameBoot::DumpSections()) d[extra.first] = extra.second(engine);
    d["objects"] = engine.activeScene() ? objectsJson(*engine.activeScene()) : nlohmann::json::array();
    return d;
}

}  // namespace ocels
