#include "monsters/CustomRizuziSettings.h"

#include "engine/store/DataFolder.h"

namespace ocels {

std::string CustomRizuziSettings::Path() {
    return DataFolder::Path().string() + "/" + kMaskFileName;
}

}  // namespace ocels
