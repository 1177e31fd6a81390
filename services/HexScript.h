#pragma once
// Asks the game's notice server for the newest version of the game, in the background,
// and shows the update notice when it is newer than this build. The server answers a
// form post {"id"} at /v91/display.php with a line "0<TAB>link<TAB>version"; any other
// answer, a failure or a timeout is logged and changes nothing.
#include "engine/core/Component.h"

#include <memory>
#include <optional>
#include <string>

namespace ocels {

class GameObject;
class HttpCall;
struct HttpResponse;

class HexScript : public Component {
    OCELS_COMPONENT(HexScript)
public:
    static constexpr const char* kPath = "/v91/display.php";
    static constexpr float kDecideAfter = 0.5f;
    // The largest answer taken; a version line is far shorter.
    static constexpr std::uint64_t kMaxReplyBytes = 4096;

    // The notice server's address, without the path (the program's --notice-server option).
    // Empty: no request is made.
    static void SetServer(std::string address);
    static const std::string& Server();

    // A server that does not connect, or stops sending, for this long is given up.
    static inline long timeoutSeconds = 5;

    int theID = 1;
    std::string current_g_ver;
    float current_g_ver_f = 0;
    std::string urlText;
    std::string verText;
    float new_g_ver_f = 0;
    std::string linkk;
    GameObject* updateCanvas = nullptr;  // set in the scene

    // The update button.
    void OpenToUpdate();
    // Asks the server again.
    void CallDisplay();
    // Blocks until the request in flight has ended (tests).
    void WaitForReply();

    // Compares dotted version texts part by part as numbers ("0.10" is after "0.9"):
    // negative, zero or positive; none when either is not such a text.
    static std::optional<int> CompareVersions(const std::string& a, const std::string& b);

protected:
    void OnEnable() override;

private:
    void Answered(const HttpResponse& reply);
    Task Decide();
    std::shared_ptr<HttpCall> call_;
    bool enabledOnce_ = false;
};

}  // namespace ocels
