/*
 * Builds the tappable objects around the monsters and wires their components together. The level's
 * own pieces of meat are built at loading, while ThrowPiece is handed to MeatManager, which calls
 * it during play for each throw. A thrown piece carries a child with a trigger sphere:
 * MeatDogTrigger on it notices the Dog and then bars the piece from being collected, through the
 * Meat component they share.
 */
#include "props/MonsterPropKinds.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/level/LevelKinds.h"
#include "engine/level/LevelProperty.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRegistry.h"
#include "monsters/RunningPumpkinFSM.h"
#include "props/InteractableHighlight.h"
#include "props/JackO.h"
#include "props/Meat.h"
#include "props/MeatDogTrigger.h"
#include "props/MeatManager.h"
#include "props/RunningPumpkinPickup.h"

namespace ocels {

namespace {

constexpr float kLureRadius = 1.2f;  // how near the Dog must pass a thrown piece

// Enemy is in the mask so that the ray can end on the Dog, the others so that a wall or door
// blocks it. Interactable, the layer of the piece and its lure, is left out, or the ray could stop
// at the piece it starts from.
LayerMask SightOfThePiece() { return LayerMask::GetMask({"Default", "Ground", "Wall", "Door", "Enemy"}); }

void BuildMeat(GameObject& g, const LevelObject&) {
    // The object is its own parent here, so taking the piece hides the whole object.
    g.AddComponent<Meat>().parent = &g;
    g.AddComponent<InteractableHighlight>();
}

// A thrown piece: a small body that falls and rolls, tappable again while the Dog has not
// found it, and the lure around it.
GameObject& ThrowPiece(Scene& scene, const glm::vec3& at) {
    // Made at the first throw and shared by all thrown pieces.
    static const std::shared_ptr<Material> look = std::make_shared<Material>("Standard");
    GameObject& piece = scene.CreateObject("ThrownMeat");
    // The piece stays inactive until everything is set. Meat::OnEnable does its check only once,
    // so onlyWithTheDog has to be cleared before the piece is enabled.
    piece.SetActive(false);
    piece.layer = Layers::NameToLayer("Interactable");
    piece.transform.SetPosition(at);
    piece.AddComponent<MeshFilter>(ModelRegistry::Get("Meat"));
    piece.AddComponent<MeshRenderer>(look);
    piece.AddComponent<BoxCollider>(glm::vec3(0.36f, 0.1f, 0.22f), glm::vec3(0.05f, 0.05f, 0.0f));
    Rigidbody& body = piece.AddComponent<Rigidbody>();
    body.SetMass(1.0f);
    Meat& meat = piece.AddComponent<Meat>();
    meat.parent = &piece;
    meat.onlyWithTheDog = false;

    // As a child the lure moves with the rolling piece and goes when the piece is hidden.
    GameObject& lure = scene.CreateObject("DogTrigger", &piece.transform);
    lure.layer = piece.layer;
    // A trigger reports the Dog without blocking it; the solid box above is what rests on the
    // ground.
    lure.AddComponent<SphereCollider>(kLureRadius).SetTrigger(true);
    MeatDogTrigger& trigger = lure.AddComponent<MeatDogTrigger>();
    trigger.parent = &piece;
    trigger.layerMask = SightOfThePiece();
    trigger.meatInteraction = &meat;
    piece.SetActive(true);
    return piece;
}

void BuildMeatManager(GameObject& g, const LevelObject&) { g.AddComponent<MeatManager>().meat = ThrowPiece; }

void BuildPumpkin(GameObject& g, const LevelObject& o) {
    auto& agent = g.AddComponent<NavMeshAgent>();
    agent.radius = 0.25f;
    agent.height = 0.5f;
    agent.speed = LevelProperty::NumberOr(o, "speed", 3.0f);
    agent.angularSpeed = 540.0f;
    auto& anim = g.AddComponent<Animator>();
    // A sphere is added only if the level gave the object no collider. With radius 0.25 and centre
    // 0.2 it dips 0.05 below the origin.
    if (!g.GetComponent<Collider>()) g.AddComponent<SphereCollider>(0.25f, glm::vec3(0.0f, 0.2f, 0.0f));
    // The eyes are a child 0.3 above the pumpkin's origin, so the point follows the pumpkin as it
    // runs.
    GameObject& eyes = g.scene().CreateObject("RaycastOrigin", &g.transform);
    eyes.transform.localPosition = {0.0f, 0.3f, 0.0f};
    g.AddComponent<RunningPumpkinPickup>();
    g.AddComponent<InteractableHighlight>();
    auto& fsm = g.AddComponent<RunningPumpkinFSM>();
    fsm.agent = &agent;
    fsm.animator = &anim;
    fsm.raycastOrigin = &eyes.transform;
    // LocalPlayer lets the ray hit the player; the other layers let the level's solid parts hide
    // the player from the pumpkin.
    fsm.playerRaycastLayers = LayerMask::GetMask({"Default", "Ground", "Wall", "Door", "LocalPlayer"});
}

void BuildJackO(GameObject& g, const LevelObject&) {
    g.AddComponent<JackO>();
    g.AddComponent<InteractableHighlight>();
}

}  // namespace

void MonsterPropKinds::Register() {
    LevelKinds::Register("Meat", BuildMeat);
    LevelKinds::Register("MeatManager", BuildMeatManager);
    LevelKinds::Register("RunningPumpkin", BuildPumpkin);
    LevelKinds::Register("JackO", BuildJackO);
}

}  // namespace ocels
