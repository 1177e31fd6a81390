#pragma once
// The few JSON reads and writes game code needs, without the JSON library's header: a whole
// number member of an object, and an object of whole-number members.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ocels {

class JsonText {
public:
    JsonText() = delete;

    // The whole-number member `key` of the JSON object in `text`. Nothing, with the reason in
    // `error` when given, when the text is not an object or `key` is missing or not a whole
    // number (a fraction, a text, a number beyond 64 bits). Other members are ignored.
    static std::optional<int64_t> IntegerMember(std::string_view text, std::string_view key, std::string* error = nullptr);
    // `{"key": value, ...}` in the order given.
    static std::string Object(const std::vector<std::pair<std::string, int64_t>>& members);
};

}  // namespace ocels
