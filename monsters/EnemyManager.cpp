#include "monsters/EnemyManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "monsters/DeadPoint.h"
#include "monsters/EnemyParent.h"
#include "monsters/MonsterRoster.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

#include <array>
#include <utility>

namespace ocels {

namespace {

using Field = GameObject* EnemyManager::*;

// The roster fields, by the name the roster table gives them.
const std::array<std::pair<std::string_view, Field>, 15> kFields{{
    {"rizuzi", &EnemyManager::rizuzi},       {"charlie", &EnemyManager::charlie},
    {"dog", &EnemyManager::dog},             {"sceleton", &EnemyManager::sceleton},
    {"witch", &EnemyManager::witch},         {"Sorcerer", &EnemyManager::Sorcerer},
    {"Ghostw", &EnemyManager::Ghostw},       {"Scarecrow", &EnemyManager::Scarecrow},
    {"Scorpion", &EnemyManager::Scorpion},   {"Demon", &EnemyManager::Demon},
    {"Rats", &EnemyManager::Rats},           {"Freak", &EnemyManager::Freak},
    {"Ocel", &EnemyManager::Ocel},           {"Lady", &EnemyManager::Lady},
    {"doctor", &EnemyManager::doctor},
}};

// Which monster sound source gets which clip: the source on `enemysound[source]` takes
// ENE[clip]; the fifth source of `enemysound2` takes ENE2[second] when there is one.
struct MonsterClips {
    Enemy enemy;
    int source;
    int clip;
    int second;  // -1: unchanged
};
constexpr std::array<MonsterClips, 15> kClips{{
    {Enemy::Rizuzi, 0, 0, -1},   {Enemy::Charlie, 1, 1, -1},   {Enemy::Dog, 1, 2, -1},
    {Enemy::Ocel, 1, 3, 0},      {Enemy::Freak, 0, 4, 1},      {Enemy::GhostW, 1, 5, 2},
    {Enemy::Rat, 1, 6, 3},       {Enemy::Scarecrow, 0, 7, 4},  {Enemy::sceleton, 0, 8, 5},
    {Enemy::Scorpion, 0, 9, 6},  {Enemy::Sorcerer, 1, 10, 7},  {Enemy::Witch, 1, 11, 8},
    {Enemy::Demon, 1, 12, 9},    {Enemy::lady, 0, 13, 10},     {Enemy::Doctor, 0, 14, 11},
}};
constexpr size_t kSecondSource = 5;

template <class T>
T* at(const std::vector<T*>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : nullptr;
}

AudioSource* setClip(GameObject* holder, const std::vector<std::string>& clips, int i) {
    if (!holder || i < 0 || static_cast<size_t>(i) >= clips.size()) return nullptr;
    auto* source = holder->GetComponent<AudioSource>();
    if (!source) return nullptr;
    source->clip = Audio::FindClip(clips[static_cast<size_t>(i)]);
    if (!source->clip) Log::Warn("monster sound clip '" + clips[static_cast<size_t>(i)] + "' does not exist");
    return source->clip ? source : nullptr;
}

void setActive(GameObject* o, bool active) {
    if (o) o->SetActive(active);
}

}  // namespace

GameObject** EnemyManager::FieldOf(const MonsterKind& kind) {
    for (auto& [name, field] : kFields)
        if (name == kind.field) return &(this->*field);
    return nullptr;
}

GameObject* EnemyManager::ObjectOf(const MonsterKind& kind) const {
    for (auto& [name, field] : kFields)
        if (name == kind.field) return this->*field;
    return nullptr;
}

void EnemyManager::Awake() {
    FindRosterByName();
    if (prison) {
        GlobalState::level = Level::Prison;
        GlobalState::enemy = Enemy::Rizuzi;
    }
    SetMonsterClips();
    CarryMonsterClips();
    SetUpCharacter();
    StartCoroutine(RewriteSelection());
    ApplyCameraView();
    ActivateSelectedMonsters();
}

void EnemyManager::Update() {
    // The prison is always Rizuzi's, whatever the menu said.
    if (!prison) return;
    GlobalState::level = Level::Prison;
    GlobalState::enemy = Enemy::Rizuzi;
}

void EnemyManager::FindRosterByName() {
    for (const MonsterKind& kind : MonsterRoster::Kinds()) {
        GameObject** field = FieldOf(kind);
        if (field && !*field) *field = scene().FindIncludingInactive(kind.objectName);
    }
}

void EnemyManager::SetMonsterClips() {
    for (const MonsterClips& c : kClips) {
        if (c.enemy != GlobalState::enemy) continue;
        if (AudioSource* s = setClip(at(enemysound, c.source), ENE, c.clip)) monsterSources_.push_back(s);
        if (c.second >= 0)
            if (AudioSource* s = setClip(at(enemysound2, static_cast<int>(kSecondSource)), ENE2, c.second))
                monsterSources_.push_back(s);
    }
}

void EnemyManager::CarryMonsterClips() {
    const auto kinds = MonsterRoster::Selected(GlobalState::enemy);
    GameObject* monster = kinds.empty() ? nullptr : ObjectOf(*kinds.front());
    if (!monster || monsterSources_.empty()) return;
    for (AudioSource* s : monsterSources_) {
        s->transform().SetParent(&monster->transform);
        s->transform().localPosition = glm::vec3(0.0f, 1.2f, 0.0f);
    }
    Observe(Messages::MONSTER_ACTIVATED, [this] {
        for (AudioSource* s : monsterSources_)
            if (!s->isPlaying()) s->Play();
    });
}

void EnemyManager::maleaudio() {
    for (size_t i = 0; i < sours.size() && i < aud.size() && i < 8; ++i)
        if (sours[i]) sours[i]->clip = Audio::FindClip(aud[i]);
}

void EnemyManager::SetUpCharacter() {
    // TODO: the other characters' bodies and voice sets once the character choice has them.
    switch (GlobalState::chchchc) {
        default:  // every other character wears the male body for now
        case charcter::male:
            setActive(boy, true);
            setActive(boy2, true);
            if (boy) DeadPoint::Instance().third = boy;
            maleaudio();
            break;
        case charcter::female:
            setActive(girl, true);
            setActive(girl2, true);
            if (girl) DeadPoint::Instance().third = girl;
            break;
    }
}

void EnemyManager::ApplyCameraView() {
    if (GlobalState::mkmkmkmkm == cam::tps) {
        DeadPoint::Instance().thirdperson = true;
        setActive(Mainplayers, false);
    } else {
        for (GameObject* p : players) setActive(p, false);
        setActive(Mainplayers, true);
    }
}

void EnemyManager::ActivateSelectedMonsters() {
    for (const MonsterKind* kind : MonsterRoster::Selected(GlobalState::enemy)) setActive(ObjectOf(*kind), true);
}

Task EnemyManager::RewriteSelection() {
    co_await Wait(kSelectionRewriteDelay);
    GlobalState::enemy = Enemy::Rizuzi;
    ApplyCameraView();
    if (GlobalState::mkmkmkmkm == cam::fps) {
        setActive(girl, false);
        setActive(boy, false);
    }
}

EnemyParent* EnemyManager::CurrentEnemy() {
    if (currentMonster && !currentMonster->destroyed()) return currentMonster;
    currentMonster = scene().FindObjectOfType<EnemyParent>();
    return currentMonster;
}

}  // namespace ocels
