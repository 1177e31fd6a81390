/*
 * Goes through a level's declared objects and adds an error for a mechanism that could not work,
 * pointing at the file and line of the object concerned. CheckLevel first notes which mechanisms
 * the level has, then visits the objects again and hands a PortraitsMinigame to CheckPuzzle. No
 * check stops at the first error, so one run can report several.
 */
#include "props/MechanismLevelChecks.h"

#include "engine/level/LevelKinds.h"
#include "engine/level/LevelLine.h"
#include "props/PortraitsMinigame.h"
#include "props/Teleport.h"

#include <array>
#include <string>

namespace ocels {

namespace {

constexpr int kSitters = PortraitsMinigame::kPortraits;

void Fail(std::vector<LevelError>& errors, const LevelSource& at, const std::string& message) {
    errors.push_back({at.file, at.line, message});
}

// An object of that name declared before `before` (the builder finds only those).
const LevelObject* Named(const LevelData& d, const std::string& name, const LevelObject& before) {
    for (const auto& o : d.objects) {
        // Compares addresses, so before must be the element of d.objects itself; with a copy the
        // search would run through the whole list and accept objects declared later.
        if (&o == &before) break;
        if (o.name == name) return &o;
    }
    return nullptr;
}

// The index=N of a portrait or sketch, or -1 when it is not 0 to 3.
int SitterIndexOrNone(const LevelObject& o) {
    // A missing index counts as 0, the same as in the builder. Out of range gives -1 here, where
    // the builder would clamp it.
    const auto n = LevelLine::ToInteger(o.Property("index", "0"));
    return n && *n >= 0 && *n < kSitters ? *n : -1;
}

std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> out;
    // An empty list gives no names. The last name ends at the list's size, which moves at past the
    // end and stops the loop; "A,B," gives A, B and an empty third name.
    for (size_t at = 0; !list.empty() && at <= list.size();) {
        const size_t comma = std::min(list.find(',', at), list.size());
        out.push_back(list.substr(at, comma - at));
        at = comma + 1;
    }
    return out;
}

void CheckPuzzle(const LevelData& d, const LevelObject& game, std::vector<LevelError>& errors) {
    const std::vector<std::string> names = Split(game.Property("sketches"));
    // Counts the sketches for each index. Four names with no index counted twice must cover 0 to 3
    // exactly.
    std::array<int, kSitters> shown{};
    bool sketchesOk = names.size() == static_cast<size_t>(kSitters);
    for (const std::string& name : names) {
        const LevelObject* s = Named(d, name, game);
        if (!s || s->kind != "Sketch") {
            Fail(errors, game.source, "sketches=: '" + name + "' names no Sketch object declared above");
            sketchesOk = false;
        } else if (const int sitter = SitterIndexOrNone(*s); sitter < 0 || ++shown[static_cast<size_t>(sitter)] > 1) {
            // Reached for a bad index or a repeated one: with 0, 1, 1, 3 the second 1 raises its
            // count to 2. The negative case is tested first, so -1 never indexes the array.
            sketchesOk = false;
        }
    }
    if (!sketchesOk)
        Fail(errors, game.source,
             "the portrait puzzle needs its four sketches: sketches=A,B,C,D naming four Sketch objects with "
             "index=0, 1, 2 and 3, in the order they hang (left first)");
    // Portraits are counted over the whole level, above or below the puzzle. Indices 0, 0, 1, 2
    // give two errors: index 0 has two portraits and index 3 has none.
    std::array<int, kSitters> hung{};
    for (const auto& o : d.objects)
        if (o.kind == "Portrait") {
            const int sitter = SitterIndexOrNone(o);
            if (sitter < 0) Fail(errors, o.source, "a portrait's index is 0, 1, 2 or 3");
            else ++hung[static_cast<size_t>(sitter)];
        }
    for (int i = 0; i < kSitters; ++i)
        if (hung[static_cast<size_t>(i)] != 1)
            Fail(errors, game.source,
                 "the portrait puzzle needs one Portrait with index=" + std::to_string(i) + "; the level has " +
                     std::to_string(hung[static_cast<size_t>(i)]));
    const std::string wardrobe = game.Property("wardrobe");
    if (wardrobe.empty() || !Named(d, wardrobe, game))
        Fail(errors, game.source, "the portrait puzzle needs wardrobe=NAME, an object declared above it that hides the passage");
}

void CheckLevel(const LevelData& d, std::vector<LevelError>& errors) {
    const size_t exits = d.ObjectsWithTag(Teleport::kExitTag).size();
    // Both flags are settled in a pass of their own, so a portrait or map fragment may be declared
    // before the puzzle or map it belongs to.
    bool hasMap = false, hasPuzzle = false;
    for (const auto& o : d.objects) {
        hasMap = hasMap || o.kind == "MapManager";
        hasPuzzle = hasPuzzle || o.kind == "PortraitsMinigame";
    }
    for (const auto& o : d.objects) {
        if (o.kind == "PortraitsMinigame") CheckPuzzle(d, o, errors);
        if (o.kind == "Portrait" && !hasPuzzle)
            Fail(errors, o.source, "a portrait belongs to a portrait puzzle; the level has no PortraitsMinigame");
        if (o.kind == "Teleport" && exits == 0)
            Fail(errors, o.source,
                 std::string("a portal needs an exit to throw the player to: an object tagged ") + Teleport::kExitTag +
                     " (PortalExit); the level has none");
        if (o.kind == "Map" && !hasMap)
            Fail(errors, o.source, "a map fragment belongs to the level's map; the level has no MapManager");
    }
}

}  // namespace

void MechanismLevelChecks::Register() { LevelKinds::RegisterCheck("mechanisms", CheckLevel); }

}  // namespace ocels
