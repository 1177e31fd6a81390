#pragma once
// The public key that signs the level bundles this program accepts. The build generates
// its definition from its signing key (app/CMakeLists.txt); tests install keys of their own.
#include "engine/bundle/BundleSigner.h"

namespace ocels {

BundlePublicKey BuiltInBundleKey();

}  // namespace ocels
