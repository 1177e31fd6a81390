#pragma once
// A menu button that opens a web page in the desktop's browser (the fan page, the
// community page), reporting the visit to analytics; a button meant for one language's
// players hides itself in every other.
#include "engine/core/Component.h"

#include <string>

namespace ocels {

class OutboundLink : public Component {
    OCELS_COMPONENT(OutboundLink)
public:
    // Set in the scene.
    std::string url;
    std::string eventName;         // empty: none sent
    std::string onlyWhileLanguage;  // the table's "Language" text; empty: every language

    void Open();

protected:
    void Start() override;
};

}  // namespace ocels
