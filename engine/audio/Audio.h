#pragma once
// The audio package: named sound groups with variations, played in 2D or at a place,
// stopped by group or by object, with master, playlist and group volumes and a global
// mute. Process-wide, like the package it stands in for: voices outlive scene loads,
// except those following an object that is gone.
//
// A voice lasts its clip's length divided by its pitch in game time (looping variations
// until stopped), so active voice counts fall as clips end, headless or not. The
// manifest (assets/sounds/manifest.json) is read on first use. Playing a group or
// variation it does not name logs one warning per name and plays nothing.
//
// Volumes multiply: voice volume x variation volume x group volume x master volume
// (x 0 while muted) x the player's mix. Songs of a playlist use the playlist master volume
// instead.
// AudioSource components sound through here too but only their own volume and mute apply.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundManifest.h"
#include "engine/audio/Voice.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ocels {

class RecordingAudioBackend;
class Transform;

class Audio {
public:
    // Plays a variation of `group` (a random free one when `variation` is empty), in 2D
    // or at `position`. An invalid handle when nothing plays.
    static VoiceHandle PlaySound(std::string_view group, std::string_view variation = {}, float volume = 1.0f,
                                 std::optional<glm::vec3> position = std::nullopt);
    // At the transform's position now; remembered for StopAllSoundsOfTransform.
    static VoiceHandle PlaySound3DAtTransform(std::string_view group, const Transform& at,
                                              std::string_view variation = {}, float volume = 1.0f);
    // Moves with the transform; stops when its object is destroyed.
    static VoiceHandle PlaySound3DFollowTransform(std::string_view group, const Transform& follow,
                                                  std::string_view variation = {}, float volume = 1.0f);

    // Stopping. Each stop is reported to the backend.
    static void Stop(VoiceHandle voice);
    static void StopAllOfSound(std::string_view group);
    static void StopAllSoundsOfTransform(const Transform& at);
    static void StopSoundGroupOfTransform(const Transform& at, std::string_view group);
    static void StopEverything();

    // Live voices.
    static bool IsPlaying(VoiceHandle voice);
    static bool IsSoundGroupPlaying(std::string_view group);
    static int ActiveVoices(std::string_view group);
    // The most voices the group can sound at once (sum over its variations).
    static int TotalVoices(std::string_view group);
    // Every live voice, positions of following voices brought up to date.
    static std::vector<Voice> Voices();

    // Volumes and mute.
    static void SetMasterVolume(float volume);
    static float masterVolume();
    static void SetPlaylistMasterVolume(float volume);
    static float playlistMasterVolume();
    // The player's own mix (the desktop's options), on top of everything the game sets:
    // sounds and AudioSources x master x effects, songs x master.
    static void SetPlayerMix(float master, float effects);
    static float playerMaster();
    static float playerEffects();
    static void SetGroupVolume(std::string_view group, float volume);
    static float GroupVolume(std::string_view group);
    static void MuteEverything();
    static void UnmuteEverything();
    static bool isMuted();

    // Run-time variations (recordings). The group is made when the manifest lacks it;
    // a variation of the same name is replaced (its voices stop).
    static bool AddVariationFromClip(std::string_view group, std::string_view variation,
                                     std::shared_ptr<const AudioClip> clip, float volume = 1.0f,
                                     float pitch = 1.0f);
    static bool AddVariationFromSamples(std::string_view group, std::string_view variation,
                                        std::vector<float> samples, int frequency = 44100, int channels = 1);
    // Removes a variation and stops its voices; false when there was none.
    static bool DeleteVariation(std::string_view group, std::string_view variation);
    static bool HasGroup(std::string_view group);
    static bool HasVariation(std::string_view group, std::string_view variation);

    // Music: the songs of a manifest playlist in order, one after the other.
    static bool StartPlaylist(std::string_view playlist);
    static void StopPlaylist();
    // The clip name of the song playing, or "".
    static std::string currentSong();

    // Clip lookup for audio sources (manifest clips and recordings).
    static std::shared_ptr<const AudioClip> FindClip(std::string_view clip);
    // Plays a clip for an AudioSource; `objectId` names the source's object.
    static VoiceHandle PlaySourceClip(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop,
                                      std::optional<glm::vec3> position, uint64_t objectId);
    // An AudioSource's volume, mute or position changed.
    static void UpdateSourceVoice(VoiceHandle voice, float volume, std::optional<glm::vec3> position);

    // Where the ears are (the AudioListener component sets it each frame).
    static void SetListener(const glm::vec3& position, const glm::vec3& forward);
    static glm::vec3 listenerPosition();
    static glm::vec3 listenerForward();

    // The front end calls this once a frame: ends finished voices, moves following ones,
    // moves the playlist on and hands the live voices to the backend.
    static void Update();

    // The manifest; loaded from the default path on first use.
    static const SoundManifest& manifest();
    static bool LoadManifest(const std::string& path);
    static void SetManifest(SoundManifest manifest);

    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& backend();
    // The recording backend when it is the one in use, else null.
    static RecordingAudioBackend* recorder();

    // Stops everything silently and restores default volumes, a fresh recorder, the
    // manifest as loaded and the warnings (tests).
    static void Reset();
};

}  // namespace ocels
