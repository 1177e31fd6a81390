// The small components that leave: quitting, opening a named scene, relaunching the
// program, and the menu a new player sees once after the consent screen.
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "game/LoadQuitScene.h"
#include "game/LoadScene.h"
#include "game/Quit.h"
#include "game/Restart.h"
#include "menus/GDPRConsent.h"
#include "tests/game/GameTest.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

// Each test builds a tiny scene around one component and reads the outcome from the engine or the
// Application, so no program really closes.
class QuitAndRestartTest : public test::GameTest {
protected:
    ~QuitAndRestartTest() override {
        // The relaunch request belongs to the process and not to the scene, so it is cleared here
        // to keep it out of later tests.
        Application::ClearRelaunchRequest();
    }
};

TEST_F(QuitAndRestartTest, QuitEndsTheProgramWhenItStarts) {
    LoadScene([](Scene& s) { s.CreateObject("Bye").AddComponent<Quit>(); });
    EXPECT_FALSE(engine.quitRequested()) << "not before it starts";
    // The component acts when it starts, which happens on the first frame after the scene is
    // built.
    Frames(1);
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(QuitAndRestartTest, TheQuitButtonEndsTheProgram) {
    LoadScene([](Scene& s) { s.CreateObject("Button").AddComponent<LoadQuitScene>(); });
    // A frame passes first to show that, unlike Quit, this component does nothing until it is
    // called.
    Frames(1);
    EXPECT_FALSE(engine.quitRequested());
    scene().FindObjectOfType<LoadQuitScene>()->Quit();
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(QuitAndRestartTest, LoadSceneOpensItsScene) {
    // The full name is needed because the fixture's own LoadScene method hides the class inside a
    // test.
    LoadScene([](Scene& s) { s.CreateObject("Button").AddComponent<ocels::LoadScene>().sceneName = "MenuLoader"; });
    scene().FindObjectOfType<ocels::LoadScene>()->Load();
    // Load only makes the request; the scene changes on the next frame.
    Frames(1);
    EXPECT_EQ(engine.activeSceneName(), "MenuLoader");
}

TEST_F(QuitAndRestartTest, RestartRelaunchesOrSaysWhyNot) {
    LoadScene([](Scene& s) { s.CreateObject("Restart").AddComponent<Restart>(); });
    Restart& restart = *scene().FindObjectOfType<Restart>();
    Application::SetCommandLine(0, nullptr);
    // The result holds the reason for a refusal and is empty on success. A refused restart must
    // not quit either, or the player would be left without a game.
    EXPECT_NE(restart.RestartAndroid(), std::nullopt) << "without its command line the program cannot start again";
    EXPECT_FALSE(engine.quitRequested());
    std::string program = "ocels";
    // The argument list needs writable characters, which the string provides and a literal would
    // not.
    char* argv[] = {program.data()};
    Application::SetCommandLine(1, argv);
    EXPECT_EQ(restart.restartttt(), std::nullopt);
    EXPECT_TRUE(Application::relaunchRequested());
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(QuitAndRestartTest, TheFirstRunMenuShowsOnceAfterTheHandOver) {
    // Set before the scene is built, so the component finds the hand-over already made.
    GDPRConsent::Onceupdate = true;  // the consent screen handed a new player over
    LoadScene([](Scene& s) {
        Restart& r = s.CreateObject("Restart").AddComponent<Restart>();
        r.menu = &s.CreateObject("FirstRunMenu");
    });
    Restart& restart = *scene().FindObjectOfType<Restart>();
    restart.LoadNextScene();
    EXPECT_TRUE(restart.menu->activeSelf());
    // No frame runs between the two calls, so it is the second call itself that hides the menu.
    restart.LoadNextScene();
    EXPECT_FALSE(restart.menu->activeSelf());
}

}  // namespace
}  // namespace ocels
