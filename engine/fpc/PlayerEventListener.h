#pragma once
// A component that serves named values through the player event handler (the game's
// pause handler serves "PauseWrapper"). Register it with PlayerEventHandler::Register.
#include <string_view>

namespace ocels {

class PlayerEventListener {
public:
    virtual ~PlayerEventListener() = default;
    // True when this listener serves the value `name`.
    virtual bool ServesValue(std::string_view name) const = 0;
    virtual bool GetValue(std::string_view name) const = 0;
    virtual void SetValue(std::string_view name, bool value) = 0;
};

}  // namespace ocels
