#pragma once
// The GLSL of the desktop renderer. One surface shader compiled in variants:
//   LIT      the level look: texture x colour x vertex colour, ambient, a few lights,
//            the baked lightmap, then the player's brightness, the desaturation and the
//            falloff (darkening towards the falloff colour with distance);
//   UNLIT    texture x colour only (the pixel-mode picture, flames, signs);
//   OUTLINE  the highlight of "Custom/DiffuseHighlight": the back faces pushed out along
//            the normals by "_OutlineWidth", in one colour;
//   MONSTER  the monster camera's replacement look: the world in bloodshot grey, seen in
//            the dark, brightened by "_Brightness" when "_Bright" is 1;
//   XRAY     the bag-vision look: glowing shapes seen through walls.
// Plus the full-screen overlay (fades) and the particle quads.
#include <string_view>

namespace ocels::shaders {

std::string_view SurfaceVertex();
std::string_view SurfaceFragment();
std::string_view OverlayVertex();
std::string_view OverlayFragment();
std::string_view ParticleVertex();
std::string_view ParticleFragment();

}  // namespace ocels::shaders
