/*
 * Reads one whole number from JSON text and writes flat objects of whole numbers, reporting bad
 * input through return values instead of exceptions.
 */
#include "engine/core/JsonText.h"

#include <nlohmann/json.hpp>

namespace ocels {

std::optional<int64_t> JsonText::IntegerMember(std::string_view text, std::string_view key, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<int64_t> {
        if (error) *error = why;
        return std::nullopt;
    };
    // The false turns exceptions off; malformed text comes back as a discarded value.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    const auto it = j.find(key);
    if (it == j.end()) return fail("the member is missing");
    if (!it->is_number_integer()) return fail("the member is not a whole number");
    // Non-negative numbers are parsed as unsigned, so 9223372036854775808 passes the integer test
    // but would turn negative in int64_t.
    if (it->is_number_unsigned() && it->get<uint64_t>() > uint64_t(INT64_MAX)) return fail("the member is out of range");
    return it->get<int64_t>();
}

std::string JsonText::Object(const std::vector<std::pair<std::string, int64_t>>& members) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    // A repeated key keeps its first position and takes the last value.
    for (const auto& [key, value] : members) j[key] = value;
    return j.dump();
}

}  // namespace ocels
