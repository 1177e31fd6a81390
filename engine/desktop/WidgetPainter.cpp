/*
 * Turns the laid-out widgets of a frame into Dear ImGui draw commands. Draw walks the layout in
 * its own order, so later widgets cover earlier ones, and hands each to the routine for its type;
 * most of those build on DrawPanel for the box and DrawLabel for text. Hover, press, drag, focus
 * and the open list come from the pointer state that WidgetInput shares, and nothing here changes
 * it. Sizes follow the placed rectangle or its scale, so the look holds on any window. It has to
 * run between ImGui's NewFrame and Render.
 */
#include "engine/desktop/WidgetPainter.h"

#include "engine/core/Crosshair.h"
#include "engine/core/Time.h"

#include "engine/core/TouchControls.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ocels {

namespace {

// The theme.
const glm::vec4 kPanel{0.06f, 0.04f, 0.04f, 0.86f};
// The hover and press shades apply while a widget's own colour is white; another colour is
// lightened or darkened in DrawPanel instead.
const glm::vec4 kPanelHover{0.16f, 0.05f, 0.05f, 0.92f};
const glm::vec4 kPanelPressed{0.03f, 0.01f, 0.01f, 0.95f};
const glm::vec4 kEdge{0.45f, 0.06f, 0.05f, 1.0f};
const glm::vec4 kEdgeHover{0.85f, 0.12f, 0.08f, 1.0f};
const glm::vec4 kBone{0.90f, 0.86f, 0.76f, 1.0f};
const glm::vec4 kBlood{0.62f, 0.05f, 0.04f, 1.0f};
// Also used on live widgets, for placeholder text, a carousel's dead-end arrow and its unlit dots,
// so a change here shows beyond disabled controls.
const glm::vec4 kDisabled{0.45f, 0.42f, 0.40f, 0.55f};
// Texts at least this tall (window pixels) use the heading face.
constexpr float kHeadingPixels = 46.0f;

// ImGui clamps each channel to 0..1 while packing, so a colour that DrawPanel brightened past 1
// saturates instead of spilling into the next channel.
ImU32 Col(const glm::vec4& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.x, c.y, c.z, c.w)); }
ImVec2 V(glm::vec2 p) { return ImVec2(p.x, p.y); }
// Alpha is left out: a half-transparent white still counts as white, and a caller that cares must
// test w itself, as DrawCarousel does.
bool IsWhite(const glm::vec4& c) { return c.x > 0.999f && c.y > 0.999f && c.z > 0.999f; }

// Where a ray from the box centre at angle `a` leaves the box (a = 0 points down, clockwise on screen).
glm::vec2 EdgePoint(glm::vec2 c, glm::vec2 half, float a) {
    // Screen y grows downwards, so a quarter turn from straight down points left. With half = (50,
    // 20) and a = pi/2, tx is 50 and ty is 1e9, and the point lands 50 pixels left of the centre.
    glm::vec2 d{-std::sin(a), std::cos(a)};
    // The distance along the ray to the left or right side. A ray nearly parallel to them gets a
    // huge distance instead of a division by zero, and the smaller of tx and ty is the side met
    // first.
    float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f;
    float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f;
    return c + d * std::min(tx, ty);
}

}  // namespace

