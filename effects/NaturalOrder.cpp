#include "effects/NaturalOrder.h"

namespace ocels {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The piece of `s` starting at `at`: a run of digits or a run of anything else.
std::string_view Piece(std::string_view s, size_t at) {
    const bool digits = IsDigit(s[at]);
    size_t end = at;
    while (end < s.size() && IsDigit(s[end]) == digits) ++end;
    return s.substr(at, end - at);
}

int Sign(int v) { return (v > 0) - (v < 0); }

// Two digit runs by value, without converting: a texture name may hold more digits than
// any integer type (a date stamp and a counter run together).
int CompareNumbers(std::string_view a, std::string_view b) {
    while (a.size() > 1 && a.front() == '0') a.remove_prefix(1);
    while (b.size() > 1 && b.front() == '0') b.remove_prefix(1);
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return Sign(a.compare(b));
}

}  // namespace

int NaturalOrder::Compare(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        std::string_view pa = Piece(a, i), pb = Piece(b, j);
        int c = IsDigit(pa.front()) && IsDigit(pb.front()) ? CompareNumbers(pa, pb) : Sign(pa.compare(pb));
        if (c != 0) return c;
        i += pa.size();
        j += pb.size();
    }
    if (i < a.size() || j < b.size()) return i < a.size() ? 1 : -1;
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Same pieces and length ("a01b2" and "a1b02"): plain text keeps the order total, so
    // a sort never depends on where the two started.
    return Sign(a.compare(b));
}

}  // namespace ocels
