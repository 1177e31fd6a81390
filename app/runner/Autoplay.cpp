/*
 * Plays one complete game without a person and reports how it went. Play starts the game, then
 * repeats one cycle per frame: release the input, let the bot set it or tap the button a screen
 * waits for, and step the engine. Listeners for death, win and potion messages record what happens
 * during those steps, and the loop and the final verdict read what they noted. The report is
 * filled in along the way and completed after the loop.
 */
#include "app/runner/Autoplay.h"

#include "app/runner/AutoplayBot.h"
#include "app/runner/GameStart.h"
#include "app/runner/ScenarioRunner.h"
#include "economy/CoinRewards.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Widgets.h"
#include "game/MoneyBagsManager.h"
#include "monsters/EnemyParent.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

#include <chrono>
#include <cmath>
#include <ostream>

namespace ocels {

namespace {

// The scenes where a game's road ends.
bool RoadEnds(const std::string& scene) { return scene == "Win" || scene == "Over" || scene == "Menu"; }

// Input keeps its values from frame to frame, so it is released before each decision; otherwise a
// direction set once would stay held.
void ClearInput() {
    auto& in = Input::state();
    in.move = glm::vec2(0.0f);
    in.turn = glm::vec2(0.0f);
    in.pointerDown = false;
}

// Clicks the named button when it shows and takes clicks (the story's continue, the revive
// window's give-up): what a player taps between two screens.
void Tap(Scene& scene, std::string_view name) {
    // A button that is missing or not active yet is passed over, so this can be called every frame
    // until it shows.
    GameObject* o = scene.Find(name);
    if (Button* b = o ? o->GetComponent<Button>() : nullptr) b->Click();
}

}  // namespace

// Game time is rounded to hundredths, so 83.456 is written as 83.46. "portraits" and "error"
// appear only when they have something to say.
nlohmann::json AutoplayReport::ToJson() const {
    nlohmann::json j{{"outcome", outcome},
                     {"level", level},
                     {"monster", monster},
                     {"mode", mode},
                     {"difficulty", difficulty},
                     {"seed", seed},
                     {"gameTime", std::round(gameTime * 100.0f) / 100.0f},
                     {"bags", bags},
                     {"bagsToCollect", bagsToCollect},
                     {"coinsBefore", coinsBefore},
                     {"coinsAfter", coinsAfter},
                     {"scene", scene},
                     {"frames", frames},
                     {"wallSeconds", wallSeconds},
                     {"loadFrames", loadFrames},
                     {"loadWallSeconds", loadWallSeconds},
                     {"taps", taps},
                     {"givenUp", givenUp},
                     {"potions", potions}};
    if (!portraits.empty()) j["portraits"] = portraits;
    if (!error.empty()) j["error"] = error;
    return j;
}

AutoplayReport Autoplay::Play(Engine& engine, const Options& options, const std::function<void()>& choose) {
    using G = GlobalState;
    AutoplayReport r;
    r.seed = options.seed;
    auto step = [&](int n) {
        for (int i = 0; i < n; ++i) engine.Step(options.frameTime);
    };
    // The selection as chosen: the level may rewrite it once it runs.
    auto chooseAndNote = [&] {
        // The choice is made first, so that the notes below describe it. Without a chooser the
        // selection stays as it stands.
        if (choose) choose();
        // Taken in the menu, once it has paid the day's streak: the game's own coins follow.
        r.coinsBefore = CoinRewards::StoredBalance();
        r.level = ToString(G::level);
        r.monster = ToString(G::enemy);
        r.mode = ToString(G::mode);
        r.difficulty = ToString(G::difficulty);
    };
    GameStartReport start;
    // When the start fails, the report carries the error, the scene it stopped in and the coins,
    // and no outcome is set.
    if (auto error = StartGame(engine, chooseAndNote, step, &start)) {
        r.error = *error;
        r.scene = engine.activeSceneName();
        r.coinsAfter = CoinRewards::StoredBalance();
        return r;
    }
    r.loadFrames = start.loadFrames;
    r.loadWallSeconds = start.loadWallSeconds;

    // The player knows when it died and when it got out.
    bool died = false, won = false;
    float diedAt = 0.0f;
    // Only the first death sets the time, because the wait for the end is counted from it. The
    // listeners write to locals of this function, and the subscriptions end with it.
    Subscription onDeath(MessageBus::AddListener(Messages::DEATH, [&] {
        if (!died) diedAt = Time::timeSinceLevelLoad();
        died = true;
    }));
    Subscription onWin(MessageBus::AddListener(Messages::WIN, [&] { won = true; }));
    Subscription onPotion(MessageBus::AddListener<int>(Messages::POTION_CONSUMED, [&](int) { ++r.potions; }));

    Scene* level = engine.activeScene();
    AutoplayBot bot;
    const auto wallStart = std::chrono::steady_clock::now();
    // The limit is in game time, not wall time, and starts after loading: 600 s at 60 frames a
    // second is about 36000 frames, however fast they run.
    const int maxFrames = FramesFor(options.maxGameSeconds, options.frameTime);
    int framesInEndScene = 0;
    float levelTime = 0.0f;
    std::string activity;
    while (r.frames < maxFrames && !engine.quitRequested()) {
        Scene* scene = engine.activeScene();
        const std::string& name = engine.activeSceneName();
        ClearInput();
        if (scene && scene == level) {
            levelTime = Time::timeSinceLevelLoad();
            if (auto* bags = scene->FindObjectOfType<MoneyBagsManager>()) r.bagsToCollect = bags->bagsToCollect;
            // A dead player gives up at the revive offer; with none the game stays where it ended.
            if (died) {
                // With a wait of 5 s, a player who died at 40 s gets its give-up tapped until the
                // level clock passes 45 s; then the game is taken as over.
                if (levelTime - diedAt > options.deathWait) break;
                Tap(*scene, "GiveUpButton");
            }
            else bot.Think(*scene, Input::state(), options.frameTime);
            // A line is written when the bot changes its activity and also every 60 frames, so a
            // bot that is stuck in one activity still shows its position.
            if (options.trace && (bot.activity() != activity || r.frames % 60 == 0)) {
                activity = bot.activity();
                const glm::vec3 at = scene->FindWithTag("Player") ? scene->FindWithTag("Player")->transform.position() : glm::vec3(0.0f);
                *options.trace << "t=" << levelTime << " " << activity << " at " << at.x << "," << at.y << "," << at.z
                               << " bags=" << G::collectedBags << " taps=" << bot.tapsMade();
                // Where the monster is and what it does, for reading a game that went wrong.
                if (auto* monster = scene->FindObjectOfType<EnemyParent>()) {
                    const glm::vec3 m = monster->transform().position();
                    *options.trace << " monster " << ToString(monster->CurrentState()) << " at " << m.x << "," << m.y << ","
                                   << m.z;
                }
                *options.trace << "\n";
            }
        } else if (scene) {
            // Forgotten once left, so a later scene that happens to get the same address is not
            // taken for the level.
            level = nullptr;
            // The third pass in an end scene stops the loop, so the scene has played two frames
            // before its name and the coins are read.
            if (RoadEnds(name) && ++framesInEndScene > 2) break;
            if (name == "Outro") Tap(*scene, "TapToContinue");
        }
        engine.Step(options.frameTime);
        ++r.frames;
    }
    // Nothing the bot held in its last frame stays pressed for whoever uses the engine next.
    ClearInput();
    r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    r.scene = engine.activeSceneName();
    r.bags = G::collectedBags;
    r.taps = bot.tapsMade();
    r.portraits = bot.portraitsTurned();
    r.givenUp = static_cast<int>(bot.givenUp());
    r.coinsAfter = CoinRewards::StoredBalance();
    // A win needs both the message and the Win scene. If the frames run out between the two, the
    // outcome is "timeout", though the game's own time is still reported.
    if (won && r.scene == "Win") {
        r.outcome = "won";
        r.gameTime = G::gameTime;
    } else if (died && !won) {
        r.outcome = "died";
        // The game's own time is used if it was set; otherwise the level clock at the first death
        // stands in.
        r.gameTime = G::gameTime > 0.0f ? G::gameTime : diedAt;
    } else {
        r.outcome = "timeout";
        r.gameTime = won ? G::gameTime : levelTime;
    }
    return r;
}

}  // namespace ocels