// The first cast that fits wins, so a widget class derived from another one listed here must be
// tested before its base. A widget of no listed type draws nothing.
void WidgetPainter::Draw(const WidgetLayout& layout) {
    ImDrawList& dl = *ImGui::GetBackgroundDrawList();
    const PlacedWidget* openList = nullptr;
    for (const auto& p : layout.widgets()) {
        Widget* w = p.widget;
        if (auto* image = dynamic_cast<Image*>(w)) DrawImage(dl, p, *image);
        else if (auto* text = dynamic_cast<Text*>(w)) DrawText(dl, p, *text);
        else if (auto* button = dynamic_cast<Button*>(w)) DrawButton(dl, p, *button);
        else if (auto* slider = dynamic_cast<Slider*>(w)) DrawSlider(dl, p, *slider);
        else if (auto* toggle = dynamic_cast<Toggle*>(w)) DrawToggle(dl, p, *toggle);
        else if (auto* dropdown = dynamic_cast<Dropdown*>(w)) DrawDropdown(dl, p, *dropdown);
        else if (auto* field = dynamic_cast<InputField*>(w)) DrawInputField(dl, p, *field);
        else if (auto* carousel = dynamic_cast<Carousel*>(w)) DrawCarousel(dl, p, *carousel);
        else if (auto* stick = dynamic_cast<TouchJoystick*>(w)) DrawJoystick(dl, p, *stick);
        // The pointer refers into the layout's own vector, which must not be rebuilt before the
        // list is drawn. If the drop-down was hidden and is no longer placed, no list appears.
        if (p.id == pointer_.openDropdown) openList = &p;
    }
    // The open list lies over everything else.
    if (openList) DrawDropdownList(dl, *openList, static_cast<const Dropdown&>(*openList->widget));
}

// Shares the background list with the widgets, so it lies over them when called after Draw, but
// under an open drop-down list.
void WidgetPainter::DrawCrosshair(float width, float height) {
    if (Crosshair::hidden) return;
    ImDrawList& dl = *ImGui::GetBackgroundDrawList();
    ImVec2 c(width * 0.5f, height * 0.5f);
    // Sized by the window, readable on a large screen too.
    const float unit = std::max(1.0f, height / 720.0f);
    // A window 1080 pixels high gives a unit of 1.5 and a dot of radius 4.5; below 720 the unit
    // stays 1, so the dot never gets smaller than 3 pixels.
    const float r = 3.0f * unit;
    dl.AddCircleFilled(c, r + 1.5f * unit, Col({0, 0, 0, 0.55f}), 16);
    dl.AddCircleFilled(c, r, Col({kBone.x, kBone.y, kBone.z, 0.85f}), 16);
    // On something usable: a ring around the dot.
    if (Crosshair::onUsable) {
        // The dark ring is twice as wide as the pale one on top, which leaves one unit of outline
        // on either side against bright scenes.
        dl.AddCircle(c, 11.0f * unit, Col({0, 0, 0, 0.5f}), 32, 4.0f * unit);
        dl.AddCircle(c, 11.0f * unit, Col({kBone.x, kBone.y, kBone.z, 0.95f}), 32, 2.0f * unit);
    }
    // Just picked something up: a ring that widens and fades.
    const float since = Time::time() - Crosshair::pickedAt;
    // A pick-up time ahead of the clock gives a negative value and draws nothing. Halfway through
    // the flash t is 0.5: the radius is 27 units and the alpha 0.45.
    if (since >= 0.0f && since < Crosshair::kFlashSeconds) {
        const float t = since / Crosshair::kFlashSeconds;
        dl.AddCircle(c, (12.0f + 30.0f * t) * unit, Col({0.95f, 0.8f, 0.3f, 0.9f * (1.0f - t)}), 48, 3.0f * unit);
    }
}

void WidgetPainter::DrawJoystick(ImDrawList& dl, const PlacedWidget& p, const TouchJoystick& stick) {
    if (!stick.visible()) return;
    glm::vec2 c = (p.min + p.max) * 0.5f;
    float r = (p.max.x - p.min.x) * 0.5f;
    // Taken from the placed width, not from p.scale, because Place may stretch a full-width
    // rectangle. A stick 200 units wide placed 300 pixels wide gives 1.5, so a knob offset of 40
    // moves it 60 pixels.
    float unit = r / std::max(stick.rect.width * 0.5f, 1.0f);  // window pixels per reference unit
    dl.AddCircleFilled(V(c), r, Col({0, 0, 0, 0.25f}), 48);
    dl.AddCircle(V(c), r, Col({kBone.x, kBone.y, kBone.z, 0.5f}), 48, std::max(1.5f, 3.0f * p.scale));
    glm::vec2 k = c + stick.knobOffset() * unit;
    dl.AddCircleFilled(V(k), r * 0.42f, Col({kBone.x, kBone.y, kBone.z, stick.interactable ? 0.6f : 0.25f}), 32);
}

