#include "menus/Credits.h"

#include "engine/core/Localization.h"
#include "engine/core/Widgets.h"

namespace ocels {

namespace {
// Names are not translated; the headings of the list are plain text too, as a film's are.
constexpr const char* kCredits =
    "\n\nGame design and programming\n  The Ocels team\n"
    "\nLevels, monsters and sounds\n  Made for this game, in code\n"
    "\nTranslations\n  English: the Ocels team\n"
    "\nTesters\n  Everyone who played the early builds\n"
    "\nBuilt with\n  SDL2, OpenGL, Dear ImGui, Bullet, Recast and Detour, SQLite, libsodium,\n"
    "  nlohmann-json, stb, libcurl, libarchive, CLI11, spdlog and glm";
}  // namespace

std::string Credits::FullText() { return Localization::Get("GameTitle") + kCredits; }

void Credits::OnEnable() {
    if (!label) label = GetComponent<Text>();
    if (label) label->text = FullText();
}

}  // namespace ocels
