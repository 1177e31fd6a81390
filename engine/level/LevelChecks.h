#pragma once
// Checks of single words that several kinds of statement share. A failed check fails the
// line being read (LevelLine::Fail).
#include "engine/level/LevelData.h"

#include <string>
#include <string_view>

namespace ocels::LevelChecks {

// A built-in material or one the level declared.
std::string Material(const LevelData& data, std::string_view word);
// The index of a named layer.
int Layer(std::string_view word);
// A number as a message shows it: "1.4", "80000".
std::string Number(float value);
// Where a statement is, seen from a line of `fromFile`: "line 12", or "other.inc:12".
std::string Where(const LevelSource& source, const std::string& fromFile);

}  // namespace ocels::LevelChecks
