#pragma once
// Pictures of what the window shows, saved as PNG files.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace ocels {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // rows from the top, 3 bytes a pixel
    // True when every pixel has the same colour (a blank or failed frame).
    bool IsUniform() const;
};

class Screenshot {
public:
    // Reads the frame just drawn (before the buffers swap).
    static Picture Capture(int width, int height);
    // Writes a PNG; false (and a log line) when the file cannot be written.
    static bool Save(const Picture& picture, const std::filesystem::path& file);
    // A new file name in `folder`: ocels-YYYYMMDD-HHMMSS[-n].png, never one that exists.
    static std::filesystem::path NextFileName(const std::filesystem::path& folder);
};

}  // namespace ocels
