#pragma once
// The safe holds a money bag and opens only once the four pieces of its code have been
// found around the level. At the start it picks which four "SafeFragment" objects lie out
// and gives each the look of its piece. Each piece found shows the next line of the code
// (in the order of finding); the fourth unlocks the safe and its journal entry, and the
// next tap swings the door open and lets the bag be taken.
#include "engine/core/ObjectRef.h"
#include "props/Hinge.h"
#include "props/Interactable.h"

#include <array>
#include <memory>
#include <string>

namespace ocels {

class Collider;
class Mesh;
class Transform;

class Safe : public Interactable {
    OCELS_COMPONENT(Safe)
public:
    static constexpr int kPieces = 4;
    static constexpr float kOpenSeconds = 0.5f;
    static constexpr const char* kFragmentTag = "SafeFragment";

    // Set in the scene.
    ComponentRef<Collider> bag;                    // the bag inside; found among the children when unset
    Collider* safeCollider = nullptr;              // the tappable door
    Transform* endTransform = nullptr;             // the open rotation
    std::array<std::shared_ptr<Mesh>, kPieces> codeFragmentMesh;
    std::string safe = "SAFE_CODE";                // the journal entry
    Hinge hinge;                                   // the edge the door turns about

    bool isLocked = true;
    int codesCounter = 0;
    Transform* startTransforn = nullptr;           // the safe's own transform, set at opening
    std::array<std::string, kPieces> safeCodeFoundMessage;  // "safe_code_1".."safe_code_4" translated

    void Clicked() override;
    bool AnswersMousePress() const override { return true; }
    // A piece of the code was found.
    void SafeCodeFound();

protected:
    void Awake() override;
    void Start() override;

private:
    void LayOutPieces();
    Task Open();
};

}  // namespace ocels
