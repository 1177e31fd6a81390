#pragma once
// The line number (from 1) of the first line of `text` holding `marker`, or -1: for tests
// that check an error names the right line of a level they wrote.
#include <algorithm>
#include <string>

namespace ocels::test {

inline int LineOf(const std::string& text, const std::string& marker) {
    const size_t at = text.find(marker);
    return at == std::string::npos ? -1 : 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
}

}  // namespace ocels::test
