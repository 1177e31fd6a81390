#pragma once
// The change log of the what's-new window: each version line followed by its notes (the
// localised term of that version), newest first.
#include "engine/core/Component.h"

#include <array>
#include <string>
#include <utility>

namespace ocels {

class Text;

class WhatsNewLog : public Component {
    OCELS_COMPONENT(WhatsNewLog)
public:
    Text* label = nullptr;  // set in the scene; the component's own text when absent

    // Version line and the term of its notes, in the order shown. 5.3.40 kept the notes
    // written for 5.4.0.
    static constexpr std::array<std::pair<const char*, const char*>, 12> kVersions{{
        {"5.6.0", "5.6.0"}, {"5.5.42", "5.5.42"}, {"5.5.28", "5.5.28"}, {"5.5.0", "5.5.0"},
        {"5.4.1", "5.4.1"}, {"5.3.40", "5.4.0"}, {"5.3.17", "5.3.17"}, {"5.3.13", "5.3.13"},
        {"5.3.12", "5.3.12"}, {"5.3", "5.3"}, {"5.2.49", "5.2.49"}, {"5.2.48", "5.2.48"},
    }};

    static std::string FullText();

protected:
    void OnEnable() override;
};

}  // namespace ocels
