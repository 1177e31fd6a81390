#include "game/ExitDoor.h"

#include "effects/ScreenFader.h"
#include "engine/core/Engine.h"
#include "engine/core/Localization.h"
#include "engine/core/Time.h"
#include "game/MoneyBagsManager.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

void ExitDoor::Clicked() {
    using G = GlobalState;
    if (G::mode == Mode::ENDLESS) {
        MessageBus::Post(Messages::FEEDBACK_LABEL, Localization::Get("ExitDoorEndless"));
    } else if (MoneyBagsManager::Instance().CanEscape()) {
        G::gameTime = Time::timeSinceLevelLoad();
        G::gameWon = true;
        ScreenFader::Instance().fadeIn = false;  // the screen fades out on the way
        MessageBus::Post(Messages::WIN);
        const bool storyMonster = G::enemy == Enemy::Rizuzi || G::enemy == Enemy::Charlie || G::enemy == Enemy::Dog;
        Engine::Current().LoadScene(storyMonster && G::mode == Mode::STANDARD ? "Outro" : "PostGameAd");
    } else {
        MessageBus::Post(Messages::FEEDBACK_LABEL,
                         Localization::Get(G::mode == Mode::HALLOWEEN ? "QuitConditionHalloween" : "QuitCondition"));
    }
    InteractionEnd();
}

void ExitDoor::OnMouseDown() {
    if (prison) Engine::Current().LoadScene("MenuLoader");
    else Clicked();
}

}  // namespace ocels
