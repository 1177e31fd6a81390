#include "engine/desktop/WidgetLayer.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <GL/glew.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

namespace ocels {

WidgetLayer::WidgetLayer() = default;
WidgetLayer::~WidgetLayer() { Shutdown(); }

bool WidgetLayer::Init(SDL_Window* window, void* glContext) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini beside the player's files
    io.LogFilename = nullptr;
    // The cursor belongs to the game's mouse look; ImGui must not show or change it.
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    fonts_.Load();
    window_ = window;
    if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext) || !ImGui_ImplOpenGL3_Init("#version 330 core")) {
        ImGui::DestroyContext();
        return false;
    }
    started_ = true;
    return true;
}

void WidgetLayer::Shutdown() {
    if (!started_) return;
    if (fontTexture_) {
        // Ours, not the backend's: it would delete a name the GL may have given again.
        glDeleteTextures(1, &fontTexture_);
        fontTexture_ = 0;
    }
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    started_ = false;
}

void WidgetLayer::BeginInput(const Scene* scene, float width, float height) {
    width_ = width;
    height_ = height;
    if (scene)
        input_.Refresh(*scene, width, height);
    else
        pointer_ = {};
    // Widgets move under a still pointer too: hover follows them.
    if (lastPointer_.x >= 0.0f) input_.PointerMove(lastPointer_);
}

bool WidgetLayer::HandlePointer(const Scene& scene, const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            lastPointer_ = {float(e.motion.x), float(e.motion.y)};
            input_.PointerMove(lastPointer_);
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT) return false;
            lastPointer_ = {float(e.button.x), float(e.button.y)};
            input_.PointerMove(lastPointer_);
            return input_.PointerDown(scene, lastPointer_);
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) return false;
            lastPointer_ = {float(e.button.x), float(e.button.y)};
            input_.PointerUp(scene, lastPointer_);
            return false;
        case SDL_MOUSEWHEEL:
            if (lastPointer_.x < 0.0f) return false;
            return input_.Wheel(scene, lastPointer_, e.wheel.y);
        default: return false;
    }
}

void WidgetLayer::Shortcuts(const Scene& scene) {
    // Copied: a click may change what was pressed.
    std::set<std::string> pressed = Input::state().pressed;
    for (const auto& key : pressed) input_.Shortcut(scene, key);
}

void WidgetLayer::ClearPointer() {
    pointer_.hovered = pointer_.pressed = pointer_.dragging = 0;
    pointer_.dropdownHover = -1;
    lastPointer_ = {-1.0f, -1.0f};
}

void WidgetLayer::ShrinkFontTexture() {
    // The backend made the font atlas an RGBA texture of white with coverage in alpha: four
    // bytes a texel where one says it all (a software GL keeps every texture in memory).
    // One channel, read back as white with that alpha, looks the same.
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    unsigned char* alpha = nullptr;
    int w = 0, h = 0;
    atlas.GetTexDataAsAlpha8(&alpha, &w, &h);
    if (alpha && w > 0 && h > 0) {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, alpha);
        const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        GLuint old = GLuint(reinterpret_cast<intptr_t>(atlas.TexID));
        if (old) glDeleteTextures(1, &old);
        atlas.SetTexID(reinterpret_cast<ImTextureID>(intptr_t(texture)));
        fontTexture_ = texture;
        Log::Info("font atlas " + std::to_string(w) + "x" + std::to_string(h) + ", one byte a texel");
    }
    // Its two CPU copies (alpha and RGBA) are not needed again.
    atlas.ClearTexData();
}

void WidgetLayer::Draw(const Scene* scene, bool crosshair, const std::string& overlay) {
    if (!started_) return;
    ImGui_ImplOpenGL3_NewFrame();
    if (!fontPixelsFreed_) {
        fontPixelsFreed_ = true;
        ShrinkFontTexture();
    }
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    if (scene) {
        // Laid out again: the frame's updates may have moved, shown or hidden widgets.
        input_.Refresh(*scene, width_, height_);
        painter_.Draw(input_.layout());
    }
    if (crosshair) painter_.DrawCrosshair(width_, height_);
    if (!overlay.empty()) {
        ImDrawList& dl = *ImGui::GetForegroundDrawList();
        ImVec2 size = ImGui::CalcTextSize(overlay.c_str());
        // At the bottom-left, clear of the objective line and the HUD's top row.
        const float top = std::max(6.0f, height_ - size.y - 18.0f);
        dl.AddRectFilled(ImVec2(6, top), ImVec2(size.x + 18, top + size.y + 12), IM_COL32(0, 0, 0, 170), 4.0f);
        dl.AddText(ImVec2(12, top + 6), IM_COL32(230, 220, 200, 255), overlay.c_str());
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace ocels
