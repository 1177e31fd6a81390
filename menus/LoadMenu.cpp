#include "menus/LoadMenu.h"

#include "menus/LoadProgress.h"

namespace ocels {

void LoadMenu::Awake() {
    sb.clear();
    StartCoroutine(LoadTheMenu());
}

Task LoadMenu::LoadTheMenu() {
    async_ = Engine::Current().LoadSceneAsync(kMenuScene);
    co_await LoadProgress::Follow(async_, lastProgress, image, label, &sb);
}

}  // namespace ocels
