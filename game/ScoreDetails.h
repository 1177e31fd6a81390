#pragma once
// The summary of the selection on the results screen: the location, the mode, the
// difficulty where it matters and the double-monster note, and the level's display name.
#include "engine/core/Component.h"
#include "rules/Enumerations.h"

#include <optional>
#include <string>
#include <string_view>

namespace ocels {

class Text;

class ScoreDetails : public Component {
    OCELS_COMPONENT(ScoreDetails)
public:
    Text* label = nullptr;  // the text widget on the same object
    Text* tex = nullptr;    // the level's name; set in the scene

    // The summary for the current selection.
    static std::string Summary();
    // How the results name a level; nothing for the levels whose name line stays as it is.
    static std::optional<std::string_view> DisplayName(Level2 level);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace ocels
