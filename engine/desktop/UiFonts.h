#pragma once
// The widget fonts: Debian's DejaVu faces baked at a few sizes into Dear ImGui's atlas.
// Body text uses DejaVu Sans (with Latin Extended and Cyrillic for the translations);
// big headings use DejaVu Serif Condensed Bold, which reads better as a horror title.
#include <vector>

struct ImFont;

namespace ocels {

class UiFonts {
public:
    // Loads the faces into the current ImGui context's atlas (before its texture is built).
    void Load();
    // The baked font closest above `pixels`, for text drawn at that size.
    ImFont* ForSize(float pixels, bool heading) const;

private:
    struct Baked {
        ImFont* font;
        float pixels;
    };
    static ImFont* Pick(const std::vector<Baked>& set, float pixels);
    std::vector<Baked> body_, heading_;
};

}  // namespace ocels
