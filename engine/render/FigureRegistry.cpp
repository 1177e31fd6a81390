#include "engine/render/FigureRegistry.h"

namespace ocels {

namespace {

FigureRegistry::Maker& Current() {
    static FigureRegistry::Maker maker;
    return maker;
}

}  // namespace

void FigureRegistry::Register(Maker make) { Current() = std::move(make); }

std::unique_ptr<FigureDrawer> FigureRegistry::Make() { return Current() ? Current()() : nullptr; }

}  // namespace ocels
