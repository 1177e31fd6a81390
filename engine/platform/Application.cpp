#include "engine/platform/Application.h"

#ifndef OCELS_VERSION
#define OCELS_VERSION "0.0.0"
#endif

namespace ocels {

std::string_view Application::version() { return OCELS_VERSION; }

}  // namespace ocels
