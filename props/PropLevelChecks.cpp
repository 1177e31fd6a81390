#include "props/PropLevelChecks.h"

#include "engine/level/LevelKinds.h"
#include "props/DoorKinds.h"
#include "props/Safe.h"
#include "props/SecretRoomDoor.h"

#include <string>

namespace ocels {

namespace {

void Fail(std::vector<LevelError>& errors, const LevelSource& at, const std::string& message) {
    errors.push_back({at.file, at.line, message});
}

bool IsDoorway(const LevelData& d, const std::string& name) {
    for (const auto& r : d.rooms)
        for (const auto& dw : r.doorways)
            if (dw.door && dw.name == name) return true;
    return false;
}

void CheckLevel(const LevelData& d, std::vector<LevelError>& errors) {
    const size_t pieces = d.ObjectsWithTag(Safe::kFragmentTag).size();
    const size_t saws = d.ObjectsWithTag(SecretRoomDoor::kSawTag).size();
    const LevelObject* basement = nullptr;
    for (const auto& o : d.objects) {
        if (o.kind == "Safe" && pieces < static_cast<size_t>(Safe::kPieces))
            Fail(errors, o.source,
                 "the safe needs at least " + std::to_string(Safe::kPieces) + " objects tagged " +
                     Safe::kFragmentTag + " (the pieces of its code); the level has " + std::to_string(pieces));
        if (o.kind == "SecretRoomDoor") {
            if (saws == 0)
                Fail(errors, o.source,
                     std::string("the secret room needs an object tagged ") + SecretRoomDoor::kSawTag +
                         " (the saw that opens it); the level has none");
            const std::string& door = o.Property("door");
            if (!door.empty() && !IsDoorway(d, door))
                Fail(errors, o.source, "door=" + door + " names no doorway of the level");
        }
        if (o.kind == "BasementDoor") {
            if (basement)
                Fail(errors, o.source,
                     "a level has one basement door; there is already one at line " +
                         std::to_string(basement->source.line));
            else
                basement = &o;
        }
    }
    for (const auto& r : d.rooms)
        for (const auto& dw : r.doorways)
            if (!dw.hang.empty() && !DoorKinds::IsHangable(dw.hang))
                Fail(errors, dw.source, "unknown door '" + dw.hang + "' to hang (Door, DoorDouble, ShuttingDoor, broken or none)");
}

}  // namespace

void PropLevelChecks::Register() { LevelKinds::RegisterCheck("props", CheckLevel); }

}  // namespace ocels
