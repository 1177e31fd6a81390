#pragma once
// One action's row of the controls window: its keyboard key and controller button, each
// a button that, clicked, waits for the next key (or controller button) pressed and binds
// the action to it; Escape gives up waiting. A key another action already uses is shown
// beside the row, with the other actions' names, and stays bound until the player moves one.
#include "engine/core/Component.h"

#include <string>

namespace ocels {

class Button;
class Text;

class KeyRebindRow : public Component {
    OCELS_COMPONENT(KeyRebindRow)
public:
    std::string action;  // KeyBindings' name
    Button* keyButton = nullptr;
    Button* padButton = nullptr;
    Text* conflictLabel = nullptr;

    enum class Waiting { Nothing, Key, Pad };
    void Listen(Waiting what);
    Waiting waiting() const { return waiting_; }
    // Shows the bindings and the conflicts as they are now.
    void Show();
    // A row is waiting for a key, or took or gave up on one this frame: the keys pressed
    // are the row's, not the windows' (Escape must not also close the options).
    static bool Busy();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Stop();

    Waiting waiting_ = Waiting::Nothing;
    static inline int listening_ = 0;
    static inline long long stoppedFrame_ = -1;
};

}  // namespace ocels