void WidgetPainter::DrawImage(ImDrawList& dl, const PlacedWidget& p, const Image& image) {
    // Texture 0 stands for no sprite, an unset lookup or a lookup that gave 0; the shape is then
    // filled with the plain colour.
    unsigned texture = image.sprite.empty() || !sprites_ ? 0u : sprites_(image.sprite);
    float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    // Simple images ignore the fill amount, so they are drawn even when it is zero.
    if (image.fillMethod != ImageFill::Simple && fill <= 0.0f) return;
    glm::vec2 size = p.max - p.min;
    ImU32 col = Col(image.color);
    ImTextureID tex = texture ? reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture)) : nullptr;

    // Texture coordinates come from the position within the whole box, so a partial fill crops the
    // sprite instead of squeezing it. A quarter fill of a 200-pixel box draws 50 pixels with u
    // from 0 to 0.25. The small floor keeps an empty box from dividing by zero.
    auto rect = [&](glm::vec2 a, glm::vec2 b) {
        glm::vec2 uvA = (a - p.min) / glm::max(size, glm::vec2(1e-3f));
        glm::vec2 uvB = (b - p.min) / glm::max(size, glm::vec2(1e-3f));
        if (tex)
            dl.AddImage(tex, V(a), V(b), ImVec2(uvA.x, uvA.y), ImVec2(uvB.x, uvB.y), col);
        else
            dl.AddRectFilled(V(a), V(b), col);
    };

    switch (image.fillMethod) {
        case ImageFill::Simple: rect(p.min, p.max); break;
        case ImageFill::Horizontal: rect(p.min, {p.min.x + size.x * fill, p.max.y}); break;
        // Grows upwards from the bottom edge, since y runs down the screen.
        case ImageFill::Vertical: rect({p.min.x, p.max.y - size.y * fill}, p.max); break;
        case ImageFill::Radial: {
            // A fan from the centre, starting at the bottom and turning clockwise; the box
            // corners are added so the full image keeps its square corners.
            glm::vec2 c = (p.min + p.max) * 0.5f, half = size * 0.5f;
            float end = fill * 6.2831853f;
            std::vector<float> angles;
            for (int i = 0; i <= 48; ++i) angles.push_back(end * float(i) / 48.0f);
            // The angle from straight down to the bottom-left corner; the other three mirror it.
            // In a square they are 45, 135, 225 and 315 degrees. Without them a slice spanning a
            // corner would cut it off.
            float cornerAngle = std::atan2(half.x, half.y);
            for (float a : {cornerAngle, 3.14159265f - cornerAngle, 3.14159265f + cornerAngle, 6.2831853f - cornerAngle})
                if (a < end) angles.push_back(a);
            // Neighbouring angles bound one triangle each, so they must be in order. A full turn
            // has 49 steps and 4 corners, which makes 52 triangles; a corner that falls on a step
            // just adds an empty one.
            std::sort(angles.begin(), angles.end());
            if (tex) dl.PushTextureID(tex);
            // Without a sprite the triangles sample the font atlas's white texel, so the vertex
            // colour comes through unchanged.
            ImVec2 white = ImGui::GetFontTexUvWhitePixel();
            auto uv = [&](glm::vec2 q) {
                if (!tex) return white;
                glm::vec2 t = (q - p.min) / glm::max(size, glm::vec2(1e-3f));
                return ImVec2(t.x, t.y);
            };
            int tris = int(angles.size()) - 1;
            // The reserved counts must match what the loop writes: three vertices and three
            // indices a triangle, with no vertex shared.
            dl.PrimReserve(tris * 3, tris * 3);
            for (int i = 0; i < tris; ++i) {
                glm::vec2 a = EdgePoint(c, half, angles[i]), b = EdgePoint(c, half, angles[i + 1]);
                // Read before the vertices are written, because each PrimWriteVtx moves this
                // counter on.
                ImDrawIdx base = static_cast<ImDrawIdx>(dl._VtxCurrentIdx);
                dl.PrimWriteVtx(V(c), uv(c), col);
                dl.PrimWriteVtx(V(a), uv(a), col);
                dl.PrimWriteVtx(V(b), uv(b), col);
                dl.PrimWriteIdx(base);
                dl.PrimWriteIdx(static_cast<ImDrawIdx>(base + 1));
                dl.PrimWriteIdx(static_cast<ImDrawIdx>(base + 2));
            }
            if (tex) dl.PopTextureID();
            break;
        }
    }
}

