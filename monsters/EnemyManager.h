#pragma once
// The level's roster: at creation it wakes the monster object of the selection and the
// body of the chosen character, hands out the matching sound clips and, 0.1 s later,
// writes Rizuzi into the selection for the rest of the game (everything that reads the
// selected monster from then on reads Rizuzi, while the woken monster keeps playing).
// It also answers which monster behaviour is the current one.
#include "rules/CustomSingleton.h"

#include <string>
#include <vector>

namespace ocels {

class AudioSource;
class EnemyParent;
struct MonsterKind;

class EnemyManager : public CustomSingleton<EnemyManager> {
    OCELS_COMPONENT(EnemyManager)
public:
    static constexpr float kSelectionRewriteDelay = 0.1f;

    // The monster object of each kind, inactive in the scene (found by their fixed
    // names when the scene leaves them unset).
    GameObject* rizuzi = nullptr;
    GameObject* charlie = nullptr;
    GameObject* dog = nullptr;
    GameObject* sceleton = nullptr;
    GameObject* witch = nullptr;
    GameObject* Sorcerer = nullptr;
    GameObject* Ghostw = nullptr;
    GameObject* Scarecrow = nullptr;
    GameObject* Scorpion = nullptr;
    GameObject* Demon = nullptr;
    GameObject* Rats = nullptr;
    GameObject* Freak = nullptr;
    GameObject* Ocel = nullptr;
    GameObject* Lady = nullptr;
    GameObject* doctor = nullptr;

    // Set in the scene: the character bodies, the voices and the monster sound sources.
    GameObject* girl = nullptr;
    GameObject* boy = nullptr;
    GameObject* girl2 = nullptr;
    GameObject* boy2 = nullptr;
    std::vector<std::string> aud;            // the male voice set, eight clips
    std::vector<AudioSource*> sours;         // the player's eight voice sources
    GameObject* Mainplayers = nullptr;       // the first-person rig
    std::vector<GameObject*> players, players2;
    std::vector<GameObject*> enemysound, enemysound2;
    std::vector<std::string> ENE, ENE2;      // monster sound clips
    bool prison = false;

    // The current monster behaviour: the cached one, else the first in the scene
    // (null in a level without a monster).
    EnemyParent* CurrentEnemy();
    // Puts the male voice set on the voice sources.
    void maleaudio();
    // The roster object of a kind (its field), or null.
    GameObject* ObjectOf(const MonsterKind& kind) const;

protected:
    void Awake() override;
    void Update() override;

private:
    GameObject** FieldOf(const MonsterKind& kind);
    void FindRosterByName();
    void SetMonsterClips();
    // The sources that took a clip sound from the woken monster, from its waking on.
    void CarryMonsterClips();
    void SetUpCharacter();
    void ApplyCameraView();
    void ActivateSelectedMonsters();
    Task RewriteSelection();

    EnemyParent* currentMonster = nullptr;
    std::vector<AudioSource*> monsterSources_;
};

}  // namespace ocels
