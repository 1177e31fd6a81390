#include "engine/desktop/Screenshot.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <GL/glew.h>

// Debian's libstb holds the writer (linked with Dear ImGui, which needs it too).
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <system_error>

namespace ocels {

bool Picture::IsUniform() const {
    if (rgb.size() < 3) return true;
    for (size_t i = 3; i < rgb.size(); i += 3)
        if (std::memcmp(&rgb[i], &rgb[0], 3) != 0) return false;
    return true;
}

Picture Screenshot::Capture(int width, int height) {
    Picture p;
    p.width = width;
    p.height = height;
    p.rgb.resize(size_t(width) * size_t(height) * 3);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, p.rgb.data());
    // GL counts rows from the bottom; files count them from the top.
    size_t row = size_t(width) * 3;
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(p.rgb.begin() + long(y * row), p.rgb.begin() + long((y + 1) * row),
                         p.rgb.begin() + long((height - 1 - y) * row));
    return p;
}

bool Screenshot::Save(const Picture& picture, const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Written beside the target and renamed, so a reader never sees half a picture.
    std::filesystem::path tmp = file;
    tmp += ".part";
    if (!stbi_write_png(tmp.c_str(), picture.width, picture.height, 3, picture.rgb.data(), picture.width * 3)) {
        Log::Error("could not write the screenshot " + file.string());
        return false;
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        Log::Error("could not write the screenshot " + file.string() + ": " + ec.message());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    Log::Info("screenshot saved: " + file.string());
    return true;
}

std::filesystem::path Screenshot::NextFileName(const std::filesystem::path& folder) {
    const std::string stamp = Clock::LocalText("%Y%m%d-%H%M%S");
    std::filesystem::path file = folder / (std::string("ocels-") + stamp + ".png");
    for (int n = 2; std::filesystem::exists(file); ++n)
        file = folder / (std::string("ocels-") + stamp + "-" + std::to_string(n) + ".png");
    return file;
}

}  // namespace ocels
