// The Mansion's potions with their real effects: the bottles that stay and their colours,
// what each of the six effects does to the game and undoes at its end, the indicator on
// the HUD, a drink from tap to expiry, the bag glows only their camera draws, and the
// Endless bottle that comes back from another floor only.
#include "effects/LimitedVisionEffect.h"
#include "effects/MoneyBagsVisionEffect.h"
#include "effects/SprintEffect.h"
#include "engine/core/GameObject.h"
#include "engine/fpc/FirstPersonCamera.h"
#include "engine/fpc/FirstPersonController.h"
#include "engine/fpc/FootstepEffects.h"
#include "engine/level/LevelParser.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/ExtraOcelsEffect.h"
#include "game/MoneyBag.h"
#include "game/RegisterGame.h"
#include "monsters/CloakEffect.h"
#include "monsters/EnemyParent.h"
#include "player/DrunkEffect.h"
#include "props/Potion.h"
#include "props/PotionEffectManager.h"
#include "tests/game/FlowTest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace ocels {
namespace {

// The tests run the real effects in the real Mansion, either through a bottle and the
// PotionEffectManager or by starting an effect's coroutines directly. What an effect changes is
// shared state, such as shader globals, component states, camera layers and HUD icons, so the
// checks look for the change while it runs and for the old value afterwards.
class PotionsTest : public test::FlowTest {
protected:
    PotionsTest() {
        // The monster and effect parts are registered before any level is loaded, so that the
        // Mansion's lines can create the real components.
        RegisterGame(GamePart::Monsters | GamePart::Effects);
        // No monster hunts the player through the long waits, unless a test wants one.
        GlobalState::enemy = Enemy::Sandbox;
    }
    PotionEffectManager& manager() { return *scene().FindObjectOfType<PotionEffectManager>(); }
    template <class T>
    T& Effect() {
        // The search includes inactive objects, so an effect is found even while its object is
        // switched off.
        T* e = scene().FindObjectOfType<T>(true);
        EXPECT_NE(e, nullptr) << T::TypeName();
        return *e;
    }
    // Without the flag for inactive objects, only bottles still standing in the level are
    // returned.
    std::vector<Potion*> Standing() { return scene().FindObjectsOfType<Potion>(); }
    static std::string LookOf(const GameObject& o) { return o.GetComponent<MeshRenderer>()->sharedMaterial()->name; }
    bool Enabled(const std::string& name) {
        // An object without a widget counts as off, and so does an enabled widget under an
        // inactive parent.
        auto* w = Object(name).GetComponent<Widget>();
        return w && w->enabled() && Object(name).activeInHierarchy();
    }
    EnemyParent& Rizuzi() { return *Object("Enemy_Rizuzi").GetComponent<EnemyParent>(); }
};

TEST_F(PotionsTest, TheMansionKeepsTwentyBottlesOfTwoColoursWithItsLegendAndTable) {
    LoadLevel();
    // The level offers at least 40 places for bottles, and 20 of them stay active.
    EXPECT_GE(scene().FindObjectsOfType<Potion>(true).size(), 40u);
    ASSERT_EQ(Standing().size(), 20u);
    // Which kind is green is asked of the manager and not assumed, so the test holds whichever way
    // round the colours fall.
    const int green = manager().greenKind();
    int kinds[2] = {0, 0};
    for (Potion* p : Standing()) {
        // The id is used as an index here, so it must be 0 or 1.
        ++kinds[p->id];
        EXPECT_EQ(LookOf(p->gameObject()), p->id == green ? "GreenPotion" : "RedPotion");
    }
    EXPECT_GT(kinds[0], 0);
    EXPECT_GT(kinds[1], 0);
    EXPECT_EQ(LookOf(Object("PotionLegend0")), green == 0 ? "GreenPotionSign" : "RedPotionSign");
    EXPECT_EQ(LookOf(Object("PotionLegend1")), green == 1 ? "GreenPotionSign" : "RedPotionSign");

    auto names = [](const std::vector<PotionEffect*>& list) {
        std::vector<std::string> out;
        for (auto* e : list) out.emplace_back(e->typeName());
        return out;
    };
    // The order matters as well as the names: a bottle's id picks its entry, so id 1 gives
    // LimitedVisionEffect, which the drinking test below relies on.
    EXPECT_EQ(names(manager().basicEffects), (std::vector<std::string>{"SprintEffect", "LimitedVisionEffect"}));
    // There is one compound effect for each pair of kinds, and two kinds make 2 x 2 = 4.
    EXPECT_EQ(names(manager().compoundEffects), (std::vector<std::string>{"MoneyBagsVisionEffect", "DrunkEffect",
                                                                          "CloakEffect", "ExtraOcelsEffect"}));
}

TEST_F(PotionsTest, ALevelWhosePotionTableOrLegendCannotWorkIsRefused) {
    std::ifstream in(test::kMansionFile);
    std::stringstream file;
    file << in.rdbuf();
    const std::string mansion = file.str();
    struct Case {
        const char* from;
        const char* to;
        const char* message;
    };
    // Each case makes one edit to the Mansion's text. A missing duration and a negative one get
    // the same message, and the last edit leaves two signs tagged Potion0 and none tagged Potion1.
    const Case cases[] = {
        {"basic=SprintEffect,LimitedVisionEffect", "basic=SprintEffect,Teleport", "unknown potion effect 'Teleport'"},
        {",ExtraOcelsEffect SprintEffect", " SprintEffect", "compound= needs 4 effects (one per pair of kinds), not 3"},
        {" CloakEffect=25", "", "CloakEffect=SECONDS is needed"},
        {" CloakEffect=25", " CloakEffect=-1", "CloakEffect=SECONDS is needed"},
        {"name=PotionLegend1 tag=Potion1", "name=PotionLegend1 tag=Potion0", "as many signs tagged Potion0 as Potion1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        // Every case edits a fresh copy, so the faults never add up.
        std::string text = mansion;
        // If the Mansion file no longer has the text to replace, the test stops here. Otherwise
        // replace would throw on a position of npos.
        ASSERT_NE(text.find(c.from), std::string::npos);
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        LevelData data = LevelParser::ParseText(text, test::kMansionFile);
        // One edit must give exactly one error, so a single fault may not set off a chain of
        // further messages.
        ASSERT_EQ(data.errors.size(), 1u) << data.ErrorText();
        EXPECT_NE(data.errors[0].message.find(c.message), std::string::npos) << data.errors[0].message;
    }
    // The unedited file passes, which shows that the errors above come from the edits alone.
    EXPECT_TRUE(LevelParser::ParseText(mansion, test::kMansionFile).ok());
}

TEST_F(PotionsTest, EachEffectMarksTheGameWhileItRunsAndUndoesItAtTheEnd) {
    // The cloak needs a monster to hide, so this test replaces the fixture's Sandbox, and does so
    // before the load.
    GlobalState::enemy = Enemy::Rizuzi;
    LoadLevel();
    int sprints = 0;
    // Adding the bool counts only the posts that switch the sprint on. The same total of 1 is
    // therefore expected during the effect and after it.
    Subscription sprint(MessageBus::AddListener<bool>(Messages::SPRINT_EFFECT, [&](bool on) { sprints += on; }));
    GameObject& player = Object("Player");
    GameObject& eyes = Object("PlayerCamera");
    // The level's own fog values are read before any effect runs, because the end of each effect
    // is measured against them.
    const float falloff = Shader::GetGlobalFloat("_FalloffFactor");
    const glm::vec4 dark = Shader::GetGlobalColor("_FalloffColor");
    ASSERT_NEAR(falloff, 0.12f, 1e-5f);
    const int ocelsBefore = ocels().GetAvailableOcels();

    struct Case {
        PotionEffect* effect;
        // Called with true while the effect runs and with false after its end. An effect that
        // changes nothing at its end ignores the argument and checks the same thing twice.
        std::function<void(bool on)> check;
    };
    const Case cases[] = {
        {&Effect<SprintEffect>(), [&](bool) { EXPECT_EQ(sprints, 1) << "one long sprint, and nothing at its end"; }},
        {&Effect<DrunkEffect>(),
         [&](bool on) {
             EXPECT_EQ(player.GetComponent<FirstPersonController>()->IsStateOn("Drunk"), on);
             EXPECT_EQ(player.GetComponent<FootstepEffects>()->IsStateOn("Drunk"), on);
             EXPECT_EQ(eyes.GetComponent<FirstPersonCamera>()->IsStateOn("Drunk"), on);
             EXPECT_EQ(Shown("DrunkIcon"), on);
         }},
        {&Effect<LimitedVisionEffect>(),
         [&](bool on) {
             // The running check also sets the value to 0.3. An effect that only took back its own
             // change of 0.33 would then end at -0.03, so the end check passes only if 0.12 itself
             // is put back.
             EXPECT_NEAR(Shader::GetGlobalFloat("_FalloffFactor"), on ? 0.45f : falloff, 1e-5f);
             EXPECT_EQ(Shown("LimitedVisionIcon"), on);
             // Whatever darkened the view meanwhile, the end goes back to the level's own.
             if (on) Shader::SetGlobalFloat("_FalloffFactor", 0.3f);
         }},
        {&Effect<MoneyBagsVisionEffect>(),
         [&](bool on) {
             EXPECT_EQ(Effect<MoneyBagsVisionEffect>().GetEffectCamera()->activeSelf(), on);
             EXPECT_EQ(Shown("MoneyBagsIcon"), on);
         }},
        {&Effect<CloakEffect>(),
         [&](bool on) {
             EXPECT_EQ(Rizuzi().cloaked(), on);
             const glm::vec4 c = Shader::GetGlobalColor("_FalloffColor");
             const glm::vec4 want = on ? Effect<CloakEffect>().cloakFalloffColor : dark;
             EXPECT_NEAR(glm::distance(c, want), 0.0f, 1e-4f);
             // The fog and the background of the monster's camera must share one colour, both
             // cloaked and afterwards.
             EXPECT_NEAR(glm::distance(Rizuzi().EnemyCamera()->backgroundColor, want), 0.0f, 1e-4f);
             EXPECT_EQ(Shown("CloakIcon"), on);
         }},
        {&Effect<ExtraOcelsEffect>(),
         [&](bool) { EXPECT_EQ(ocels().GetAvailableOcels(), ocelsBefore + OcelsManager::kPotionOcels); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.effect->typeName()));
        // The effect is started directly and not through a bottle, so nothing ends it until the
        // test starts EndEffect below.
        c.effect->StartCoroutine(c.effect->StartEffect());
        Seconds(0.5f);
        c.check(true);
        // The round backing and the countdown show exactly while an effect with an icon runs.
        const bool icon = !dynamic_cast<SprintEffect*>(c.effect) && !dynamic_cast<ExtraOcelsEffect*>(c.effect);
        EXPECT_EQ(Enabled("PotionCircle"), icon);
        EXPECT_EQ(Enabled("PotionCountdown"), icon);
        // Each effect is ended before the next one starts, so its checks see no trace of another.
        c.effect->StartCoroutine(c.effect->EndEffect());
        Seconds(0.5f);
        c.check(false);
        EXPECT_FALSE(Enabled("PotionCircle"));
    }
}

TEST_F(PotionsTest, ADrunkBottleGoesWithAGulpAndItsEffectRunsOutWithTheCountdown) {
    LoadLevel();
    Potion* bottle = nullptr;
    for (Potion* p : Standing())
        if (p->id == 1) bottle = p;  // limited sight, 20 s
    ASSERT_NE(bottle, nullptr);
    // Starts at -1, which is no kind, so a message that never came cannot pass for one.
    int drunkKind = -1;
    Subscription drink(MessageBus::AddListener<int>(Messages::POTION_CONSUMED, [&](int id) { drunkKind = id; }));
    bottle->TryInteract();
    EXPECT_EQ(drunkKind, 1);
    EXPECT_FALSE(bottle->gameObject().activeSelf());
    ASSERT_EQ(sounds().CountPlays("fx", "gulp"), 1u);
    // The bottle is inactive by now but keeps its position, and the gulp must sound from there.
    EXPECT_NEAR(glm::distance(*sounds().Plays("fx", "gulp")[0].position, bottle->transform().position()), 0.0f, 1e-4f);
    // This flag is shared by all interactables, so a bottle that vanishes must not leave it set.
    EXPECT_FALSE(Interactable::isAnyActive);

    // The effect lasts 20 s. At 0.5 s the text reads 0:19, at 19.5 s it reads 0:00 with the effect
    // still due to end, and at 20.5 s everything is undone.
    Seconds(0.5f);
    EXPECT_EQ(manager().currentEffect, &Effect<LimitedVisionEffect>());
    EXPECT_EQ(Object("PotionCountdown").GetComponent<Text>()->text, "0:19");
    EXPECT_TRUE(Enabled("PotionCountdown"));
    Seconds(19.0f);
    EXPECT_EQ(Object("PotionCountdown").GetComponent<Text>()->text, "0:00");
    Seconds(1.0f);
    EXPECT_EQ(manager().currentEffect, nullptr);
    EXPECT_FALSE(Shown("LimitedVisionIcon"));
    EXPECT_NEAR(Shader::GetGlobalFloat("_FalloffFactor"), 0.12f, 1e-5f);
}

TEST_F(PotionsTest, OnlyTheBagSightCameraDrawsTheBagsGlows) {
    LoadLevel();
    GameObject* camera = Effect<MoneyBagsVisionEffect>().GetEffectCamera();
    ASSERT_NE(camera, nullptr);
    const int glow = MoneyBagsVisionEffect::GlowLayer();
    // Inactive cameras are checked too, since the one that shows the glows is switched off until
    // its effect runs.
    for (Camera* c : scene().FindObjectsOfType<Camera>(true))
        EXPECT_EQ(c->DrawsLayer(glow), &c->gameObject() == camera) << c->gameObject().name;
    // The player's view loses the glows and nothing else (its own body it never drew).
    const uint32_t eyes = Object("PlayerCamera").GetComponent<Camera>()->cullingMask;
    // Adding the two permitted gaps to the mask must give all 32 bits. Any other layer missing
    // from the player's view would leave a zero.
    EXPECT_EQ(eyes | 1u << glow | 1u << Layers::LocalPlayer, 0xffffffffu);
    for (GameObject* bag : ActiveBags()) {
        auto* bagComponent = bag->GetComponent<MoneyBag>();
        ASSERT_NE(bagComponent->potionEffectRenderer, nullptr);
        // The glow sits on its own renderer and layer, which is what lets the camera masks tell it
        // apart from the bag.
        EXPECT_EQ(bagComponent->potionEffectRenderer->gameObject().layer, glow);
    }
    // Shown, it follows the player's view.
    Effect<MoneyBagsVisionEffect>().StartCoroutine(Effect<MoneyBagsVisionEffect>().StartEffect());
    // The camera takes its place from the player's as frames run, so it is given two before the
    // positions are compared.
    Frames(2);
    EXPECT_NEAR(glm::distance(camera->transform.position(), Object("PlayerCamera").transform.position()), 0.0f, 1e-4f);
}

TEST_F(PotionsTest, AnEndlessBottleComesBackOnlyAfterAMinuteWithThePlayerOnAnotherFloor) {
    // The mode is set before the load. In other modes a drunk bottle goes inactive for good, as
    // the drinking test sees, while here it must stay active to time its own return.
    GlobalState::mode = Mode::ENDLESS;
    LoadLevel();
    GameObject& heart = Object("Heart");
    FloorManager& floors = FloorManager::Instance();
    Potion* taken = nullptr;
    for (Potion* p : Standing())
        if (floors.GetFloor(p->transform().position()) == floors.GetFloor(heart.transform.position())) taken = p;
    ASSERT_NE(taken, nullptr);
    taken->TryInteract();
    EXPECT_TRUE(taken->gameObject().activeSelf()) << "it hides instead of going";
    EXPECT_TRUE(taken->refilling());
    EXPECT_FALSE(taken->meshRenderer->enabled());
    EXPECT_FALSE(taken->potionCollider->enabled());
    Seconds(61.0f);
    EXPECT_TRUE(taken->refilling()) << "the player is still on its floor";
    // The look at 60 s has already failed, so moving the player now has no effect until the one at
    // 120 s. The checks at 91 s and 122 s fall on either side of it.
    Object("Player").transform.SetPosition({4.5f, 3.3f, 5.0f});  // upstairs
    Seconds(30.0f);
    EXPECT_TRUE(taken->refilling()) << "it looks again only every 60 s";
    Seconds(31.0f);
    EXPECT_FALSE(taken->refilling());
    EXPECT_TRUE(taken->meshRenderer->enabled());
    // Sight and touch come back together, so a bottle that can be seen can also be taken.
    EXPECT_TRUE(taken->potionCollider->enabled());
}

}  // namespace
}  // namespace ocels
