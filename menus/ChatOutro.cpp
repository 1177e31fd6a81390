#include "menus/ChatOutro.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Widgets.h"
#include "menus/Chat.h"
#include "menus/ScreenBuilder.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

void ChatOutro::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    Observe(Messages::TYPEWRITER_FINISHED, [this] { MuteSound(); });
    const Enemy e = GlobalState::enemy;
    GameObject* shown = e == Enemy::Rizuzi ? rizuzi : e == Enemy::Charlie ? charlie : goodBoy;
    if (Text* text = Chat::PrepareScreen({rizuzi, charlie, goodBoy}, shown)) chatText = text;
    StartCoroutine(Conversation());
}

Task ChatOutro::Conversation() {
    Audio::PlaySound("Chat", "typing");
    co_await Wait(1.0f);
    SetShown(tapToContinue, true);
    co_await Wait(13.0f);
    if (GlobalState::enemy == Enemy::Rizuzi) Audio::PlaySound("Chat", "mmm");
    else if (GlobalState::enemy == Enemy::Charlie) Audio::PlaySound("Chat", "mmmCharlie");
}

void ChatOutro::MuteSound() { Audio::StopAllOfSound("Chat"); }

void ChatOutro::LoadMenu() {
    // Tapping before the typing ends leaves at once, and silently.
    MuteSound();
    switch (GlobalState::level2) {
        case Level2::FOREST: case Level2::Hospital: case Level2::HOSPITALv2: case Level2::Factory:
        case Level2::Schoolv2: case Level2::garge: case Level2::MonsterHospital: case Level2::MonsterCastle:
        case Level2::DesertedForest: case Level2::OldVillage: case Level2::SkullsVillage:
        case Level2::TheNewHospital: case Level2::MilitaryDistrict: case Level2::oldcity:
            // Their results are kept under the Mansion's rows.
            GlobalState::level = Level::Mansion;
            Engine::Current().LoadScene("Win");
            break;
        default:
            Engine::Current().LoadScene("PostGameAd");
            break;
    }
}

}  // namespace ocels
