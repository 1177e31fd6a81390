// Named state presets of the controller's components: switching, order, the default state.
#include "content/FirstPersonRig.h"
#include "engine/core/GameObject.h"
#include "engine/fpc/FirstPersonController.h"
#include "tests/support/EngineFixture.h"

namespace ocels {
namespace {

// Every test gets a fresh body whose controller moves at 2 by default and knows two presets,
// neither of them switched on yet.
class PresetTest : public test::EngineTest {
protected:
    void SetUp() override {
        LoadScene([](Scene& s) {
            auto& c = s.CreateObject("Body").AddComponent<FirstPersonController>();
            // The base speed the tests expect back once no preset is on.
            c.moveSpeed = 2.0f;
            c.AddPreset({"Run", {{"moveSpeed", 5.0f}, {"acceleration", 30.0f}}});
            // Added after Run. Both presets name moveSpeed, so they compete for it, while
            // acceleration belongs to Run alone and staggerAngle to Drunk alone.
            c.AddPreset({"Drunk", {{"moveSpeed", 1.0f}, {"staggerAngle", 30.0f}}});
        });
        // The reference inside the lambda hides the member of the same name, so the member is
        // filled by a search once the scene stands.
        c = scene().FindObjectOfType<FirstPersonController>();
    }
    FirstPersonController* c = nullptr;
};

TEST_F(PresetTest, SwitchingAppliesPresetsInTheirOrderOverTheDefaults) {
    // The fixture leaves acceleration at the component's own value, so it is read before any
    // preset changes it.
    float acceleration = c->acceleration;
    c->SetState("Run", true);
    EXPECT_FLOAT_EQ(c->moveSpeed, 5.0f);
    EXPECT_FLOAT_EQ(c->acceleration, 30.0f);
    c->SetState("Drunk", true);
    EXPECT_FLOAT_EQ(c->moveSpeed, 1.0f) << "the later preset wins, whatever the switching order";
    EXPECT_FLOAT_EQ(c->staggerAngle, 30.0f);
    // Drunk is still on, so moveSpeed stays at 1, but it does not name acceleration, which falls
    // back to the default.
    c->SetState("Run", false);
    EXPECT_FLOAT_EQ(c->moveSpeed, 1.0f);
    EXPECT_FLOAT_EQ(c->acceleration, acceleration);
    c->SetState("Drunk", false);
    EXPECT_FLOAT_EQ(c->moveSpeed, 2.0f);
    EXPECT_FLOAT_EQ(c->staggerAngle, 0.0f);

    c->SetState("Flying", true);  // no such preset
    EXPECT_FALSE(c->IsStateOn("Flying"));
    EXPECT_FLOAT_EQ(c->moveSpeed, 2.0f);
}

TEST_F(PresetTest, RefreshingTheDefaultStateKeepsValuesSetSince) {
    c->SetState("Run", true);
    c->SetState("Run", false);
    // Written while no preset is on, yet the stored default is still 2, and switching Run off
    // restores that.
    c->moveSpeed = 3.0f;
    c->SetState("Run", true);
    c->SetState("Run", false);
    EXPECT_FLOAT_EQ(c->moveSpeed, 2.0f) << "an unrefreshed value is lost at the next switch";
    c->moveSpeed = 3.0f;
    // Called with Run off, so the stored default becomes 3 and not Run's 5.
    c->RefreshDefaultState();
    c->SetState("Run", true);
    c->SetState("Run", false);
    EXPECT_FLOAT_EQ(c->moveSpeed, 3.0f);
}

TEST_F(PresetTest, ADisabledComponentKeepsTheSwitch) {
    // A preset switched off while the component is off (a drunk effect ending during a
    // kill, when the camera is disabled) must not come back when it is enabled again.
    c->SetState("Drunk", true);
    c->SetEnabled(false);
    c->SetState("Drunk", false);
    c->SetEnabled(true);
    EXPECT_FALSE(c->IsStateOn("Drunk"));
    EXPECT_FLOAT_EQ(c->moveSpeed, 2.0f);
}

TEST_F(PresetTest, TuningDocumentsAreCheckedAndTheShippedOneApplies) {
    std::string error;
    // One known value and one unknown name: the call must report failure and name the culprit,
    // without dropping the good value.
    nlohmann::json bad = {{"FirstPersonController", {{"values", {{"moveSpeed", 4.0}, {"warp", 1.0}}}}}};
    EXPECT_FALSE(FirstPersonRig::ApplyTuning(c->gameObject(), bad, error));
    EXPECT_NE(error.find("warp"), std::string::npos) << error;
    EXPECT_FLOAT_EQ(c->moveSpeed, 4.0f) << "the good entries still apply";

    ASSERT_TRUE(FirstPersonRig::DefaultTuning().contains("FirstPersonController"));
    EXPECT_TRUE(FirstPersonRig::ApplyTuning(c->gameObject(), FirstPersonRig::DefaultTuning(), error)) << error;
    for (const char* preset : {"Run", "Drunk"}) EXPECT_TRUE(c->HasPreset(preset)) << preset;
}

}  // namespace
}  // namespace ocels
