#pragma once
// A level's downloader on the transit screen: switched on the first time its level is
// entered in a run, it takes the level's bundle from the content cache or fetches it,
// shows the download's progress, and opens the bundle's scene. When the bundle cannot be
// had it says why and offers the way back to the menu, instead of leaving the player on
// a progress text that never moves again.
#include "engine/core/Component.h"
#include "rules/Enumerations.h"

#include <memory>
#include <string>

namespace ocels {

class BundleLoad;
struct CachedBundle;
class GameObject;
class Image;
class Text;

class AssetBundleSceneLoader2 : public Component {
    OCELS_COMPONENT(AssetBundleSceneLoader2)
public:
    // Set in the scene.
    std::string url;     // the level bundle's download address
    int downloaded = 0;  // the bundle's version: another one fetches it again
    std::shared_ptr<const CachedBundle> bundle;
    bool test = false;   // kept with the scene; not read
    Image* progressbar = nullptr;
    float progress = 0.0f;  // percent
    Text* loading = nullptr;
    std::shared_ptr<BundleLoad> www;
    bool ff = false;     // kept with the scene; not read

    // The level this downloader brings, and what shows a failed download.
    Level level = Level::Mansion;
    GameObject* errorPanel = nullptr;
    Text* errorText = nullptr;

    // "Downloading Map  07%" for 7.4, "Loading" from 100.
    static std::string ProgressText(float percent);
    // The transit screen's downloader of `level` from the configured download address.
    static void Build(GameObject& object, Level level, int version);
    // Every level the program does not carry gets a downloader on the transit screen.
    static void RegisterLevels();
    // The version of the bundles the build packs (app/CMakeLists.txt packs them with it).
    static constexpr int kBundleVersion = 1;
    // Back to the menu after a failed download.
    void BackToMenu();

protected:
    void Start() override;
    void Update() override;

private:
    Task Download();
};

}  // namespace ocels
