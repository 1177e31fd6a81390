#pragma once
// The second loading screen ("Loading"): shows the objective panel of the selection,
// loads the level scene in the background and holds it there until the player taps
// continue. The results' play-again button, the custom monster screen and the story
// chat send the player here.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "rules/Enumerations.h"

#include <memory>
#include <string>

namespace ocels {

class GameObject;
class Image;
class Text;

class LoadingScene : public Component {
    OCELS_COMPONENT(LoadingScene)
public:
    // Set in the scene.
    Image* image = nullptr;
    float lastProgress = 0.0f;
    std::string objective;
    Text* pleaseWait = nullptr;
    GameObject* continueButton = nullptr;
    bool isLoading = false;
    Text* objectivesMoneyBags = nullptr;
    GameObject* objectivesGroupHalloween = nullptr;
    GameObject* objectivesGroupStandard = nullptr;
    GameObject* objectivesGroupEndless = nullptr;
    GameObject* objectivesGroupHospital = nullptr;
    GameObject* objectivesGroupDog = nullptr;
    GameObject* objectivesGroupSandbox = nullptr;
    GameObject* objectivesPanel = nullptr;
    std::shared_ptr<AsyncOperation> async;

    // The continue button: lets the held level replace this screen (once).
    void ClickToContinue();

    // The objective panel shown for the selection.
    GameObject* ObjectiveGroupFor(Enemy enemy, Mode mode, Level level) const;

protected:
    void Awake() override;

private:
    Task LoadLevel();
    Task OpenFactoryLater();
};

}  // namespace ocels
