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
    // The decoded picture, or nothing (and a log line) when it is missing or not a picture;
    // `error`, when given, receives the reason.
    static std::optional<ImagePixels> Load(const std::string& path, std::string* error = nullptr);
    // Writes a PNG atomically (a temporary file renamed into place); false on failure, the
    // reason in `error` when given.
    static bool SavePng(const std::string& path, const ImagePixels& image, std::string* error = nullptr);
    // The picture shrunk, keeping its proportions, so that neither side exceeds `maxSide`;
    // a picture small enough already comes back as it is.
    static ImagePixels FitWithin(const ImagePixels& image, int maxSide);
    // Turns the rows upside down. Files hold their top row first; a texture holds its
    // bottom row first (texture coordinates start at the bottom-left).
    static void FlipRows(ImagePixels& image);
};

}  // namespace ocels
