/*
 * Builds the services window and the two list windows, and connects them to the service
 * components. Buttons are made first, because the components on the separate services object take
 * pointers to them; the list windows follow, and only then can SocialGoogle be given the functions
 * that open them. Going to a list hides the services window, and the list's close button brings it
 * back. The listeners capture references to these objects, so the whole group has to stay alive
 * together.
 */
#include "menus/SocialWindows.h"

#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "menus/CloudSaveWindow.h"
#include "menus/MenuContentWindow.h"
#include "menus/ScreenBuilder.h"
#include "services/AchievementsWindow.h"
#include "services/GameServicesIds.h"
#include "services/LeaderboardsWindow.h"
#include "services/Social.h"
#include "services/SocialGUI.h"
#include "services/SocialGoogle.h"

namespace ocels {

namespace {

using B = ScreenBuilder;
namespace Ids = GameServicesIds;

// A list window: its rows in two columns under the title, a close button at the bottom
// that goes back to the services window.
struct ListWindow {
    GameObject* window;
    std::vector<Text*> rows;
};

ListWindow AddListWindow(GameObject& canvas, const char* name, const char* title, size_t count, GameObject& back) {
    GameObject& w = B::AddWindow(canvas, name, {160, 60, 1600, 960}, Localization::Get(title));
    ListWindow out{&w, {}};
    // Rounds up so that the left column takes the odd row: 7 rows give 4 on the left and 3 on the
    // right. A count of zero gives zero here, but the loop then does not run, so there is no
    // division by it.
    const size_t perColumn = (count + 1) / 2;
    for (size_t i = 0; i < count; ++i) {
        const float x = i < perColumn ? 60.0f : 820.0f;
        // With 7 rows, row 5 is second in the right column, at y 130 + 44 = 174. Sixteen rows in a
        // column end at 832, above the close button at 850; a seventeenth would reach 876, so the
        // layout holds 32 rows.
        const float y = 130.0f + 44.0f * static_cast<float>(i % perColumn);
        out.rows.push_back(&B::AddText(w, "Row" + std::to_string(i), {x, y, 740, 42}, 28, {}, TextAlign::Left));
    }
    std::string close = std::string(name) + "CloseButton";
    // Capturing w and back by reference binds to the objects themselves, not to this function's
    // parameters, so the listener stays valid after the return.
    B::AddButton(w, close, {650, 850, 300, 80}, Localization::Get("Back")).AddListener([&w, &back] {
        w.SetActive(false);
        back.SetActive(true);
    });
    return out;
}

}  // namespace

GameObject& SocialWindows::Build(GameObject& canvas, MenuContentWindow& content) {
    GameObject& w = B::AddWindow(canvas, kSocialWindow, {460, 110, 1000, 860}, Localization::Get("Social"));
    B::AddText(w, "Text", {60, 110, 880, 100}, 32, Localization::Get("SocialText"));
    Text& error = B::AddText(w, "SocialErrorLabel", {60, 215, 880, 50}, 30);
    error.color = {1.0f, 0.45f, 0.35f, 1.0f};
    Button& achievements = B::AddButton(w, "AchievementsButton", {80, 280, 400, 90}, Localization::Get("Achievements"));
    Button& leaderboards = B::AddButton(w, "LeaderboardsButton", {520, 280, 400, 90}, Localization::Get("Leaderboards"));
    // The cloud save's row sits between them and the opt buttons (400 to 540).
    CloudSaveWindow::BuildSocial(w, canvas);
    Button& optIn = B::AddButton(w, "SocialOptInButton", {300, 590, 400, 80}, Localization::Get("SocialOptIn"));
    // Has the same rectangle as the opt-in button, so one must be hidden while the other shows.
    // SocialGUI is given both objects below.
    Button& optOut = B::AddButton(w, "SocialOptOutButton", {300, 590, 400, 80}, Localization::Get("SocialOptOut"));
    B::AddButton(w, "SocialCloseButton", {350, 720, 300, 80}, Localization::Get("Close")).AddListener([&content] {
        content.CloseAllWindows();
    });

    // The components live on an object of their own, which is always up: the window is
    // hidden most of the time, and the connection's news must reach its buttons meanwhile.
    // It comes after the cloud save's, so that the first news of the connection finds
    // the cloud buttons listening.
    GameObject& services = canvas.scene().CreateObject("SocialServices");
    SocialGoogle& google = services.AddComponent<SocialGoogle>();
    google.achievements = &achievements;
    google.leaderboards = &leaderboards;
    SocialGUI& gui = services.AddComponent<SocialGUI>();
    gui.socialButtons = {&achievements, &leaderboards};
    gui.errorLabel = &error;
    gui.optInButton = &optIn.gameObject();
    gui.optOutButton = &optOut.gameObject();
    optIn.AddListener([&gui] { gui.OptIn(true); });
    optOut.AddListener([&gui] { gui.OptIn(false); });
    Social& social = services.AddComponent<Social>();
    achievements.AddListener([&social] { social.ShowAchievements(); });
    leaderboards.AddListener([&social] { social.ShowLeaderboards(); });

    ListWindow a = AddListWindow(canvas, kAchievementsWindow, "Achievements", Ids::kAchievements.size(), w);
    AchievementsWindow& list = a.window->AddComponent<AchievementsWindow>();
    list.rows = a.rows;
    list.summary = &B::AddText(*a.window, "AchievementsSummary", {1200, 40, 360, 60}, 36, {}, TextAlign::Right);

    // The row data comes first because its length decides how many text lines the window needs.
    // The text pointers stay null until those lines exist.
    std::vector<LeaderboardsWindow::Row> rows;
    for (const auto* set : {&Ids::kBestTimeMansion, &Ids::kBestTimeHospital, &Ids::kDoubleMansion, &Ids::kDoubleHospital})
        for (std::string_view board : *set) rows.push_back({board, board, true, nullptr});
    rows.push_back({Ids::LEADERBOARD_ENDLESS, Ids::LEADERBOARD_ENDLESS, false, nullptr});
    ListWindow l = AddListWindow(canvas, kLeaderboardsWindow, "Leaderboards", rows.size(), w);
    // AddListWindow made exactly rows.size() lines, so both lists have the same length and order.
    for (size_t i = 0; i < rows.size(); ++i) rows[i].text = l.rows[i];
    LeaderboardsWindow& boards = l.window->AddComponent<LeaderboardsWindow>();
    // The rows are moved out here, after the window was sized from them and their texts were set;
    // the local list must not be used beyond this point.
    boards.rows = std::move(rows);

    // SocialGoogle gets these as plain functions, so it needs to know nothing of the windows. The
    // services window is hidden first, which is the state the list's close button reverses.
    google.openAchievementsWindow = [&w, &list] {
        w.SetActive(false);
        list.Open();
    };
    google.openLeaderboardsWindow = [&w, &boards] {
        w.SetActive(false);
        boards.Open();
    };
    content.socialWindow = &w;
    content.achievementsWindow = a.window;
    content.leaderboardsWindow = l.window;
    return w;
}

}  // namespace ocels
