#pragma once
// One statement of a level file split into words, with readers that name what they
// expected when the words are wrong. A reader that fails throws LevelLine::Problem, which
// the parser turns into one "file:line: message" and moves on to the next line.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ocels {

class LevelLine {
public:
    struct Problem : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Coordinates and sizes beyond this are a typo, and would make the navigation grid huge.
    static constexpr float kMaxMetres = 10000.0f;

    // Splits `text` (comment already removed) at blanks.
    explicit LevelLine(std::string_view text);

    bool AtEnd() const { return pos_ >= words_.size(); }
    size_t Remaining() const { return words_.size() - pos_; }
    std::string_view Peek() const { return AtEnd() ? std::string_view() : words_[pos_]; }
    // The statement's first word (the keyword).
    std::string_view Keyword() const { return words_.empty() ? std::string_view() : words_[0]; }

    // The next word; `what` names it in the message when it is missing.
    std::string_view Word(std::string_view what);
    // The next word as a finite number within kMaxMetres.
    float Number(std::string_view what);
    // The next word as a whole number in [min, max].
    int Integer(std::string_view what, int min, int max);
    // Consumes the next word when it equals `word`.
    bool Accept(std::string_view word);
    // Throws when words are left over; `expected` lists what could have come instead.
    void End(std::string_view expected = {});

    [[noreturn]] static void Fail(const std::string& message);
    // A word in quotes for a message, cut short and with control bytes masked.
    static std::string Quote(std::string_view word);

    // Parsers for the pieces of a key=value.
    static std::optional<float> ToNumber(std::string_view word);
    static std::optional<int> ToInteger(std::string_view word);

private:
    std::vector<std::string_view> words_;
    size_t pos_ = 1;  // past the keyword
};

}  // namespace ocels