// Centres the lines vertically in the box and does not clip, so text too long for the box runs
// past its edges.
void WidgetPainter::DrawLabel(ImDrawList& dl, const std::string& text, glm::vec2 min, glm::vec2 max, float pixels,
                              TextAlign align, const glm::vec4& color, bool wrap) {
    if (text.empty() || pixels < 1.0f) return;
    ImFont* font = fonts_.ForSize(pixels, pixels >= kHeadingPixels);
    float width = std::max(max.x - min.x, 1.0f);
    // The face's own size may differ from the one asked for, and the word-wrap call takes a ratio:
    // 30-pixel text from a 40-pixel face gives 0.75.
    float scale = pixels / font->FontSize;
    // Break into lines: at newlines, and at word boundaries when a line is too wide.
    std::vector<std::pair<const char*, const char*>> lines;
    // The lines are pointer pairs into the caller's string, not copies, so it must stay unchanged
    // until they are drawn.
    const char* s = text.c_str();
    const char* end = s + text.size();
    while (s < end) {
        const char* nl = std::find(s, end, '\n');
        const char* lineEnd = nl;
        if (wrap) {
            const char* cut = font->CalcWordWrapPositionA(scale, s, nl, width);
            // A cut at s itself would make no headway and loop for ever, so the rest of the line
            // is then taken whole.
            if (cut > s && cut < nl) lineEnd = cut;
        }
        lines.emplace_back(s, lineEnd);
        s = lineEnd;
        if (s < end && *s == '\n') ++s;
        while (s < end && s != nl && *s == ' ') ++s;  // a wrapped line starts at its word
        // Reached when a wrapped line had only spaces left before its newline: the newline is
        // consumed here, or it would add a blank line. Two newlines in a row still give one.
        if (s == nl && nl < end) ++s;
    }
    float lineHeight = pixels * 1.1f;
    // Two lines of 20-pixel text take 44 pixels, so in a box from 0 to 100 the first starts at 28.
    float y = (min.y + max.y) * 0.5f - lineHeight * float(lines.size()) * 0.5f;
    // A soft shadow keeps pale text readable over bright scenes.
    ImU32 shadow = Col({0, 0, 0, 0.6f * color.w});
    ImU32 col = Col(color);
    for (auto [a, b] : lines) {
        float w = font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, a, b).x;
        float x = align == TextAlign::Left    ? min.x
                  : align == TextAlign::Right ? max.x - w
                                              : (min.x + max.x - w) * 0.5f;
        // One pixel at least, two at 48-pixel text. The shadow's alpha follows the text's, so both
        // fade together.
        float off = std::max(1.0f, pixels / 24.0f);
        dl.AddText(font, pixels, ImVec2(x + off, y + off), shadow, a, b);
        dl.AddText(font, pixels, ImVec2(x, y), col, a, b);
        y += lineHeight;
    }
}

void WidgetPainter::DrawText(ImDrawList& dl, const PlacedWidget& p, const Text& text) {
    DrawLabel(dl, text.text, p.min, p.max, text.fontSize * p.scale, text.align, text.color);
}

