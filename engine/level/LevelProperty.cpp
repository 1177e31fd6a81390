/*
 * Turns the text of a placed object's properties into typed values. The readers fetch the raw
 * string with o.Property and treat an empty one as not set, so `key=` with nothing after it gives
 * no report. Text that fails to convert or breaks a limit goes through Complain to Warn, which
 * adds the file and line from o.source. Nothing is kept between calls.
 */
#include "engine/level/LevelProperty.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/level/LevelLine.h"

#include <string_view>

namespace ocels {

namespace {

// Every comma-separated entry of `text` as `read` reads it, or nothing when one does not read.
template <class T, class Read>
std::optional<std::vector<T>> Entries(std::string_view text, Read read) {
    // The first entry that fails discards those already read. An empty entry is not skipped:
    // "3,,5" hands `read` an empty middle piece, and "3," an empty last one.
    std::vector<T> out;
    while (true) {
        size_t comma = text.find(',');
        auto n = read(text.substr(0, comma));
        if (!n) return std::nullopt;
        out.push_back(*n);
        if (comma == std::string_view::npos) return out;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace

void LevelProperty::Warn(const LevelObject& o, const std::string& message) {
    Log::Warn(o.source.file + ":" + std::to_string(o.source.line) + ": " + message);
}

// Reads the property again so that the report quotes the text as it was set, not a converted
// value.
void LevelProperty::Complain(const LevelObject& o, const std::string& key, const std::string& expected) {
    Warn(o, key + "=" + o.Property(key) + " is not " + expected + "; ignored");
}

std::optional<float> LevelProperty::Number(const LevelObject& o, const std::string& key) {
    const std::string v = o.Property(key);
    if (v.empty()) return std::nullopt;
    auto n = LevelLine::ToNumber(v);
    if (!n) Complain(o, key, "a number");
    return n;
}

std::optional<int> LevelProperty::Integer(const LevelObject& o, const std::string& key, int min, const char* expected) {
    const std::string v = o.Property(key);
    if (v.empty()) return std::nullopt;
    auto n = LevelLine::ToInteger(v);
    // The test of n comes first because *n may not be read when the conversion failed. With the
    // default min of kNoMin, the smallest int, the range test rejects nothing.
    if (!n || *n < min) {
        Complain(o, key, expected);
        return std::nullopt;
    }
    return n;
}

std::optional<bool> LevelProperty::Bool(const LevelObject& o, const std::string& key) {
    const std::string v = o.Property(key);
    if (v.empty()) return std::nullopt;
    // The match is exact, so "True" or "1" is reported and the caller's default applies.
    if (v == "true" || v == "false") return v == "true";
    Complain(o, key, "true or false");
    return std::nullopt;
}

std::vector<std::string> LevelProperty::List(const LevelObject& o, const std::string& key) {
    const std::string v = o.Property(key);
    std::vector<std::string> out;
    // `rest` is a view into v, so v has to stay alive through the loop; emplace_back copies each
    // item out. "a,,b," gives a and b.
    std::string_view rest = v;
    while (!rest.empty()) {
        size_t comma = rest.find(',');
        std::string_view item = rest.substr(0, comma);
        if (!item.empty()) out.emplace_back(item);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return out;
}

std::optional<std::vector<int>> LevelProperty::Integers(const LevelObject& o, const std::string& key) {
    const std::string v = o.Property(key);
    if (v.empty()) return std::nullopt;
    auto out = Entries<int>(v, LevelLine::ToInteger);
    if (!out) Complain(o, key, "a list of whole numbers like 3,17,40");
    return out;
}

std::optional<std::vector<float>> LevelProperty::Numbers(const LevelObject& o, const std::string& key, size_t count,
                                                         const char* expected) {
    const std::string v = o.Property(key);
    if (v.empty()) return std::nullopt;
    auto out = Entries<float>(v, LevelLine::ToNumber);
    // With a count of 3, "0.1,0" reads well but has only two entries, so it is refused whole.
    if (!out || out->size() != count) {
        Complain(o, key, expected);
        return std::nullopt;
    }
    return out;
}

GameObject* LevelProperty::Object(Scene& scene, const LevelObject& o, const std::string& key) {
    const std::string name = o.Property(key);
    if (name.empty()) return nullptr;
    // The scene is searched at the moment of the call, so an object created later is not found.
    GameObject* found = scene.FindIncludingInactive(name);
    if (!found) Warn(o, key + "=" + name + " names no object declared above; ignored");
    return found;
}

}  // namespace ocels
