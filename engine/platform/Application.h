#pragma once
// Facts about the running program.
#include <string_view>

namespace ocels {

class Application {
public:
    // The version string set by the build ("0.1.0").
    static std::string_view version();
};

}  // namespace ocels