void WidgetPainter::DrawPanel(ImDrawList& dl, const PlacedWidget& p, bool interactable, const glm::vec4& tint) {
    bool hovered = interactable && pointer_.hovered == p.id;
    // Sliding off a held widget shows it released, in keeping with a click that needs the pointer
    // to come up on it.
    bool pressed = interactable && pointer_.pressed == p.id && hovered;
    glm::vec4 bg = pressed ? kPanelPressed : hovered ? kPanelHover : kPanel;
    glm::vec4 edge = hovered ? kEdgeHover : kEdge;
    // A tint channel of 0.4 becomes 0.34 at rest, 0.46 under the pointer and 0.24 when pressed;
    // its alpha multiplies that of the theme shade chosen above.
    if (!IsWhite(tint)) bg = glm::vec4(glm::vec3(tint) * (pressed ? 0.6f : hovered ? 1.15f : 0.85f), tint.w * bg.w);
    // Comes after the tint so that a disabled widget looks the same whatever its colour.
    if (!interactable) {
        bg = glm::vec4(0.08f, 0.08f, 0.08f, 0.7f);
        edge = kDisabled;
    }
    float r = 6.0f * p.scale;
    float line = std::max(1.0f, 3.0f * p.scale);
    dl.AddRectFilled(V(p.min), V(p.max), Col(bg), r);
    // A darker band at the bottom gives the panel some depth.
    dl.AddRectFilledMultiColor(ImVec2(p.min.x + line, (p.min.y + p.max.y) * 0.5f), ImVec2(p.max.x - line, p.max.y - line),
                               Col({0, 0, 0, 0}), Col({0, 0, 0, 0}), Col({0, 0, 0, 0.35f}), Col({0, 0, 0, 0.35f}));
    dl.AddRect(V(p.min), V(p.max), Col(edge), r, 0, line);
}

void WidgetPainter::DrawButton(ImDrawList& dl, const PlacedWidget& p, const Button& button) {
    DrawPanel(dl, p, button.interactable, button.color);
    float h = p.max.y - p.min.y;
    glm::vec2 pad{h * 0.12f, 0.0f};
    // A button 100 pixels high gets 45-pixel text in the body face; at 200 pixels and scale 1 the
    // cap of 60 applies, which is tall enough for the heading face.
    DrawLabel(dl, button.label, p.min + pad, p.max - pad, std::min(h * 0.45f, 60.0f * p.scale), TextAlign::Center,
              button.interactable ? kBone : kDisabled, false);
}

void WidgetPainter::DrawSlider(ImDrawList& dl, const PlacedWidget& p, const Slider& slider) {
    float h = p.max.y - p.min.y;
    float range = slider.maxValue - slider.minValue;
    // An empty or reversed range puts the knob at the left end. A value of 2.5 in 0..10 gives
    // 0.25, so a track from 100 to 300 has its knob at 150.
    float t = range > 0 ? std::clamp((slider.value() - slider.minValue) / range, 0.0f, 1.0f) : 0.0f;
    float cy = (p.min.y + p.max.y) * 0.5f;
    float track = std::max(3.0f, h * 0.22f);
    glm::vec4 fill = slider.interactable ? kBlood : kDisabled;
    dl.AddRectFilled(ImVec2(p.min.x, cy - track * 0.5f), ImVec2(p.max.x, cy + track * 0.5f), Col(kPanel), track * 0.5f);
    float x = p.min.x + (p.max.x - p.min.x) * t;
    dl.AddRectFilled(ImVec2(p.min.x, cy - track * 0.5f), ImVec2(x, cy + track * 0.5f), Col(fill), track * 0.5f);
    dl.AddRect(ImVec2(p.min.x, cy - track * 0.5f), ImVec2(p.max.x, cy + track * 0.5f), Col(kEdge), track * 0.5f);
    // A drag keeps the knob enlarged even when the pointer strays off the slider.
    bool hot = pointer_.hovered == p.id || pointer_.dragging == p.id;
    float knob = h * (hot ? 0.42f : 0.36f);
    dl.AddCircleFilled(ImVec2(x, cy), knob, Col(slider.interactable ? kBone : kDisabled), 24);
    dl.AddCircle(ImVec2(x, cy), knob, Col(kBlood), 24, std::max(1.0f, 2.0f * p.scale));
}

