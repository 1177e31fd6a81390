#include "engine/desktop/UiFonts.h"

#include "engine/core/Log.h"

#include <imgui.h>

#include <filesystem>

namespace ocels {

namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";
constexpr float kBodySizes[] = {16.0f, 24.0f, 36.0f, 56.0f};
constexpr float kHeadingSizes[] = {40.0f, 72.0f};

// Latin with its extensions (Polish, Czech, ...), Cyrillic, punctuation and the few
// symbols the widgets draw (arrows, triangles, check marks).
constexpr ImWchar kBodyRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x0400, 0x04FF, 0x2010, 0x205E,
                                   0x2190, 0x2193, 0x25B2, 0x25BC, 0x2713, 0x2717, 0};
constexpr ImWchar kHeadingRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x2010, 0x205E, 0};

}  // namespace

void UiFonts::Load() {
    ImGuiIO& io = ImGui::GetIO();
    std::string body = std::string(kFontDir) + "DejaVuSans.ttf";
    std::string heading = std::string(kFontDir) + "DejaVuSerifCondensed-Bold.ttf";
    ImFontConfig cfg;
    cfg.OversampleH = 2;
    cfg.OversampleV = 1;
    if (std::filesystem::exists(body)) {
        for (float px : kBodySizes)
            if (ImFont* f = io.Fonts->AddFontFromFileTTF(body.c_str(), px, &cfg, kBodyRanges)) body_.push_back({f, px});
    }
    if (std::filesystem::exists(heading)) {
        for (float px : kHeadingSizes)
            if (ImFont* f = io.Fonts->AddFontFromFileTTF(heading.c_str(), px, &cfg, kHeadingRanges))
                heading_.push_back({f, px});
    }
    if (body_.empty()) {
        Log::Warn(std::string("no DejaVu fonts in ") + kFontDir + " (fonts-dejavu-core); using the built-in font");
        body_.push_back({io.Fonts->AddFontDefault(), 13.0f});
    }
}

ImFont* UiFonts::Pick(const std::vector<Baked>& set, float pixels) {
    for (const auto& b : set)
        if (b.pixels >= pixels) return b.font;
    return set.back().font;
}

ImFont* UiFonts::ForSize(float pixels, bool heading) const {
    if (heading && !heading_.empty()) return Pick(heading_, pixels);
    return Pick(body_, pixels);
}

}  // namespace ocels
