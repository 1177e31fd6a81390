#include "game/LevelProperties.h"

#include "engine/core/Log.h"

#include <charconv>
#include <string_view>

namespace ocels {

namespace {
std::optional<int> ToInt(std::string_view text) {
    int value = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (err != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

void LevelProperties::Complain(const LevelObject& o, const std::string& key, const std::string& value,
                               const char* expected) {
    Log::Warn(o.source.file + ":" + std::to_string(o.source.line) + ": " + key + "=" + value + " is not " + expected +
              "; ignored");
}

std::optional<int> LevelProperties::Int(const LevelObject& o, const std::string& key) {
    const std::string& value = o.Property(key);
    if (value.empty()) return std::nullopt;
    auto n = ToInt(value);
    if (!n) Complain(o, key, value, "a whole number");
    return n;
}

std::optional<std::vector<int>> LevelProperties::IntList(const LevelObject& o, const std::string& key) {
    const std::string& value = o.Property(key);
    if (value.empty()) return std::nullopt;
    std::vector<int> out;
    std::string_view rest = value;
    while (true) {
        size_t comma = rest.find(',');
        auto n = ToInt(rest.substr(0, comma));
        if (!n) {
            Complain(o, key, value, "a list of whole numbers like 3,17,40");
            return std::nullopt;
        }
        out.push_back(*n);
        if (comma == std::string_view::npos) return out;
        rest.remove_prefix(comma + 1);
    }
}

}  // namespace ocels
