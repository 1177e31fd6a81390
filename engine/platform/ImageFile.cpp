#include "engine/platform/ImageFile.h"

#include "engine/core/Log.h"

// Static copies: other parts of the program may carry their own stb.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <filesystem>
#include <system_error>

namespace ocels {

std::optional<ImagePixels> ImageFile::Load(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        Log::Warn("picture " + path + " cannot be read: " + stbi_failure_reason());
        return std::nullopt;
    }
    ImagePixels img{w, h, std::vector<uint8_t>(data, data + static_cast<size_t>(w) * h * 4)};
    stbi_image_free(data);
    return img;
}

bool ImageFile::SavePng(const std::string& path, const ImagePixels& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        Log::Error("picture for " + path + " has no pixels");
        return false;
    }
    std::string tmp = path + ".tmp";
    if (!stbi_write_png(tmp.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        Log::Error("picture " + path + " cannot be written");
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        Log::Error("picture " + path + " cannot be put in place: " + ec.message());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace ocels