void WidgetPainter::DrawToggle(ImDrawList& dl, const PlacedWidget& p, const Toggle& toggle) {
    float h = p.max.y - p.min.y;
    float box = h * 0.8f;
    glm::vec2 bmin{p.min.x, p.min.y + (h - box) * 0.5f}, bmax = bmin + glm::vec2(box);
    // The copy keeps the toggle's id, so DrawPanel lights the box when the pointer is over the
    // label too.
    PlacedWidget boxRect = p;
    boxRect.min = bmin;
    boxRect.max = bmax;
    DrawPanel(dl, boxRect, toggle.interactable, glm::vec4(1.0f));
    if (toggle.isOn()) {
        // A hand-drawn check in blood red.
        float th = std::max(2.0f, box * 0.12f);
        ImVec2 a(bmin.x + box * 0.2f, bmin.y + box * 0.52f), b(bmin.x + box * 0.42f, bmin.y + box * 0.75f),
            c(bmin.x + box * 0.82f, bmin.y + box * 0.25f);
        ImU32 col = Col(toggle.interactable ? glm::vec4(0.85f, 0.1f, 0.08f, 1.0f) : kDisabled);
        dl.AddLine(a, b, col, th);
        dl.AddLine(b, c, col, th);
    }
    DrawLabel(dl, toggle.label, {bmax.x + box * 0.35f, p.min.y}, p.max, h * 0.5f, TextAlign::Left,
              toggle.interactable ? kBone : kDisabled, false);
}

void WidgetPainter::DrawDropdown(ImDrawList& dl, const PlacedWidget& p, const Dropdown& dropdown) {
    DrawPanel(dl, p, dropdown.interactable, dropdown.color);
    float h = p.max.y - p.min.y;
    // A value past the last option, or an empty list, shows a blank label.
    std::string current = dropdown.value() < int(dropdown.options.size()) ? dropdown.options[dropdown.value()] : "";
    // Stops one height short of the right edge, leaving a square for the arrow, which points up
    // while the list is open.
    DrawLabel(dl, current, {p.min.x + h * 0.3f, p.min.y}, {p.max.x - h, p.max.y}, h * 0.45f, TextAlign::Left,
              dropdown.interactable ? kBone : kDisabled, false);
    float s = h * 0.18f;
    ImVec2 c(p.max.x - h * 0.5f, (p.min.y + p.max.y) * 0.5f);
    bool open = pointer_.openDropdown == p.id;
    if (open)
        dl.AddTriangleFilled(ImVec2(c.x - s, c.y + s * 0.6f), ImVec2(c.x + s, c.y + s * 0.6f), ImVec2(c.x, c.y - s * 0.6f),
                             Col(kBlood));
    else
        dl.AddTriangleFilled(ImVec2(c.x - s, c.y - s * 0.6f), ImVec2(c.x + s, c.y - s * 0.6f), ImVec2(c.x, c.y + s * 0.6f),
                             Col(kBlood));
}

void WidgetPainter::DrawInputField(ImDrawList& dl, const PlacedWidget& p, const InputField& field) {
    DrawPanel(dl, p, field.interactable, field.color);
    float h = p.max.y - p.min.y;
    const bool empty = field.text.empty();
    // The end of a long path is the part worth seeing.
    std::string shown = empty && !field.focused ? field.placeholder : field.text;
    // Estimates a character at 0.26 of the height: a field of 520 by 50 has room for 40. A longer
    // text keeps its last 40 after the dots.
    const size_t room = static_cast<size_t>(std::max(8.0f, (p.max.x - p.min.x) / (h * 0.26f)));
    if (!empty && shown.size() > room) shown = "..." + shown.substr(shown.size() - room);
    // Added after the shortening so the caret is never cut away. A focused empty field shows the
    // caret alone, without its placeholder.
    if (field.focused) shown += "|";
    DrawLabel(dl, shown, {p.min.x + h * 0.3f, p.min.y}, {p.max.x - h * 0.3f, p.max.y}, h * 0.45f, TextAlign::Left,
              empty && !field.focused ? kDisabled : kBone, false);
}

