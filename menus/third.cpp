#include "menus/third.h"

#include "economy/OwnedItems.h"
#include "economy/RewardSeams.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "engine/store/SaveFile.h"
#include "menus/ScreenBuilder.h"
#include "rules/GlobalState.h"

#include <algorithm>

namespace ocels {

namespace {
struct Choice {
    charcter character;
    int preview;     // index into pos
    int storeEntry;  // -1 always open, -2 never
};
// By choice index 1 to 17.
constexpr std::array<Choice, third::kCharacters> kChoices{{
    {charcter::female, 1, -1},      {charcter::male, 0, -1},     {charcter::BusinessMan, 2, 28},
    {charcter::Girl2, 3, 29},       {charcter::Prisoner, 4, 30}, {charcter::Rebel, 5, 31},
    {charcter::Soldier_Gas, 6, 32}, {charcter::Knight, 7, 33},   {charcter::Warrior, 8, 34},
    {charcter::catgirl, 9, 35},     {charcter::Witchcraft, 10, 36}, {charcter::newgirl, 11, 38},
    {charcter::santa, 12, 39},      {charcter::korean, 13, 41},  {charcter::kr, 14, 43},
    {charcter::ch, 15, 44},         {charcter::soon, 16, -2},
}};

const Choice& ChoiceOf(int index) { return kChoices[static_cast<size_t>(std::clamp(index, 1, third::kCharacters) - 1)]; }
}  // namespace

int third::StoreEntryOf(int index) { return ChoiceOf(index).storeEntry; }

void third::Awake() {
    RewardSeams::useGemVideo = [this] { UseGemVideo(); };
    RewardSeams::gemVideosLeft = [this] { return tim.size() > 2 ? tim[2] : 0; };
}

void third::OnDestroy() {
    RewardSeams::useGemVideo = {};
    RewardSeams::gemVideosLeft = {};
}

void third::Start() {
    if (auto saved = SaveFile::Load<std::vector<int>>(kChoiceFile)) {
        // A short list from elsewhere keeps the scene's values for what it lacks.
        for (size_t i = 0; i < saved->size() && i < tim.size(); ++i) tim[i] = (*saved)[i];
    }
    if (auto saved = SaveFile::Load<std::vector<std::string>>(kDaysFile)) days = std::move(*saved);
    StartCoroutine(ShowAfterLoad());
    StartCoroutine(NoteToday());
    StartCoroutine(CheckDay());
}

Task third::ShowAfterLoad() {
    HidePreviews();
    co_await Wait{0.3f};
    applying_ = true;
    ApplyCharacter();
    ApplyView();
}

Task third::NoteToday() {
    co_await Wait{3.0f};
    days.push_back(std::to_string(Clock::LocalNow().tm_mday));
    co_await Wait{1.0f};
}

Task third::CheckDay() {
    co_await Wait{6.0f};
    if (days.size() >= 2) {
        if (days[0] == days[1]) {
            days.erase(days.begin() + 1);
        } else {
            // A new day: the allowance comes back.
            tim[2] = kVideosPerDay;
            days.erase(days.begin());
            Save();
        }
    }
    co_await SaveDaysLater();
}

Task third::SaveDaysLater() {
    co_await Wait{1.0f};
    Save2();
}

void third::HidePreviews() {
    for (GameObject* p : pos) SetShown(p, false);
}

void third::ApplyCharacter() {
    const Choice& c = ChoiceOf(tim[1]);
    GlobalState::chchchc = c.character;
    GameObject* shown = pos[static_cast<size_t>(c.preview)];
    if (shown && !shown->activeSelf()) shown->SetActive(true);
    if (tim[1] == 1) SetShown(pos[0], false), SetShown(pos[2], false);
    if (tim[1] == 2) SetShown(pos[1], false), SetShown(pos[2], false);
}

void third::ApplyView() {
    if (tim[0] == 1) {
        GlobalState::mkmkmkmkm = cam::fps;
        SetShown(pos2[0], false);
        SetShown(pos2[1], true);
    } else if (tim[0] == 2) {
        GlobalState::mkmkmkmkm = cam::tps;
        SetShown(pos2[1], false);
        SetShown(pos2[0], true);
    }
}

bool third::Locked() const {
    const int entry = StoreEntryOf(tim[1]);
    if (entry == -2) return true;
    return entry >= 0 && !OwnedItems::Current().IsOwned(entry);
}

void third::Update() {
    if (!applying_) return;
    ApplyCharacter();
    ApplyView();
    if (!yes) return;
    const bool locked = Locked();
    if (Button* b = buttonstart ? buttonstart->GetComponent<Button>() : nullptr) b->interactable = !locked;
    if (Image* i = buttonstart2 ? buttonstart2->GetComponent<Image>() : nullptr)
        i->color = locked ? glm::vec4(0.5f, 0.5f, 0.5f, 1.0f) : glm::vec4(1.0f);
    SetShown(unlock, locked);
}

void third::click() {
    tim[0] += 1;
    if (tim[0] > 2) tim[0] = 1;
    ApplyView();
    Save();
}

void third::click2(int d) {
    HidePreviews();
    tim[1] += d;
    if (tim[1] > kCharacters) tim[1] = 1;
    if (tim[1] <= 0) tim[1] = kCharacters;
}

void third::UseGemVideo() {
    tim[2] = std::max(0, tim[2] - 1);  // a video past the allowance still pays; the count stays at 0
    Save();
}

void third::Save() { SaveFile::Save(kChoiceFile, tim); }
void third::Save2() { SaveFile::Save(kDaysFile, days); }

}  // namespace ocels
