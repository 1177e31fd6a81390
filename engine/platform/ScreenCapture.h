#pragma once
// Pictures of the screen asked for by the game (sharing the results). A request is served
// after the next frame is drawn: the picture is saved as a PNG in the data folder's
// screenshots folder and the caller hears its path on the main thread. Only a front end
// that draws can serve one; without it (headless runs) a request is answered at once with
// no picture.
#include <filesystem>
#include <functional>
#include <optional>

namespace ocels {

class ScreenCapture {
public:
    using Done = std::function<void(const std::optional<std::filesystem::path>& file)>;

    // Asks for a picture of the next frame drawn.
    static void Request(Done done);

    // The front end: whether it draws frames (set when its window opens, cleared when it closes).
    static void SetServed(bool served);
    static bool Served();
    // The front end, after drawing a frame: whether a picture is waiting to be taken...
    static bool Wanted();
    // ...and the file it was saved to (none when saving failed), handed to the callers.
    static void Deliver(const std::optional<std::filesystem::path>& file);
    // Where pictures go: the data folder's "screenshots".
    static std::filesystem::path Folder();
};

}  // namespace ocels
