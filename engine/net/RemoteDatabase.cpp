#include "engine/net/RemoteDatabase.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ocels {

namespace {

// A node kept in a JSON file: {"Main": {"Version": "1.2", ...}}, read afresh at each look.
class JsonFileDatabase final : public RemoteDatabase {
public:
    JsonFileDatabase(std::filesystem::path file, std::uint64_t maxBytes) : file_(std::move(file)), max_(maxBytes) {}

    void Poll() override {
        std::error_code ec;
        const auto size = std::filesystem::file_size(file_, ec);
        if (ec) return Heard({"the notice file " + file_.string() + " cannot be read", {}});
        if (size > max_) return Heard({"the notice file " + file_.string() + " is larger than " + std::to_string(max_) + " bytes", {}});
        std::ifstream in(file_, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        Heard(FromDocument(text.str()));
    }

private:
    RemoteNode FromDocument(const std::string& text) const {
        nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) return {"the notice file " + file_.string() + " is not a JSON object", {}};
        auto it = doc.find(node());
        if (it == doc.end()) return {"the notice file " + file_.string() + " has no node " + node(), {}};
        return Parse(it->dump(), max_);
    }

    std::filesystem::path file_;
    std::uint64_t max_;
};

// A node behind a web address, as <address>/<node>.json.
class HttpDatabase final : public RemoteDatabase {
public:
    HttpDatabase(std::string address, HttpLimits limits) : address_(std::move(address)), limits_(std::move(limits)) {
        while (!address_.empty() && address_.back() == '/') address_.pop_back();
    }

    void Poll() override {
        if (call_ && !call_->IsDone()) return;
        HttpRequest request;
        request.url = address_ + "/" + node() + ".json";
        request.limits = limits_;
        call_ = HttpClient::Send(request, [this](const HttpResponse& reply) {
            if (!reply.Ok()) return Heard({reply.Problem(), {}});
            Heard(Parse(reply.body, limits_.maxBytes));
        });
    }
    void Wait() override {
        if (call_) call_->Wait();
    }

private:
    std::string address_;
    HttpLimits limits_;
    std::shared_ptr<HttpCall> call_;
};

}  // namespace

void RemoteDatabase::Watch(std::string node, Changed changed) {
    node_ = std::move(node);
    changed_ = std::move(changed);
    last_.reset();
    Poll();
}

void RemoteDatabase::Heard(const RemoteNode& value) {
    if (last_ && *last_ == value) return;
    last_ = value;
    if (changed_) changed_(value);
}

RemoteNode RemoteDatabase::Parse(const std::string& text, std::uint64_t maxBytes) {
    if (text.size() > maxBytes) return {"the node is larger than " + std::to_string(maxBytes) + " bytes", {}};
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return {"the node is not JSON", {}};
    if (!doc.is_object()) return {"the node is not a JSON object", {}};
    RemoteNode out;
    for (auto& [key, value] : doc.items()) {
        if (value.is_string()) out.children[key] = value.get<std::string>();
        else if (value.is_boolean()) out.children[key] = value.get<bool>() ? "True" : "False";
        else if (value.is_number()) out.children[key] = value.dump();
    }
    return out;
}

std::unique_ptr<RemoteDatabase> RemoteDatabase::Open(const std::string& source, HttpLimits limits) {
    if (source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0)
        return std::make_unique<HttpDatabase>(source, std::move(limits));
    return std::make_unique<JsonFileDatabase>(source, limits.maxBytes);
}

}  // namespace ocels
