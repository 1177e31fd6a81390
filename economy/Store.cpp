#include "economy/Store.h"

#include "economy/RewardSeams.h"
#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "engine/store/SaveFile.h"

#include <string>

namespace ocels {

void Store::Awake() {
    RewardSeams::addGems = [this](int gems) {
        // A video may end before the shop was ever shown: the saved balance comes first.
        if (!loaded_) OnEnable();
        AddGems(gems);
    };
}

void Store::OnDestroy() { RewardSeams::addGems = {}; }

void Store::OnEnable() {
    if (loaded_) return;
    loaded_ = true;
    Load2();
}

void Store::Load2() {
    if (auto saved = SaveFile::Load<int>(kFile)) myj = *saved;
}

void Store::Save2() { SaveFile::Save(kFile, myj); }

void Store::AddGems(int gems) {
    myj += gems;
    Save2();
}

void Store::Update() {
    const std::string balance = std::to_string(myj);
    for (Text* t : {pricetext, pricetext2, pricetext3})
        if (t) t->text = balance;
    const bool videos = RewardSeams::GemVideosLeft() > 0;
    if (buttonvideo && buttonvideo->activeSelf() != videos) buttonvideo->SetActive(videos);
    if (later && later->activeSelf() == videos) later->SetActive(!videos);
}

void Store::open(bool show) {
    if (cnvas) cnvas->SetActive(show);
}

void Store::ShowError() {
    if (IsRunning(errorTask_)) StopCoroutine(errorTask_);
    errorTask_ = StartCoroutine(ErrorNotice());
}

Task Store::ErrorNotice() {
    if (error) error->SetActive(true);
    if (pricetext) pricetext->color = {1, 0, 0, 1};
    co_await Wait{3.0f};
    if (error) error->SetActive(false);
    if (pricetext) pricetext->color = glm::vec4(1.0f);
}

}  // namespace ocels
