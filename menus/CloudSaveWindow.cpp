/*
 * Lays out the cloud save's widgets and ties them to the objects that do the work. BuildSocial
 * puts SavedGames on an object of its own, has BuildChooser make the window it picks from, then
 * hands it the load and save buttons with their labels. BuildOptions stands apart: its two fields
 * start from CloudSaveOptions and write back to it on submit. The listeners hold references to
 * scene components, so those components must live as long as the buttons.
 */
#include "menus/CloudSaveWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "engine/store/DataFolder.h"
#include "menus/SavedGames.h"
#include "menus/ScreenBuilder.h"
#include "menus/SnapshotChooser.h"
#include "storage/CloudSaveOptions.h"

namespace ocels {

namespace {

using B = ScreenBuilder;

SnapshotChooser& BuildChooser(GameObject& canvas) {
    GameObject& w = B::AddWindow(canvas, "SnapshotChooser", {410, 160, 1100, 760}, SavedGames::kChooserTitle);
    SnapshotChooser& chooser = w.AddComponent<SnapshotChooser>();
    chooser.window = &w;
    // Relies on AddWindow giving the window a child named "Title" that carries a Text; the lookup
    // is used at once, so the two names must stay in step.
    chooser.title = w.transform.Find("Title")->gameObject().GetComponent<Text>();
    // Takes the same rectangle as row 0, so this notice and the rows can't be readable together.
    chooser.empty = &B::AddText(w, "NoSnapshots", {60, 140, 980, 80}, 34, Localization::Get("NoSnapshots"));
    for (int i = 0; i < SnapshotChooser::kRows; ++i) {
        // Row i starts at 140 + 100 * i and is 80 high: row 4 covers 540 to 620 and ends where the
        // buttons below begin, so a sixth row would overlap them.
        Button& row = B::AddButton(w, "SnapshotRow" + std::to_string(i), {60, 140 + 100.0f * i, 980, 80}, {});
        // The index is captured by value because the loop variable is gone by the time of a click;
        // it equals the button's position in rows.
        row.AddListener([&chooser, i] { chooser.Pick(i); });
        chooser.rows.push_back(&row);
    }
    B::AddButton(w, "NewSnapshotButton", {180, 620, 340, 90}, Localization::Get("NewSnapshot")).AddListener([&chooser] {
        chooser.NewSnapshot();
    });
    B::AddButton(w, "SnapshotChooserClose", {580, 620, 340, 90}, Localization::Get("Close")).AddListener([&chooser] {
        chooser.Close();
    });
    return chooser;
}

}  // namespace

SavedGames& CloudSaveWindow::BuildSocial(GameObject& socialWindow, GameObject& canvas) {
    // Beside the window, not in it: the buttons must follow the connection, and answers
    // arrive, while the window is closed too.
    GameObject& holder = socialWindow.scene().CreateObject(kSnapshotName);
    SavedGames& saved = holder.AddComponent<SavedGames>();
    saved.chooser = &BuildChooser(canvas);
    B::AddText(socialWindow, "CloudSaveCaption", {60, 400, 880, 50}, 34, Localization::Get("CloudSave"));
    // Load and save carry their texts as labels of their own, greyed with the buttons.
    Button& load = B::AddButton(socialWindow, "LoadSnapshotButton", {60, 460, 280, 80}, {});
    Button& save = B::AddButton(socialWindow, "SaveSnapshotButton", {360, 460, 280, 80}, {});
    Button& show = B::AddButton(socialWindow, "ShowSnapshotsButton", {660, 460, 280, 80}, Localization::Get("ShowSnapshots"));
    saved.loadSnapshot = &load;
    saved.saveSnapshot = &save;
    // Each label covers its button's full 280 by 80, in the button's own coordinates; the buttons
    // were made with empty captions so no text shows twice.
    saved.labelloadSnapshot = &B::AddText(load.gameObject(), "LoadSnapshotLabel", {0, 0, 280, 80}, 36, Localization::Get("LoadSnapshot"));
    saved.labelsaveSnapshot = &B::AddText(save.gameObject(), "SaveSnapshotLabel", {0, 0, 280, 80}, 36, Localization::Get("SaveSnapshot"));
    load.AddListener([&saved] { saved.LoadSnapshot(); });
    save.AddListener([&saved] { saved.CreateSnapshot(); });
    show.AddListener([&saved] { saved.ShowSavedGames(); });
    return saved;
}

// Each row is 60 high and the second starts 74 lower, so the pair takes 134 units: with top at 300
// it ends at 434.
void CloudSaveWindow::BuildOptions(GameObject& options, float top) {
    B::AddText(options, "CloudSaveFolderCaption", {60, top, 420, 60}, 32, Localization::Get("CloudSaveFolder"), TextAlign::Left);
    InputField& folder = B::AddChild(options, "CloudSaveFolderField").AddComponent<InputField>();
    folder.rect = {500, top, 640, 60};
    folder.text = CloudSaveOptions::Folder();
    // A hint for the empty field; nothing here stores this path as the setting.
    folder.placeholder = (DataFolder::Path() / "snapshots").string();
    folder.onSubmit.push_back([](const std::string& path) { CloudSaveOptions::SetFolder(path); });
    B::AddText(options, "CloudSaveServerCaption", {60, top + 74, 420, 60}, 32, Localization::Get("CloudSaveServer"), TextAlign::Left);
    InputField& server = B::AddChild(options, "CloudSaveServerField").AddComponent<InputField>();
    server.rect = {500, top + 74, 640, 60};
    server.text = CloudSaveOptions::Server();
    server.placeholder = Localization::Get("CloudSaveServerHint");
    server.onSubmit.push_back([](const std::string& address) { CloudSaveOptions::SetServer(address); });
}

}  // namespace ocels
