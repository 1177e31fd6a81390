// No raw term reaches the screen: every scene the game registers is built and run, every
// window of it opened, and any text that asked for a term the English table lacks fails.
#include "app/runner/GameBoot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Widgets.h"
#include "menus/PostGameAd.h"
#include "rules/GlobalState.h"
#include "tests/support/GameStateTest.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ocels {
namespace {

// Each text a widget shows, as the player would read it.
std::vector<std::string> Shown(const Scene& scene) {
    std::vector<std::string> out;
    for (const auto& o : scene.objects()) {
        if (auto* t = o->GetComponent<Text>()) out.push_back(t->text);
        if (auto* b = o->GetComponent<Button>()) out.push_back(b->label);
        if (auto* t = o->GetComponent<Toggle>()) out.push_back(t->label);
        if (auto* d = o->GetComponent<Dropdown>()) out.insert(out.end(), d->options.begin(), d->options.end());
    }
    return out;
}

class TextsTest : public test::ProcessStateTest {};

TEST_F(TextsTest, EveryWidgetOfEverySceneShowsATranslatedText) {
    Log::SetConsoleLevel(Log::Level::Error);
    test::ResetProcessState();
    PostGameAd::ResetFlagsForTests();
    test::TempDir data("ocels-texts");
    Engine engine;
    GameBoot boot{{data.path().string(), 1, true}};
    for (const std::string& name : Engine::SceneNames()) {
        SCOPED_TRACE(name);
        Localization::ClearMissing();
        test::ResetProcessState();
        ASSERT_TRUE(engine.LoadSceneNow(name));
        engine.RunFrames(3);
        // The windows fill some texts when they first show: open every widget's object.
        if (Scene* scene = engine.activeScene(); scene && !scene->FindWithTag("Player")) {
            for (const auto& o : scene->objects())
                if (!o->activeSelf() && o->GetComponent<Widget>()) o->SetActive(true);
            engine.RunFrames(2);
        }
        const std::vector<std::string> missing = Localization::MissingTerms();
        EXPECT_TRUE(missing.empty()) << "first missing term: '" << (missing.empty() ? "" : missing.front()) << "' of "
                                     << missing.size();
        if (Scene* scene = engine.activeScene()) {
            for (const std::string& text : Shown(*scene))
                for (const std::string& term : missing) EXPECT_NE(text, term) << "a raw term on the screen";
        }
    }
    test::ResetProcessState();
}

}  // namespace
}  // namespace ocels
