#pragma once
// A remote database read by node: the children of a named node as texts, and a watch that
// hears the node again whenever its value changes. Two kinds: a JSON file on this machine
// (a player or a test points the game at one) and a web address answering
// GET <address>/<node>.json. Both are looked at again when the owner polls (the game on
// its own clock); the watcher hears only changes, and an error once until it changes.
// A reply that is not a JSON object, or is larger than the limit, is an error.
#include "engine/net/HttpClient.h"

#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>

namespace ocels {

struct RemoteNode {
    // Why the node could not be read; empty when `children` holds it.
    std::string error;
    // The node's children that are texts, numbers or flags, as texts ("True"/"False" for flags).
    std::map<std::string, std::string> children;

    bool operator==(const RemoteNode&) const = default;
};

class RemoteDatabase {
public:
    using Changed = std::function<void(const RemoteNode& node)>;

    virtual ~RemoteDatabase() = default;
    // Watches `node`: `changed` runs on the main thread with each new value or error. The
    // first look is made at once.
    void Watch(std::string node, Changed changed);
    // Looks again (a look still in flight is not doubled).
    virtual void Poll() = 0;
    // Blocks until the look in flight has ended (tools and tests).
    virtual void Wait() {}

    // The database at `source`: an http:// or https:// address, otherwise a file path.
    static std::unique_ptr<RemoteDatabase> Open(const std::string& source, HttpLimits limits = {});
    // Reads a node from a reply's text.
    static RemoteNode Parse(const std::string& text, std::uint64_t maxBytes);

protected:
    // Hands `value` to the watcher when it differs from the last one it heard.
    void Heard(const RemoteNode& value);
    const std::string& node() const { return node_; }

private:
    std::string node_;
    Changed changed_;
    std::optional<RemoteNode> last_;
};

}  // namespace ocels
