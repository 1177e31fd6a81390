#pragma once
// Orders names the way a person reads them: runs of digits count as whole numbers, so
// "Lightmap-2" comes before "Lightmap-10". Baked lightmaps are numbered that way and
// must line up with the indices the renderers were baked with.
#include <string_view>

namespace ocels {

class NaturalOrder {
public:
    NaturalOrder() = delete;

    // Negative when `a` comes first, positive when `b` does, 0 only for equal texts.
    // Names are compared piece by piece (a piece is a run of digits or of non-digits);
    // two digit runs by their value, other pieces as text. When every piece agrees, the
    // name that runs out of pieces first, then the shorter one, comes first.
    static int Compare(std::string_view a, std::string_view b);
    // Compare(a, b) < 0, for sorting.
    static bool Less(std::string_view a, std::string_view b) { return Compare(a, b) < 0; }
};

}  // namespace ocels
