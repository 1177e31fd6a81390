#include "app/runner/MenuSteps.h"

#include "app/runner/Scenario.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Widgets.h"
#include "engine/level/LevelScenes.h"
#include "rules/GlobalState.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace ocels {

namespace {

using Step = const ScenarioStep&;
using Result = std::optional<std::string>;

GameObject* Named(StepContext& c, const std::string& name) {
    Scene* scene = c.engine.activeScene();
    return scene ? scene->FindIncludingInactive(name) : nullptr;
}

std::optional<float> Number(const std::string& text) {
    float v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

Result clock(Step s, StepContext& c) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    if (std::sscanf(s.args[0].c_str(), "%d-%d-%d%c", &y, &m, &d, &tail) != 3 || y < 1970 || y > 9999 || m < 1 ||
        m > 12 || d < 1 || d > 31)
        return "clock takes a date as YYYY-MM-DD";
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = m - 1;
    t.tm_mday = d;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    const std::time_t moment = std::mktime(&t);
    if (moment == -1 || t.tm_mday != d) return "there is no day " + s.args[0];
    Clock::SetFixed(moment);
    c.runFrames(1);
    return std::nullopt;
}

Result expectShown(Step s, StepContext& c) {
    if (s.args[1] != "yes" && s.args[1] != "no") return "expect-shown takes yes or no";
    GameObject* o = Named(c, s.args[0]);
    if (!o) return "no object named '" + s.args[0] + "'";
    const bool want = s.args[1] == "yes";
    // An object whose widgets are all switched off shows nothing either.
    bool drawn = o->activeInHierarchy();
    const auto widgets = o->GetComponents<Widget>();
    if (drawn && !widgets.empty()) {
        drawn = false;
        for (Widget* w : widgets) drawn = drawn || w->enabled();
    }
    if (drawn != want)
        return "'" + s.args[0] + "' is " + (want ? "hidden" : "showing") + ", expected " + (want ? "showing" : "hidden");
    return std::nullopt;
}

Result expectText(Step s, StepContext& c) {
    GameObject* o = Named(c, s.args[0]);
    Text* t = o ? o->GetComponent<Text>() : nullptr;
    if (!t) return "no text named '" + s.args[0] + "'";
    if (t->text != s.args[1]) return "'" + s.args[0] + "' shows '" + t->text + "', expected '" + s.args[1] + "'";
    return std::nullopt;
}

Slider* SliderNamed(StepContext& c, const std::string& name) {
    GameObject* o = Named(c, name);
    return o && o->activeInHierarchy() ? o->GetComponent<Slider>() : nullptr;
}

Result slide(Step s, StepContext& c) {
    Slider* slider = SliderNamed(c, s.args[0]);
    if (!slider) return "no active slider named '" + s.args[0] + "'";
    auto v = Number(s.args[1]);
    if (!v) return "slide takes a number";
    slider->SetValue(*v);
    c.runFrames(1);
    return std::nullopt;
}

Result expectSlider(Step s, StepContext& c) {
    GameObject* o = Named(c, s.args[0]);
    Slider* slider = o ? o->GetComponent<Slider>() : nullptr;
    if (!slider) return "no slider named '" + s.args[0] + "'";
    auto v = Number(s.args[1]);
    if (!v) return "expect-slider takes a number";
    if (std::fabs(slider->value() - *v) > 1e-4f)
        return "'" + s.args[0] + "' stands at " + std::to_string(slider->value()) + ", expected " + s.args[1];
    return std::nullopt;
}

Result toggle(Step s, StepContext& c) {
    if (s.args[1] != "on" && s.args[1] != "off") return "toggle takes on or off";
    GameObject* o = Named(c, s.args[0]);
    Toggle* t = o && o->activeInHierarchy() ? o->GetComponent<Toggle>() : nullptr;
    if (!t) return "no active toggle named '" + s.args[0] + "'";
    if (!t->interactable) return "toggle '" + s.args[0] + "' is not interactable";
    t->SetIsOn(s.args[1] == "on");
    c.runFrames(1);
    return std::nullopt;
}

// A file dropped onto the window; a relative path is taken from the source tree.
Result dropFile(Step s, StepContext& c) {
    namespace fs = std::filesystem;
    fs::path path(s.args[0]);
    if (path.is_relative()) path = fs::path(LevelScenes::LevelsDir()).parent_path() / path;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return "no file " + path.string();
    Input::state().droppedFiles.push_back(path.string());
    c.runFrames(1);
    return std::nullopt;
}

// Text typed into a field, then Return.
Result enter(Step s, StepContext& c) {
    GameObject* o = Named(c, s.args[0]);
    InputField* f = o && o->activeInHierarchy() ? o->GetComponent<InputField>() : nullptr;
    if (!f) return "no active text field named '" + s.args[0] + "'";
    f->text = s.args[1];
    f->Submit();
    c.runFrames(1);
    return std::nullopt;
}

Result tutorial(Step s, StepContext&) {
    if (s.args[0] != "finished" && s.args[0] != "ahead") return "tutorial takes finished or ahead";
    GlobalState::SetTutorialFinished(s.args[0] == "finished");
    return std::nullopt;
}

}  // namespace

void RegisterMenuSteps() {
    ScenarioSteps::Register("tutorial", {"tutorial finished|ahead", 1, 1, tutorial});
    ScenarioSteps::Register("clock", {"clock YYYY-MM-DD", 1, 1, clock});
    ScenarioSteps::Register("expect-shown", {"expect-shown NAME yes|no", 2, 2, expectShown});
    ScenarioSteps::Register("expect-text", {"expect-text NAME TEXT", 2, 2, expectText});
    ScenarioSteps::Register("expect-slider", {"expect-slider NAME VALUE", 2, 2, expectSlider});
    ScenarioSteps::Register("slide", {"slide NAME VALUE", 2, 2, slide});
    ScenarioSteps::Register("toggle", {"toggle NAME on|off", 2, 2, toggle});
    ScenarioSteps::Register("drop-file", {"drop-file PATH", 1, 1, dropFile});
    ScenarioSteps::Register("enter", {"enter FIELD TEXT", 2, 2, enter});
}

}  // namespace ocels
