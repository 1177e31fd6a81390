#include "rules/DesktopSettings.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/KeyBindings.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/fpc/FirstPersonInput.h"
#include "engine/fpc/ViewPreferences.h"
#include "engine/platform/DisplayMode.h"
#include "engine/render/Shader.h"
#include "engine/store/ConfigFile.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PlayerPrefs.h"
#include "rules/GlobalState.h"
#include "storage/StoredKeys.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

namespace ocels {

namespace {

using Kind = DesktopSettings::Kind;


std::vector<DesktopSettings::Option> MakeOptions() {
    std::vector<DesktopSettings::Option> o{
        {"sensitivity", Kind::Number, 0.5f, 10.0f, "5.0"},
        {"invertY", Kind::Flag, 0, 1, "false"},
        {"fieldOfView", Kind::Number, 50.0f, 110.0f, "60"},
        {"headBob", Kind::Flag, 0, 1, "true"},
        {"masterVolume", Kind::Number, 0.0f, 1.0f, "1.00"},
        {"musicVolume", Kind::Number, 0.0f, 1.0f, "1.00"},
        {"effectsVolume", Kind::Number, 0.0f, 1.0f, "1.00"},
        {"brightness", Kind::Number, 0.0f, 1.0f, "0.50"},
        {"captions", Kind::Flag, 0, 1, "false"},
        {"reducedFlicker", Kind::Flag, 0, 1, "false"},
        {"fullscreen", Kind::Flag, 0, 1, "false"},
        {"resolution", Kind::Resolution, 0, 0, "1280x720"},
        {"vsync", Kind::Flag, 0, 1, "true"},
        {"frameCap", Kind::Number, 0.0f, 360.0f, "0"},
    };
    for (const KeyAction& a : KeyBindings::Actions()) {
        o.push_back({DesktopSettings::KeyOption(a.name), Kind::Key, 0, 0, a.key});
        o.push_back({DesktopSettings::PadOption(a.name), Kind::PadButton, 0, 0, a.padButton.empty() ? "none" : a.padButton});
    }
    return o;
}

std::map<std::string, std::string, std::less<>>& Values() {
    static std::map<std::string, std::string, std::less<>> values;
    return values;
}

bool& Loaded() {
    static bool loaded = false;
    return loaded;
}

bool OwnedByGame(std::string_view name) { return name == StoredKeys::sensitivity || name == StoredKeys::musicVolume || name == StoredKeys::brightness; }

std::string StoredKey(std::string_view name) { return "desktop." + std::string(name); }

std::string FormatNumber(const DesktopSettings::Option& o, float v) {
    char text[32];
    if (o.max > 20.0f) std::snprintf(text, sizeof text, "%d", static_cast<int>(std::lround(v)));
    else if (o.max > 1.0f) std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
    else std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    return text;
}

std::optional<float> ParseFloat(std::string_view text) {
    float v = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<bool> ParseFlag(std::string_view text) {
    for (auto yes : {"true", "on", "yes", "1"})
        if (text == yes) return true;
    for (auto no : {"false", "off", "no", "0"})
        if (text == no) return false;
    return std::nullopt;
}

std::optional<std::pair<int, int>> ParseResolution(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    int w = 0, h = 0;
    auto a = std::from_chars(text.data(), text.data() + x, w);
    auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    if (a.ec != std::errc() || a.ptr != text.data() + x || b.ec != std::errc() || b.ptr != text.data() + text.size())
        return std::nullopt;
    if (w < 320 || w > 7680 || h < 200 || h > 4320) return std::nullopt;
    return std::pair{w, h};
}

// The value as the file writes it, or why it is not one.
std::optional<std::string> Normalise(const DesktopSettings::Option& o, std::string_view value, std::string& why) {
    switch (o.kind) {
        case Kind::Number: {
            auto v = ParseFloat(value);
            if (!v || *v < o.min || *v > o.max) {
                why = o.name + " takes a number from " + FormatNumber(o, o.min) + " to " + FormatNumber(o, o.max) +
                      ", not '" + std::string(value) + "'";
                return std::nullopt;
            }
            // A frame cap below 20 would make the game unplayable: none or a real cap.
            if (o.name == "frameCap" && *v > 0.0f && *v < 20.0f) {
                why = "frameCap takes 0 (no cap) or 20 to 360, not '" + std::string(value) + "'";
                return std::nullopt;
            }
            return FormatNumber(o, *v);
        }
        case Kind::Flag: {
            auto v = ParseFlag(value);
            if (!v) {
                why = o.name + " takes true or false, not '" + std::string(value) + "'";
                return std::nullopt;
            }
            return *v ? "true" : "false";
        }
        case Kind::Resolution:
            if (!ParseResolution(value)) {
                why = o.name + " takes a size like 1280x720, not '" + std::string(value) + "'";
                return std::nullopt;
            }
            return std::string(value);
        case Kind::Key:
            if (!KeyBindings::IsKeyName(value)) {
                why = "'" + std::string(value) + "' is not a key " + o.name + " can be bound to";
                return std::nullopt;
            }
            return std::string(value);
        case Kind::PadButton:
            if (value != "none" && !KeyBindings::IsPadButtonName(value)) {
                why = "'" + std::string(value) + "' is not a controller button " + o.name + " can be bound to";
                return std::nullopt;
            }
            return std::string(value);
    }
    return std::nullopt;
}

void FillDefaults() {
    auto& values = Values();
    if (!values.empty()) return;
    for (const auto& o : DesktopSettings::Options()) values[o.name] = o.defaultValue;
}

void ApplyDisplay() {
    DisplayMode mode;
    mode.fullscreen = DesktopSettings::Flag("fullscreen");
    if (auto size = ParseResolution(DesktopSettings::Get("resolution"))) {
        mode.width = size->first;
        mode.height = size->second;
    }
    mode.vsync = DesktopSettings::Flag("vsync");
    mode.frameCap = static_cast<int>(DesktopSettings::Number("frameCap"));
    if (!(mode == DisplayMode::requested()) || DisplayMode::revision() == 0) DisplayMode::Request(mode);
}

}  // namespace

const std::vector<DesktopSettings::Option>& DesktopSettings::Options() {
    static const std::vector<Option> options = MakeOptions();
    return options;
}

const DesktopSettings::Option* DesktopSettings::Find(std::string_view name) {
    for (const auto& o : Options())
        if (o.name == name) return &o;
    return nullptr;
}

std::string DesktopSettings::KeyOption(std::string_view action) { return "key." + std::string(action); }
std::string DesktopSettings::PadOption(std::string_view action) { return "pad." + std::string(action); }

std::string DesktopSettings::Get(std::string_view name) {
    FillDefaults();
    auto it = Values().find(name);
    return it == Values().end() ? std::string() : it->second;
}

float DesktopSettings::Number(std::string_view name) { return ParseFloat(Get(name)).value_or(0.0f); }

bool DesktopSettings::Flag(std::string_view name) { return Get(name) == "true"; }

std::optional<std::string> DesktopSettings::SetNumber(std::string_view name, float value) {
    const Option* o = Find(name);
    return Set(name, o ? FormatNumber(*o, value) : std::to_string(value));
}

std::optional<std::string> DesktopSettings::SetFlag(std::string_view name, bool value) {
    return Set(name, value ? "true" : "false");
}

std::optional<std::string> DesktopSettings::Set(std::string_view name, std::string_view value) {
    const Option* o = Find(name);
    if (!o) return "there is no option '" + std::string(name) + "'";
    std::string why;
    auto normal = Normalise(*o, value, why);
    if (!normal) return why;
    FillDefaults();
    Values()[o->name] = *normal;
    if (!OwnedByGame(o->name)) PlayerPrefs::SetString(StoredKey(o->name), *normal);
    Apply(*o);
    WriteFile();
    return std::nullopt;
}

void DesktopSettings::Apply(const Option& o) {
    const std::string& n = o.name;
    if (n == "invertY") ViewPreferences::invertY = Flag(n);
    else if (n == "fieldOfView") ViewPreferences::fieldOfView = Number(n);
    else if (n == "headBob") ViewPreferences::headBob = Flag(n);
    else if (n == "masterVolume" || n == "effectsVolume") Audio::SetPlayerMix(Number("masterVolume"), Number("effectsVolume"));
    else if (n == StoredKeys::sensitivity) {
        const float v = Number(n);
        GlobalState::SetSensitivity(v);
        // The game being played turns at the new speed straight away.
        if (Engine::Exists())
            if (Scene* scene = Engine::Current().activeScene())
                if (GameObject* player = scene->FindWithTag("Player"))
                    if (auto* input = player->GetComponentInChildren<FirstPersonInput>()) input->SetLookSensitivity(v, v);
    } else if (n == StoredKeys::musicVolume) {
        GlobalState::SetMusicVolume(Number(n));
        Audio::SetPlaylistMasterVolume(Number(n));
    } else if (n == StoredKeys::brightness) {
        GlobalState::SetBrightness(Number(n));
        Shader::SetGlobalFloat("_ShaderBrightness", Number(n));
    } else if (n == "fullscreen" || n == "resolution" || n == "vsync" || n == "frameCap") {
        ApplyDisplay();
    } else if (o.kind == Kind::Key) {
        KeyBindings::Bind(n.substr(4), Get(n));
    } else if (o.kind == Kind::PadButton) {
        const std::string button = Get(n);
        KeyBindings::BindPad(n.substr(4), button == "none" ? std::string() : button);
    }
}

void DesktopSettings::Load() {
    FillDefaults();
    auto& values = Values();
    // What the store holds first: the game's own options from their caches.
    for (const auto& o : Options()) {
        if (OwnedByGame(o.name)) continue;
        const std::string key = StoredKey(o.name);
        if (!PlayerPrefs::HasKey(key)) continue;
        std::string why;
        if (auto v = Normalise(o, PlayerPrefs::GetString(key), why)) values[o.name] = *v;
    }
    values[std::string(StoredKeys::sensitivity)] = FormatNumber(*Find(StoredKeys::sensitivity), GlobalState::Sensitivity());
    values[std::string(StoredKeys::brightness)] = FormatNumber(*Find(StoredKeys::brightness), GlobalState::Brightness());
    const float storedMusic = PlayerPrefs::GetFloat(StoredKeys::musicVolume, 1.0f);
    values[std::string(StoredKeys::musicVolume)] = FormatNumber(*Find(StoredKeys::musicVolume), storedMusic);

    // Then the file, which the player may have edited since.
    std::vector<std::string> problems;
    std::vector<ConfigEntry> entries = ConfigFile::Read(FilePath(), problems);
    for (const auto& e : entries) {
        const Option* o = Find(e.name);
        const std::string where = FilePath().string() + ":" + std::to_string(e.line) + ": ";
        if (!o) {
            problems.push_back(where + "there is no option '" + e.name + "'");
            continue;
        }
        std::string why;
        auto v = Normalise(*o, e.value, why);
        if (!v) {
            problems.push_back(where + why);
            continue;
        }
        values[o->name] = *v;
        if (!OwnedByGame(o->name)) PlayerPrefs::SetString(StoredKey(o->name), *v);
    }
    for (const auto& p : problems) Log::Warn(p + " (line skipped)");

    for (const auto& o : Options()) {
        // The music volume starts every launch where the game starts it; only a value the
        // player wrote into the file by hand, unlike the stored one, sets it at start.
        if (o.name == StoredKeys::musicVolume && std::abs(Number(o.name) - storedMusic) < 0.005f) continue;
        // The store already holds these and the game reads them when it needs them.
        if (o.name == StoredKeys::sensitivity && std::abs(Number(o.name) - GlobalState::Sensitivity()) < 0.05f) continue;
        if (o.name == StoredKeys::brightness && std::abs(Number(o.name) - GlobalState::Brightness()) < 0.005f) continue;
        Apply(o);
    }
    Loaded() = true;
    WriteFile();
}

void DesktopSettings::Refresh() {
    FillDefaults();
    Values()[std::string(StoredKeys::sensitivity)] = FormatNumber(*Find(StoredKeys::sensitivity), GlobalState::Sensitivity());
    Values()[std::string(StoredKeys::brightness)] = FormatNumber(*Find(StoredKeys::brightness), GlobalState::Brightness());
    Values()[std::string(StoredKeys::musicVolume)] = FormatNumber(*Find(StoredKeys::musicVolume), PlayerPrefs::GetFloat(StoredKeys::musicVolume, 1.0f));
    WriteFile();
}

std::filesystem::path DesktopSettings::FilePath() { return DataFolder::ConfigFolder() / "ocels.conf"; }

bool DesktopSettings::WriteFile() {
    // Only a started game owns the file (a test building a menu must not touch the player's).
    if (!Loaded()) return false;
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& o : Options()) entries.emplace_back(o.name, Get(o.name));
    return ConfigFile::Write(FilePath(),
                             "Ocels options. The game rewrites this file whenever an option changes in its\n"
                             "Options window; edit it while the game is closed. A line the game cannot use\n"
                             "is reported in its log and skipped.",
                             entries);
}

void DesktopSettings::Reset() {
    Values().clear();
    Loaded() = false;
    ViewPreferences::Reset();
    KeyBindings::ResetDefaults();
    DisplayMode::Reset();
}

}  // namespace ocels
