#pragma once
// Where the game keeps what outlives a run: preferences, their secret, save files,
// the analytics log. $XDG_DATA_HOME/ocels, or ~/.local/share/ocels when that is unset;
// --data-dir and tests point it elsewhere.
#include <filesystem>
#include <string_view>

namespace ocels {

class DataFolder {
public:
    // The data folder, created when missing (a failure is logged; later opens report it).
    static std::filesystem::path Path();
    // A file inside the data folder.
    static std::filesystem::path File(std::string_view name);
    // The folder the rules pick, without creating it.
    static std::filesystem::path Resolve();
    // Where the game keeps what it can make again (built navigation meshes): "cache" in
    // an overridden data folder, else $XDG_CACHE_HOME/ocels or ~/.cache/ocels. Not created here.
    static std::filesystem::path CacheFolder();
    // The options a player may edit by hand: "config" in an overridden data folder, else
    // $XDG_CONFIG_HOME/ocels or ~/.config/ocels. Not created here.
    static std::filesystem::path ConfigFolder();
    // Logs worth keeping between runs (a crash's): "state" in an overridden data folder,
    // else $XDG_STATE_HOME/ocels or ~/.local/state/ocels. Not created here.
    static std::filesystem::path StateFolder();
    // Uses `folder` from now on (--data-dir, tests); an empty path restores the default rule.
    static void SetOverride(std::filesystem::path folder);
};

}  // namespace ocels
