#pragma once
// The program's first scene ("Consent"): records a new player's first-run date and cohort,
// asks once for the storage permission, starts the advertising facade, and asks for consent
// to personalised ads. The answer sends a new player straight into a first game on the
// Prison level; a returning player goes on to the menu at once.
#include "engine/core/Component.h"

#include <string>

namespace ocels {

class GameObject;

class GDPRConsent : public Component {
    OCELS_COMPONENT(GDPRConsent)
public:
    // Set in the scene.
    GameObject* gdprCanvas = nullptr;

    // Where the privacy policy is published.
    static inline std::string PrivacyPolicy = "https://ocels.invalid/privacy";
    // Set when a new player is handed over to the first game; the restart screen reads it once.
    static inline bool Onceupdate = false;

    // The consent window's two buttons.
    void GDPRAppodealAgreeOrDisagree(bool agreed);
    // Opens the privacy-policy address.
    static void ShowWebPrivacyPolicy();
    // Whether a new player was just handed over, clearing that mark.
    static bool TakeOnceupdate();

    // The first-run date as stored: year, month and day joined by hyphens, unpadded (2024-3-7).
    static std::string CohortDate();

protected:
    void OnEnable() override;

private:
    void NextScene();
    bool enabledOnce_ = false;
    bool gone_ = false;
};

}  // namespace ocels
