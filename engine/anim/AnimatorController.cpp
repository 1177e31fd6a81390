#include "engine/anim/AnimatorController.h"

#include <nlohmann/json.hpp>

namespace ocels {

const AnimatorState* AnimatorLayer::FindState(std::string_view stateName) const {
    for (const auto& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

namespace {
AnimatorLayer& LayerAt(std::vector<AnimatorLayer>& layers, int layer) {
    const size_t i = layer < 0 ? 0 : static_cast<size_t>(layer);
    if (layers.size() <= i) layers.resize(i + 1);
    return layers[i];
}
}  // namespace

AnimatorController& AnimatorController::AddParameter(std::string parameter, AnimatorParameterType type,
                                                     float defaultValue) {
    for (auto& p : parameters)
        if (p.name == parameter) {
            p.type = type;
            p.defaultValue = defaultValue;
            return *this;
        }
    parameters.push_back({std::move(parameter), type, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::AddState(std::string state, float length, bool loop, int layer) {
    AnimatorState s;
    s.name = std::move(state);
    s.length = length;
    s.loop = loop;
    return AddState(std::move(s), layer);
}

AnimatorController& AnimatorController::AddState(AnimatorState state, int layer) {
    if (state.clip) state.length = state.clip->length;
    LayerAt(layers, layer).states.push_back(std::move(state));
    return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition transition, int layer) {
    LayerAt(layers, layer).transitions.push_back(std::move(transition));
    return *this;
}

AnimatorController& AnimatorController::OnTrigger(std::string from, std::string to, std::string trigger, int layer) {
    if (!FindParameter(trigger)) AddParameter(trigger, AnimatorParameterType::Trigger);
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions.push_back({std::move(trigger), ConditionMode::If, 0.0f});
    return AddTransition(std::move(t), layer);
}

AnimatorController& AnimatorController::OnBool(std::string from, std::string to, std::string boolean, bool value,
                                               int layer) {
    if (!FindParameter(boolean)) AddParameter(boolean, AnimatorParameterType::Bool);
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions.push_back({std::move(boolean), value ? ConditionMode::If : ConditionMode::IfNot, 0.0f});
    return AddTransition(std::move(t), layer);
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameter) const {
    for (const auto& p : parameters)
        if (p.name == parameter) return &p;
    return nullptr;
}

namespace {

bool ParseType(const std::string& s, AnimatorParameterType& out) {
    if (s == "float") out = AnimatorParameterType::Float;
    else if (s == "int") out = AnimatorParameterType::Int;
    else if (s == "bool") out = AnimatorParameterType::Bool;
    else if (s == "trigger") out = AnimatorParameterType::Trigger;
    else return false;
    return true;
}

bool ParseMode(const std::string& s, ConditionMode& out) {
    if (s == "if") out = ConditionMode::If;
    else if (s == "ifNot") out = ConditionMode::IfNot;
    else if (s == "greater") out = ConditionMode::Greater;
    else if (s == "less") out = ConditionMode::Less;
    else if (s == "equals") out = ConditionMode::Equals;
    else if (s == "notEqual") out = ConditionMode::NotEqual;
    else return false;
    return true;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const std::string& text, std::string* error) {
    auto fail = [error](const std::string& why) -> std::shared_ptr<AnimatorController> {
        if (error) *error = why;
        return nullptr;
    };
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    auto c = std::make_shared<AnimatorController>();
    try {
        c->name = j.value("name", "");
        for (const auto& p : j.value("parameters", nlohmann::json::array())) {
            AnimatorParameterType type;
            const std::string typeName = p.value("type", "bool");
            if (!ParseType(typeName, type)) return fail("parameter type '" + typeName + "' is unknown");
            c->AddParameter(p.at("name").get<std::string>(), type, p.value("default", 0.0f));
        }
        int index = 0;
        for (const auto& l : j.value("layers", nlohmann::json::array())) {
            AnimatorLayer& layer = LayerAt(c->layers, index++);
            layer.name = l.value("name", "Base Layer");
            layer.weight = l.value("weight", 1.0f);
            layer.defaultState = l.value("default", "");
            for (const auto& s : l.value("states", nlohmann::json::array())) {
                AnimatorState st;
                st.name = s.at("name").get<std::string>();
                st.length = s.value("length", 1.0f);
                st.speed = s.value("speed", 1.0f);
                st.loop = s.value("loop", true);
                st.tag = s.value("tag", "");
                if (st.length <= 0.0f) return fail("state '" + st.name + "' has no length");
                layer.states.push_back(std::move(st));
            }
            for (const auto& t : l.value("transitions", nlohmann::json::array())) {
                AnimatorTransition tr;
                tr.from = t.value("from", "");
                tr.to = t.at("to").get<std::string>();
                tr.hasExitTime = t.contains("exitTime");
                tr.exitTime = t.value("exitTime", 1.0f);
                tr.duration = t.value("duration", 0.1f);
                tr.canTransitionToSelf = t.value("canTransitionToSelf", true);
                for (const auto& cond : t.value("conditions", nlohmann::json::array())) {
                    AnimatorCondition cd;
                    cd.parameter = cond.at("parameter").get<std::string>();
                    const std::string mode = cond.value("mode", "if");
                    if (!ParseMode(mode, cd.mode)) return fail("condition mode '" + mode + "' is unknown");
                    cd.threshold = cond.value("threshold", 0.0f);
                    if (!c->FindParameter(cd.parameter))
                        return fail("condition on undeclared parameter '" + cd.parameter + "'");
                    tr.conditions.push_back(std::move(cd));
                }
                if (!layer.FindState(tr.to)) return fail("transition to unknown state '" + tr.to + "'");
                if (!tr.from.empty() && !layer.FindState(tr.from))
                    return fail("transition from unknown state '" + tr.from + "'");
                layer.transitions.push_back(std::move(tr));
            }
            if (!layer.defaultState.empty() && !layer.FindState(layer.defaultState))
                return fail("default state '" + layer.defaultState + "' is unknown");
        }
    } catch (const nlohmann::json::exception& e) {
        return fail(e.what());
    }
    return c;
}

}  // namespace ocels