void WidgetPainter::DrawDropdownList(ImDrawList& dl, const PlacedWidget& p, const Dropdown& dropdown) {
    // ImGui renders the foreground list after the background one that dl refers to, so the options
    // also cover widgets placed later.
    ImDrawList& top = *ImGui::GetForegroundDrawList();
    (void)dl;
    for (int i = 0; i < int(dropdown.options.size()); ++i) {
        // The rows come from WidgetInput's own geometry, so the painting follows any change made
        // there.
        PlacedWidget r = WidgetInput::OptionRect(p, i);
        bool hot = pointer_.dropdownHover == i, chosen = dropdown.value() == i;
        top.AddRectFilled(V(r.min), V(r.max), Col(hot ? kPanelHover : glm::vec4(0.04f, 0.03f, 0.03f, 0.97f)));
        top.AddRect(V(r.min), V(r.max), Col(kEdge), 0.0f, 0, std::max(1.0f, p.scale * 2.0f));
        float h = r.max.y - r.min.y;
        DrawLabel(top, dropdown.options[i], {r.min.x + h * 0.3f, r.min.y}, r.max, h * 0.45f, TextAlign::Left,
                  chosen ? glm::vec4(0.95f, 0.3f, 0.25f, 1.0f) : kBone, false);
    }
}

void WidgetPainter::DrawCarousel(ImDrawList& dl, const PlacedWidget& p, const Carousel& carousel) {
    glm::vec2 size = p.max - p.min;
    // Opaque white means no background at all; a translucent white is still painted.
    if (!IsWhite(carousel.color) || carousel.color.w < 1.0f)
        dl.AddRectFilled(V(p.min), V(p.max), Col(carousel.color), 6.0f * p.scale);
    // The row the arrow keys turn.
    if (pointer_.focused == p.id) dl.AddRect(V(p.min), V(p.max), Col(kBlood), 6.0f * p.scale, 0, 2.0f * p.scale);
    // Signed, so that n - 1 is -1 for an empty row and the next arrow is dimmed.
    int n = int(carousel.items.size());
    std::string item = n > 0 && carousel.index() < n ? carousel.items[carousel.index()] : "";
    // In a row 400 pixels wide each arrow gets 100 and the item the 200 between them.
    float arrowW = size.x * 0.25f;
    DrawLabel(dl, item, {p.min.x + arrowW, p.min.y}, {p.max.x - arrowW, p.max.y - size.y * 0.15f},
              std::min(size.y * 0.4f, 64.0f * p.scale), TextAlign::Center, kBone);
    // The arrows, dimmed at the ends of a row that does not wrap.
    bool hovered = pointer_.hovered == p.id;
    float s = std::min(arrowW, size.y) * 0.22f;
    // The item's box leaves out the bottom 15 percent, which centres its text at 42.5 percent of
    // the height; the arrows line up with it.
    float cy = p.min.y + size.y * 0.42f;
    bool canPrev = carousel.wrap || carousel.index() > 0, canNext = carousel.wrap || carousel.index() < n - 1;
    auto arrowCol = [&](bool can) { return Col(can ? (hovered ? kEdgeHover : kBlood) : kDisabled); };
    float lx = p.min.x + arrowW * 0.5f, rx = p.max.x - arrowW * 0.5f;
    dl.AddTriangleFilled(ImVec2(lx + s * 0.6f, cy - s), ImVec2(lx + s * 0.6f, cy + s), ImVec2(lx - s * 0.6f, cy),
                         arrowCol(canPrev));
    dl.AddTriangleFilled(ImVec2(rx - s * 0.6f, cy - s), ImVec2(rx - s * 0.6f, cy + s), ImVec2(rx + s * 0.6f, cy),
                         arrowCol(canNext));
    // One dot per item, the current one lit.
    if (n > 1) {
        // Five items in a 400 by 100 box give dots of radius 3.5 set 10.5 apart, so the first lies
        // 21 pixels left of the centre. More items shrink the dots, down to 2 pixels.
        float dot = std::max(2.0f, std::min(size.y * 0.035f, size.x * 0.4f / float(n)));
        float gap = dot * 3.0f;
        float x0 = (p.min.x + p.max.x) * 0.5f - gap * float(n - 1) * 0.5f;
        float y = p.max.y - size.y * 0.08f;
        for (int i = 0; i < n; ++i)
            dl.AddCircleFilled(ImVec2(x0 + gap * float(i), y), dot, Col(i == carousel.index() ? kBlood : kDisabled), 12);
    }
}

}  // namespace ocels
