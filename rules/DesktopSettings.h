#pragma once
// The options a desktop player sets beside the game's own sliders: the view (invert-Y, field
// of view, head-bob), the mix (master and effects volumes), captions, reduced flicker, the
// window (fullscreen, resolution, vsync, frame cap) and the key and controller bindings.
// Each lives in the preference store and in a file the player may edit by hand,
// $XDG_CONFIG_HOME/ocels/ocels.conf, which also carries the game's look sensitivity,
// music volume and brightness. The file is read at start (over the stored values) and
// rewritten on every change; a line it cannot use is reported with its file:line and
// skipped. Every change applies at once: to the engine's view preferences, the mix, the
// requested display mode, the bindings and the player of the game being played.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ocels {

class DesktopSettings {
public:
    DesktopSettings() = delete;

    enum class Kind { Number, Flag, Resolution, Key, PadButton };
    struct Option {
        std::string name;          // in the file and the preference store
        Kind kind = Kind::Number;
        float min = 0.0f, max = 1.0f;  // numbers
        std::string defaultValue;
    };
    static const std::vector<Option>& Options();
    static const Option* Find(std::string_view name);

    // The option's value as the file writes it.
    static std::string Get(std::string_view name);
    static float Number(std::string_view name);
    static bool Flag(std::string_view name);

    // Checks `value`, stores it, applies it and rewrites the file. The reason when the value
    // is not one the option takes (then nothing changes).
    static std::optional<std::string> Set(std::string_view name, std::string_view value);
    static std::optional<std::string> SetNumber(std::string_view name, float value);
    static std::optional<std::string> SetFlag(std::string_view name, bool value);

    // Program start: the stored values, then the file over them (problems logged), then
    // everything applied and the file written back whole.
    static void Load();
    // The game's own sliders (sensitivity, music, brightness) changed: the file follows.
    static void Refresh();
    static std::filesystem::path FilePath();

    // Where the key of `action` is stored ("key.Forward") and its button ("pad.Forward").
    static std::string KeyOption(std::string_view action);
    static std::string PadOption(std::string_view action);

    // Tests: back to the defaults, nothing loaded.
    static void Reset();

private:
    static void Apply(const Option& option);
    static bool WriteFile();
};

}  // namespace ocels
