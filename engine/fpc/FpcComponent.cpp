#include "engine/fpc/FpcComponent.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace ocels {

void FpcComponent::SetState(std::string_view name, bool on) {
    if (!HasPreset(name)) return;
    EnsureDefaults();
    auto it = std::find(on_.begin(), on_.end(), name);
    bool wasOn = it != on_.end();
    if (wasOn == on) return;
    if (on)
        on_.emplace_back(name);
    else
        on_.erase(it);
    ResetState();
}

bool FpcComponent::IsStateOn(std::string_view name) const {
    return std::find(on_.begin(), on_.end(), name) != on_.end();
}

bool FpcComponent::HasPreset(std::string_view name) const {
    return std::any_of(presets_.begin(), presets_.end(), [&](const StatePreset& p) { return p.name == name; });
}

void FpcComponent::AddPreset(StatePreset preset) {
    for (const auto& [key, value] : preset.values)
        if (!Value(key))
            Log::Warn(std::string(typeName()) + ": preset '" + preset.name + "' sets unknown value '" + key + "'");
    auto it = std::find_if(presets_.begin(), presets_.end(), [&](const StatePreset& p) { return p.name == preset.name; });
    if (it != presets_.end())
        *it = std::move(preset);
    else
        presets_.push_back(std::move(preset));
    if (!on_.empty()) ResetState();
}

void FpcComponent::RefreshDefaultState() {
    defaults_.clear();
    for (const auto& p : Params()) defaults_[std::string(p.name)] = *p.value;
    haveDefaults_ = true;
}

void FpcComponent::ResetState() {
    EnsureDefaults();
    auto params = Params();
    for (auto& p : params)
        if (auto it = defaults_.find(p.name); it != defaults_.end()) *p.value = it->second;
    for (const auto& preset : presets_) {
        if (!IsStateOn(preset.name)) continue;
        for (auto& p : params)
            if (auto it = preset.values.find(p.name); it != preset.values.end()) *p.value = it->second;
    }
    OnStateChanged();
}

std::optional<float> FpcComponent::Value(std::string_view name) const {
    for (const auto& p : ParamsConst())
        if (p.name == name) return *p.value;
    return std::nullopt;
}

bool FpcComponent::SetValue(std::string_view name, float value) {
    for (auto& p : Params())
        if (p.name == name) {
            *p.value = value;
            return true;
        }
    return false;
}

std::vector<std::string> FpcComponent::ValueNames() const {
    std::vector<std::string> out;
    for (const auto& p : ParamsConst()) out.emplace_back(p.name);
    return out;
}

void FpcComponent::EnsureDefaults() {
    if (!haveDefaults_) RefreshDefaultState();
}

}  // namespace ocels
