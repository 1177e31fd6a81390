#pragma once
// Every sound group the game names, with its variations, plus standalone clips (music,
// clips played by audio sources) and playlists. Loaded from assets/sounds/manifest.json:
//   {"groups": [{"name": "fx", "volume": 1,
//                "variations": [{"name": "gulp", "clip": "fx/gulp", "length": 0.7,
//                                "volume": 1, "pitch": 1, "voices": 1, "loop": false}]}],
//    "clips": [{"name": "music/menu", "length": 95}],
//    "playlists": [{"name": "Menu", "songs": ["music/menu"], "loop": true}]}
// Only "name" is required; a variation's clip defaults to "<group>/<variation>" and its
// length to 1 s. Unknown fields are kept out of the way for the asset tools.
#include "engine/audio/AudioClip.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ocels {

struct SoundVariation {
    std::string name;
    std::shared_ptr<const AudioClip> clip;  // never null once loaded
    float volume = 1.0f;
    float pitch = 1.0f;
    int voices = 1;       // how many copies may sound at once
    bool loop = false;
};

struct SoundGroup {
    std::string name;
    float volume = 1.0f;
    std::vector<SoundVariation> variations;

    const SoundVariation* Find(std::string_view variation) const;
    SoundVariation* Find(std::string_view variation);
    // The voices of all variations together.
    int totalVoices() const;
};

struct Playlist {
    std::string name;
    std::vector<std::string> songs;   // clip names
    bool loop = true;
};

class SoundManifest {
public:
    std::vector<SoundGroup> groups;
    std::vector<std::shared_ptr<const AudioClip>> clips;
    std::vector<Playlist> playlists;

    SoundGroup* FindGroup(std::string_view group);
    const SoundGroup* FindGroup(std::string_view group) const;
    // A standalone clip or the clip of any variation.
    std::shared_ptr<const AudioClip> FindClip(std::string_view clip) const;
    const Playlist* FindPlaylist(std::string_view playlist) const;

    // Reads the JSON text; nothing (and the reason, naming `source`) when it is malformed.
    static std::optional<SoundManifest> Parse(const std::string& text, std::string* error = nullptr,
                                              const std::string& source = "manifest");
    static std::optional<SoundManifest> Load(const std::string& path, std::string* error = nullptr);
    // assets/sounds/manifest.json under the assets folder.
    static std::string DefaultPath();
};

}  // namespace ocels
