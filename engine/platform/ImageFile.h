#pragma once
// Reads and writes picture files (PNG and the other formats stb reads).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ocels {

struct ImagePixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4
};

class ImageFile {
public:
    // The decoded picture, or nothing (and a log line) when it is missing or not a picture.
    static std::optional<ImagePixels> Load(const std::string& path);
    // Writes a PNG atomically (a temporary file renamed into place); false on failure.
    static bool SavePng(const std::string& path, const ImagePixels& image);
};

}  // namespace ocels
