// The layering of the tree, checked on the sources themselves: every #include of every
// file under engine/, content/ and the game folders. The compiler only catches a wrong
// include when a library is missing from the link; this catches it as soon as it is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Lowest first. A game folder may include the engine, content/ and the folders before it.
constexpr std::array<std::string_view, 10> kStack = {"storage", "rules",    "services", "effects", "player",
                                                     "economy", "monsters", "menus",    "props",   "game"};

std::optional<size_t> StackIndex(std::string_view folder) {
    auto it = std::find(kStack.begin(), kStack.end(), folder);
    if (it == kStack.end()) return std::nullopt;
    return static_cast<size_t>(it - kStack.begin());
}

struct Include {
    std::string file;  // relative to the tree
    int line = 0;
    std::string target;
    bool angled = false;
};

std::vector<Include> IncludesUnder(const fs::path& root, std::string_view folder) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    std::vector<Include> out;
    const fs::path dir = root / folder;
    if (!fs::exists(dir)) return out;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".hpp" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        std::string text;
        int line = 0;
        while (std::getline(in, text)) {
            ++line;
            std::smatch m;
            if (!std::regex_search(text, m, kInclude)) continue;
            out.push_back({fs::relative(entry.path(), root).generic_string(), line, m[2].str(), m[1].str() == "<"});
        }
    }
    return out;
}

std::string FirstFolder(const std::string& path) { return path.substr(0, path.find('/')); }

// The C++ standard headers have no extension and no folder (<vector>, <cstdio>); glm is the
// one library every layer speaks.
bool AllowedInGame(const Include& inc) {
    if (inc.target.rfind("glm/", 0) == 0) return true;
    return inc.target.find('/') == std::string::npos && inc.target.find('.') == std::string::npos;
}

std::string Where(const Include& inc) { return inc.file + ":" + std::to_string(inc.line) + ": " + inc.target; }

// What is wrong with one include of a file in `folder`, or nothing.
std::optional<std::string> Fault(std::string_view folder, const Include& inc) {
    // content/ is made of data documents as well as code; JSON is their format.
    if (folder == "content" && inc.angled && inc.target.rfind("nlohmann/", 0) == 0) return std::nullopt;
    const std::string target = FirstFolder(inc.target);
    // The desktop front end (window, renderer, sound card) is linked into the program only;
    // the rest of the engine and the game reach it through registries and interfaces.
    if (!inc.angled && inc.target.rfind("engine/desktop/", 0) == 0 && inc.file.rfind("engine/desktop/", 0) != 0)
        return Where(inc) + " (only the program uses the desktop front end)";
    if (folder == "engine") {
        if (!inc.angled && (StackIndex(target) || target == "content"))
            return Where(inc) + " (the engine knows no game folder)";
        return std::nullopt;
    }
    if (inc.angled) {
        if (AllowedInGame(inc)) return std::nullopt;
        return Where(inc) + " (a third-party header; only the engine wraps those)";
    }
    if (target == "engine") return std::nullopt;
    const auto own = StackIndex(folder);
    if (folder == "content") {
        if (target == "content") return std::nullopt;
        return Where(inc) + " (content/ sits below the game folders)";
    }
    if (target == "content") return std::nullopt;
    const auto other = StackIndex(target);
    if (!other) return Where(inc) + " (not a folder of the stack)";
    if (*other > *own) return Where(inc) + " (" + target + " is above " + std::string(folder) + ")";
    return std::nullopt;
}

TEST(IncludeGraphTest, EveryFolderIncludesOnlyWhatLiesBelowIt) {
    const fs::path root = OCELS_SOURCE_DIR;
    std::vector<std::string> folders = {"engine", "content"};
    folders.insert(folders.end(), kStack.begin(), kStack.end());
    size_t seen = 0;
    for (const std::string& folder : folders) {
        for (const Include& inc : IncludesUnder(root, folder)) {
            ++seen;
            if (auto fault = Fault(folder, inc)) ADD_FAILURE() << *fault;
        }
    }
    // An empty walk would pass anything: the tree must be where the build says.
    EXPECT_GT(seen, 100u) << "no sources found under " << root;
}

TEST(IncludeGraphTest, TheRulesThemselves) {
    struct Case {
        const char* folder;
        const char* target;
        bool angled;
        bool ok;
    };
    const Case cases[] = {
        {"game", "props/Door.h", false, true},        {"storage", "engine/core/Scene.h", false, true},
        {"player", "game/PauseManager.h", false, false}, {"rules", "rules/Messages.h", false, true},
        {"props", "content/PropModels.h", false, true}, {"content", "props/Door.h", false, false},
        {"engine", "props/Door.h", false, false},     {"engine", "btBulletDynamicsCommon.h", true, true},
        {"monsters", "btBulletDynamicsCommon.h", true, false}, {"menus", "SDL2/SDL.h", true, false},
        {"effects", "glm/glm.hpp", true, true},       {"economy", "vector", true, true},
        {"services", "unistd.h", true, false},        {"content", "nlohmann/json.hpp", true, true},
        {"props", "nlohmann/json.hpp", true, false},        {"game", "app/runner/GameBoot.h", false, false},
        {"engine", "content/CharacterRig.h", false, false}, {"content", "engine/render/ModelRegistry.h", false, true},
        {"content", "engine/desktop/SceneRenderer.h", false, false}, {"engine", "engine/desktop/Window.h", false, false},
    };
    for (const Case& c : cases) {
        const Include inc{std::string(c.folder) + "/X.cpp", 1, c.target, c.angled};
        EXPECT_EQ(!Fault(c.folder, inc).has_value(), c.ok) << c.folder << " -> " << c.target;
    }
}

}  // namespace
