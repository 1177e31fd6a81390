#pragma once
// The potions' small pictures, painted in code: the legend sign (a white bottle on a dark
// card, tinted by its material), and the indicator's round backing and icons (white on
// clear, tinted by their images).
namespace ocels {

class PotionPictures {
public:
    PotionPictures() = delete;

    static constexpr const char* kLegend = "potion_legend";
    static constexpr const char* kCircle = "potion_circle";
    static constexpr const char* kDrunk = "potion_icon_drunk";
    static constexpr const char* kBags = "potion_icon_bags";
    static constexpr const char* kBlind = "potion_icon_blind";
    static constexpr const char* kCloak = "potion_icon_cloak";

    // Paints any of them not registered yet.
    static void Register();
};

}  // namespace ocels
