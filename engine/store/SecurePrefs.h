#pragma once
// The protected preference store: values a casual edit of the preference file must not
// change unnoticed (the coin balance). An edited value reads as the caller's default.
#include "engine/store/PrefsFacade.h"

namespace ocels {

class SecurePrefs : public PrefsFacade<SecurePrefs> {
public:
    static constexpr std::string_view kName = "SecurePrefs";
};

}  // namespace ocels
