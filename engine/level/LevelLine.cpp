#include "engine/level/LevelLine.h"

#include <charconv>
#include <cmath>

namespace ocels {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }
}  // namespace

std::string LevelLine::Quote(std::string_view w) {
    // Keep messages readable even when the file is binary noise.
    std::string out = "'";
    for (char c : w.substr(0, 40)) out += (static_cast<unsigned char>(c) < 32 || c == 127) ? '?' : c;
    if (w.size() > 40) out += "...";
    return out + "'";
}

LevelLine::LevelLine(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i])) ++i;
        size_t start = i;
        while (i < text.size() && !isBlank(text[i])) ++i;
        if (i > start) words_.push_back(text.substr(start, i - start));
    }
}

void LevelLine::Fail(const std::string& message) { throw Problem(message); }

std::string_view LevelLine::Word(std::string_view what) {
    if (AtEnd()) Fail(std::string(Keyword()) + " is missing " + std::string(what));
    return words_[pos_++];
}

std::optional<float> LevelLine::ToNumber(std::string_view w) {
    float v = 0;
    const char* first = w.data();
    const char* last = w.data() + w.size();
    if (first != last && *first == '+') ++first;
    auto [end, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || end != last || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> LevelLine::ToInteger(std::string_view w) {
    int v = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc() || end != w.data() + w.size()) return std::nullopt;
    return v;
}

float LevelLine::Number(std::string_view what) {
    std::string_view w = Word(what);
    auto v = ToNumber(w);
    if (!v) Fail(std::string(what) + " must be a number, not " + Quote(w));
    if (std::fabs(*v) > kMaxMetres)
        Fail(std::string(what) + " " + std::string(w) + " is out of range (at most " +
             std::to_string(static_cast<int>(kMaxMetres)) + ")");
    return *v;
}

int LevelLine::Integer(std::string_view what, int min, int max) {
    std::string_view w = Word(what);
    auto v = ToInteger(w);
    if (!v) Fail(std::string(what) + " must be a whole number, not " + Quote(w));
    if (*v < min || *v > max)
        Fail(std::string(what) + " " + std::string(w) + " is out of range (" + std::to_string(min) + " to " +
             std::to_string(max) + ")");
    return *v;
}

bool LevelLine::Accept(std::string_view word) {
    if (AtEnd() || words_[pos_] != word) return false;
    ++pos_;
    return true;
}

void LevelLine::End(std::string_view expected) {
    if (AtEnd()) return;
    std::string msg = "unexpected " + Quote(words_[pos_]) + " in " + std::string(Keyword());
    if (!expected.empty()) msg += " (it takes " + std::string(expected) + ")";
    Fail(msg);
}

}  // namespace ocels
