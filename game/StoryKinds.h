#pragma once
// The placed objects of level files that bring the story into a level: the journal (its
// lists, its window and its HUD button) and the tutorial's manager with its tip panels.
namespace ocels {

class StoryKinds {
public:
    StoryKinds() = delete;

    // Registers "Journal" and "TutorialManager".
    static void Register();
};

}  // namespace ocels
