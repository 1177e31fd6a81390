#include "engine/audio/SoundManifest.h"

#include "engine/core/Localization.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

namespace ocels {

const SoundVariation* SoundGroup::Find(std::string_view variation) const {
    for (const auto& v : variations)
        if (v.name == variation) return &v;
    return nullptr;
}

SoundVariation* SoundGroup::Find(std::string_view variation) {
    for (auto& v : variations)
        if (v.name == variation) return &v;
    return nullptr;
}

int SoundGroup::totalVoices() const {
    int n = 0;
    for (const auto& v : variations) n += v.voices;
    return n;
}

SoundGroup* SoundManifest::FindGroup(std::string_view group) {
    for (auto& g : groups)
        if (g.name == group) return &g;
    return nullptr;
}

const SoundGroup* SoundManifest::FindGroup(std::string_view group) const {
    for (const auto& g : groups)
        if (g.name == group) return &g;
    return nullptr;
}

std::shared_ptr<const AudioClip> SoundManifest::FindClip(std::string_view clip) const {
    for (const auto& c : clips)
        if (c && c->name == clip) return c;
    for (const auto& g : groups)
        for (const auto& v : g.variations)
            if (v.clip && v.clip->name == clip) return v.clip;
    return nullptr;
}

const Playlist* SoundManifest::FindPlaylist(std::string_view playlist) const {
    for (const auto& p : playlists)
        if (p.name == playlist) return &p;
    return nullptr;
}

std::optional<SoundManifest> SoundManifest::Parse(const std::string& text, std::string* error,
                                                  const std::string& source) {
    auto fail = [&](const std::string& why) -> std::optional<SoundManifest> {
        if (error) *error = source + ": " + why;
        return std::nullopt;
    };
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return fail("not valid JSON");
    if (!j.is_object()) return fail("the top level must be an object");

    SoundManifest m;
    try {
        std::set<std::string> groupNames;
        for (const auto& g : j.value("groups", nlohmann::json::array())) {
            SoundGroup group;
            group.name = g.at("name").get<std::string>();
            if (!groupNames.insert(group.name).second) return fail("group '" + group.name + "' is listed twice");
            group.volume = g.value("volume", 1.0f);
            std::set<std::string> names;
            for (const auto& v : g.value("variations", nlohmann::json::array())) {
                SoundVariation var;
                var.name = v.at("name").get<std::string>();
                const std::string where = "variation '" + var.name + "' of group '" + group.name + "'";
                if (!names.insert(var.name).second) return fail(where + " is listed twice");
                const float length = v.value("length", 1.0f);
                if (!(length > 0.0f)) return fail(where + " needs a length above 0");
                var.clip = AudioClip::Named(v.value("clip", group.name + "/" + var.name), length);
                var.volume = v.value("volume", 1.0f);
                var.pitch = v.value("pitch", 1.0f);
                if (!(var.pitch > 0.0f)) return fail(where + " needs a pitch above 0");
                var.voices = v.value("voices", 1);
                if (var.voices < 1) return fail(where + " needs at least one voice");
                var.loop = v.value("loop", false);
                group.variations.push_back(std::move(var));
            }
            m.groups.push_back(std::move(group));
        }
        for (const auto& c : j.value("clips", nlohmann::json::array())) {
            const std::string name = c.at("name").get<std::string>();
            const float length = c.value("length", 1.0f);
            if (!(length > 0.0f)) return fail("clip '" + name + "' needs a length above 0");
            m.clips.push_back(AudioClip::Named(name, length));
        }
        for (const auto& p : j.value("playlists", nlohmann::json::array())) {
            Playlist pl;
            pl.name = p.at("name").get<std::string>();
            pl.loop = p.value("loop", true);
            for (const auto& s : p.value("songs", nlohmann::json::array())) pl.songs.push_back(s.get<std::string>());
            for (const auto& s : pl.songs)
                if (!m.FindClip(s)) return fail("playlist '" + pl.name + "' names unknown clip '" + s + "'");
            m.playlists.push_back(std::move(pl));
        }
    } catch (const nlohmann::json::exception& e) {
        return fail(e.what());
    }
    return m;
}

std::optional<SoundManifest> SoundManifest::Load(const std::string& path, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        if (error) *error = path + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), error, path);
}

std::string SoundManifest::DefaultPath() { return Localization::AssetsDir() + "/sounds/manifest.json"; }

}  // namespace ocels
