#pragma once
// The two story pictures the Mansion shows full screen: a handwritten note on yellowed
// paper and an old photograph of the family before the house. Drawn in code and
// registered as textures under their names.
namespace ocels {

class StoryPictures {
public:
    static constexpr const char* kNote = "StoryNote";
    static constexpr const char* kPhoto = "StoryPhoto";
    static constexpr float kNoteAspect = 0.75f;   // width over height
    static constexpr float kPhotoAspect = 1.4f;

    // Draws and registers both (again only when they are missing).
    static void Register();
};

}  // namespace ocels
