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
#define STB_IMAGE_RESIZE_STATIC
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image_resize.h>

#include <algorithm>
#include <cmath>

#include <filesystem>
#include <system_error>

namespace ocels {

std::optional<ImagePixels> ImageFile::Load(const std::string& path, std::string* error) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        std::error_code ec;
        const std::string reason = !std::filesystem::exists(path, ec) ? "no such file" : stbi_failure_reason();
        Log::Warn("picture " + path + " cannot be read: " + reason);
        if (error) *error = reason;
        return std::nullopt;
    }
    ImagePixels img{w, h, std::vector<uint8_t>(data, data + static_cast<size_t>(w) * h * 4)};
    stbi_image_free(data);
    return img;
}

bool ImageFile::SavePng(const std::string& path, const ImagePixels& image, std::string* error) {
    auto fail = [&](const std::string& reason) {
        Log::Error("picture " + path + ": " + reason);
        if (error) *error = reason;
        return false;
    };
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
        return fail("the picture has no pixels");
    std::string tmp = path + ".tmp";
    if (!stbi_write_png(tmp.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4))
        return fail("the file cannot be written");
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return fail("the file cannot be put in place: " + ec.message());
    }
    return true;
}

ImagePixels ImageFile::FitWithin(const ImagePixels& image, int maxSide) {
    const int longest = std::max(image.width, image.height);
    if (maxSide <= 0 || longest <= maxSide || image.rgba.empty()) return image;
    const double k = double(maxSide) / double(longest);
    ImagePixels out;
    out.width = std::max(1, int(std::lround(image.width * k)));
    out.height = std::max(1, int(std::lround(image.height * k)));
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    stbir_resize_uint8(image.rgba.data(), image.width, image.height, 0, out.rgba.data(), out.width, out.height, 0, 4);
    return out;
}

void ImageFile::FlipRows(ImagePixels& image) {
    const size_t row = static_cast<size_t>(std::max(image.width, 0)) * 4;
    if (row == 0 || image.rgba.size() < row * static_cast<size_t>(std::max(image.height, 0))) return;
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(image.rgba.begin() + static_cast<std::ptrdiff_t>(row * top),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>(row * (top + 1)),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>(row * bottom));
}

}  // namespace ocels
