#include "props/Safe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"
#include "props/PropContents.h"
#include "menus/JournalData.h"
#include "rules/Messages.h"

#include <algorithm>

namespace ocels {

void Safe::Awake() {
    Interactable::Awake();
    if (!bag.get()) bag = PropContents::Find(gameObject());
    // The door swings; the bag behind it must stay where it is.
    PropContents::HandOut(gameObject());
}

void Safe::Start() {
    for (int i = 0; i < kPieces; ++i)
        safeCodeFoundMessage[static_cast<size_t>(i)] = Localization::Get("safe_code_" + std::to_string(i + 1));
    Observe(Messages::SAFE_CODE_FOUND, [this] { SafeCodeFound(); });
    if (auto* b = bag.get()) b->SetEnabled(false);
    LayOutPieces();
}

void Safe::LayOutPieces() {
    std::vector<GameObject*> pieces = scene().FindGameObjectsWithTag(kFragmentTag);
    for (GameObject* p : pieces) p->SetActive(false);
    // Levels with fewer pieces are refused when they load; should one slip through, the
    // draw below would never end.
    if (pieces.size() < static_cast<size_t>(kPieces)) {
        Log::Error("the safe needs " + std::to_string(kPieces) + " objects tagged " + kFragmentTag + ", the level has " +
                   std::to_string(pieces.size()));
        for (GameObject* p : pieces) p->SetActive(true);
        return;
    }
    for (size_t i = 0; i < static_cast<size_t>(kPieces); ++i) {
        GameObject* piece = nullptr;
        do piece = pieces[static_cast<size_t>(Random::Range(0, static_cast<int>(pieces.size())))];
        while (piece->activeSelf());
        piece->SetActive(true);
        if (codeFragmentMesh[i])
            if (auto* filter = piece->GetComponent<MeshFilter>()) filter->mesh = codeFragmentMesh[i];
    }
}

void Safe::SafeCodeFound() {
    // A fifth piece cannot lie out; a level that sends one more report shows the last line.
    const size_t line = static_cast<size_t>(std::min(codesCounter, kPieces - 1));
    MessageBus::Post(Messages::FEEDBACK_LABEL, safeCodeFoundMessage[line]);
    ++codesCounter;
    if (codesCounter == kPieces) {
        isLocked = false;
        if (const JournalData* entry = JournalData::Named(safe)) entry->Unlock();
    }
}

void Safe::Clicked() {
    if (isLocked) {
        MessageBus::Post(Messages::FEEDBACK_LABEL, Localization::Get("SafeLocked"));
    } else {
        startTransforn = &transform();
        if (safeCollider) safeCollider->SetEnabled(false);
        StartCoroutine(Open());
    }
    InteractionEnd();
}

Task Safe::Open() {
    const glm::vec3 position = transform().position();
    const glm::quat closed = transform().rotation();
    const float start = Time::time();
    while (endTransform && Time::time() - start < kOpenSeconds) {
        // From wherever the door is now: it slows as it comes round.
        const glm::quat q = glm::slerp(transform().rotation(), endTransform->rotation(),
                                       std::clamp(2.0f * (Time::time() - start), 0.0f, 1.0f));
        transform().SetRotation(q);
        transform().SetPosition(hinge.PositionFor(position, closed, q));
        co_await NextFrame();
    }
    if (auto* b = bag.get()) b->SetEnabled(true);
}

}  // namespace ocels
