#pragma once
// The base of the first-person controller's components: a set of named tuning values
// with a default state and named state presets ("Run", "Drunk") that override some of
// them while switched on.
//
// Switching a preset recomputes the values: the default state, then every preset that
// is on, in the order the presets were added (a later one wins where two set the same
// value). The default state is what the values were when a preset was first switched,
// or when RefreshDefaultState last ran.
#include "engine/core/Component.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ocels {

// Values that override a component's defaults while the preset is on.
struct StatePreset {
    std::string name;
    std::map<std::string, float, std::less<>> values;
};

class FpcComponent : public Component {
public:
    // Switches the preset `name` on or off for this component alone. An unknown name
    // changes nothing. A disabled component keeps the switch and shows it when enabled.
    void SetState(std::string_view name, bool on);
    bool IsStateOn(std::string_view name) const;
    // Adds a preset, or replaces the one of the same name (its on/off state stays).
    void AddPreset(StatePreset preset);
    const std::vector<StatePreset>& presets() const { return presets_; }
    bool HasPreset(std::string_view name) const;

    // Takes the current values as the default state, so later switches keep them.
    void RefreshDefaultState();
    // Puts the default state back, with the presets that are on applied over it.
    void ResetState();

    // A tuning value by name; nullopt for a name the component does not have.
    std::optional<float> Value(std::string_view name) const;
    // Sets a tuning value now (not the default state); false for an unknown name.
    bool SetValue(std::string_view name, float value);
    // The names of every tuning value, in the component's own order.
    std::vector<std::string> ValueNames() const;

protected:
    struct Param {
        std::string_view name;
        float* value;
    };
    // Each component lists its tuning values once, by name.
    virtual std::vector<Param> Params() = 0;
    // After a switch or reset changed the values.
    virtual void OnStateChanged() {}

private:
    std::vector<Param> ParamsConst() const { return const_cast<FpcComponent*>(this)->Params(); }
    void EnsureDefaults();

    std::vector<StatePreset> presets_;
    std::vector<std::string> on_;
    std::map<std::string, float, std::less<>> defaults_;
    bool haveDefaults_ = false;
};

}  // namespace ocels
