#pragma once
// What a monster needs of the player: the player object, the heart it aims at and the
// camera its kill turns. Found by the tags the player registry uses.
//
// TODO: read these through PlayerManager once the player registry is in the tree.
namespace ocels {

class Camera;
class FirstPersonCamera;
class GameObject;
class Scene;

struct PlayerLink {
    GameObject* player = nullptr;       // tag "Player"
    GameObject* heart = nullptr;        // tag "Heart"
    GameObject* camera = nullptr;       // tag "MainCamera"
    Camera* cameraComponent = nullptr;  // the camera on it
    FirstPersonCamera* cameraController = nullptr;  // the controller's camera component on it

    // Looks the player up in `scene`; missing pieces stay null.
    static PlayerLink Find(const Scene& scene);
};

}  // namespace ocels
