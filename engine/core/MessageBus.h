#pragma once
// The process-wide message bus. Observers are kept per (kind, signature): no parameter,
// bool, int or text. A post calls every observer of its kind and signature synchronously,
// the one registered last first. An observer may remove itself, or others, while it is
// called; observers added during a post are first called by the next post.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace ocels {

using ListenerId = uint64_t;

namespace detail {
ListenerId NextListenerId();

template <class... Args>
class Channel {
public:
    ListenerId Add(int kind, std::function<void(Args...)> fn) {
        ListenerId id = NextListenerId();
        // While a post runs, its list must not grow under it: park the observer.
        if (depth_ > 0) {
            pending_.emplace_back(kind, Entry{id, std::move(fn), true});
            dirty_ = true;
        } else {
            ListOf(kind).push_back(Entry{id, std::move(fn), true});
        }
        return id;
    }
    bool Remove(ListenerId id) {
        for (auto& [kind, e] : pending_)
            if (e.id == id && e.alive) {
                e.alive = false;
                return true;
            }
        bool found = false;
        ForEachList([&](std::vector<Entry>& list) {
            for (auto& e : list)
                if (!found && e.id == id && e.alive) {
                    e.alive = false;
                    found = true;
                }
        });
        if (!found) return false;
        dirty_ = true;
        if (depth_ == 0) Compact();
        return true;
    }
    template <class... A>
    void Post(int kind, A&&... args) {
        std::vector<Entry>* found = FindList(kind);
        if (!found || found->empty()) return;
        ++depth_;
        // Lists only grow or shrink outside posts (additions are parked, removals only
        // mark), so the list and its size hold for the whole loop. From the back: the one
        // registered last is called first.
        Entry* entries = found->data();
        for (size_t i = found->size(); i-- > 0;)
            if (entries[i].alive) entries[i].fn(args...);
        --depth_;
        if (depth_ == 0 && dirty_) Compact();
    }
    void Clear() {
        for (auto& [kind, e] : pending_) e.alive = false;
        ForEachList([](std::vector<Entry>& list) {
            for (auto& e : list) e.alive = false;
        });
        dirty_ = true;
        if (depth_ == 0) Compact();
    }
    size_t Count() const {
        size_t n = 0;
        const_cast<Channel*>(this)->ForEachList([&n](std::vector<Entry>& list) {
            for (auto& e : list) n += e.alive ? 1 : 0;
        });
        for (auto& [kind, e] : pending_) n += e.alive ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        ListenerId id;
        std::function<void(Args...)> fn;
        bool alive;
    };
    // Message kinds are small enumeration values: their lists sit in a table indexed by
    // the kind, so a post is one index; any other number goes to a map.
    static constexpr int kTableSize = 512;
    std::vector<Entry>* FindList(int kind) {
        if (kind >= 0 && kind < kTableSize) return static_cast<size_t>(kind) < table_.size() ? &table_[static_cast<size_t>(kind)] : nullptr;
        auto it = others_.find(kind);
        return it == others_.end() ? nullptr : &it->second;
    }
    std::vector<Entry>& ListOf(int kind) {
        if (kind >= 0 && kind < kTableSize) {
            if (static_cast<size_t>(kind) >= table_.size()) table_.resize(static_cast<size_t>(kind) + 1);
            return table_[static_cast<size_t>(kind)];
        }
        return others_[kind];
    }
    template <class F>
    void ForEachList(F&& f) {
        for (auto& list : table_) f(list);
        for (auto& [kind, list] : others_) f(list);
    }
    void Compact() {
        dirty_ = false;
        ForEachList([](std::vector<Entry>& list) { std::erase_if(list, [](const Entry& e) { return !e.alive; }); });
        for (auto& [kind, e] : pending_)
            if (e.alive) ListOf(kind).push_back(std::move(e));
        pending_.clear();
    }
    std::vector<std::vector<Entry>> table_;
    std::unordered_map<int, std::vector<Entry>> others_;
    std::vector<std::pair<int, Entry>> pending_;
    int depth_ = 0;
    bool dirty_ = false;
};
}  // namespace detail

class MessageBus {
public:
    template <class Kind>
    static ListenerId AddListener(Kind kind, std::function<void()> fn) {
        return s_none.Add(key(kind), std::move(fn));
    }
    // The parameter type picks the signature: AddListener<bool>(kind, fn).
    template <class Param, class Kind>
    static ListenerId AddListener(Kind kind, std::function<void(Param)> fn) {
        return channel<Param>().Add(key(kind), std::move(fn));
    }
    template <class Param, class Kind, class F>
    static ListenerId AddListener(Kind kind, F&& fn)
        requires(!std::is_same_v<std::decay_t<F>, std::function<void(Param)>>)
    {
        return channel<Param>().Add(key(kind), std::function<void(Param)>(std::forward<F>(fn)));
    }

    // Removes one observer; an unknown id (already removed, or emptied by Clear) is ignored.
    static void RemoveListener(ListenerId id);

    template <class Kind> static void Post(Kind kind) { s_none.Post(key(kind)); }
    template <class Kind> static void Post(Kind kind, bool v) { s_bool.Post(key(kind), v); }
    template <class Kind> static void Post(Kind kind, int v) { s_int.Post(key(kind), v); }
    template <class Kind> static void Post(Kind kind, const std::string& v) { s_text.Post(key(kind), v); }
    template <class Kind> static void Post(Kind kind, const char* v) { s_text.Post(key(kind), std::string(v)); }

    // Empties every observer list of every signature.
    static void Clear();
    static size_t ListenerCount();

private:
    template <class Kind> static int key(Kind k) { return static_cast<int>(k); }

    template <class P> static auto& channel() {
        if constexpr (std::is_same_v<P, bool>) return s_bool;
        else if constexpr (std::is_same_v<P, int>) return s_int;
        else {
            static_assert(std::is_same_v<P, std::string>, "bus parameters are none, bool, int or std::string");
            return s_text;
        }
    }

    static inline detail::Channel<> s_none;
    static inline detail::Channel<bool> s_bool;
    static inline detail::Channel<int> s_int;
    static inline detail::Channel<const std::string&> s_text;
};

// Removes its observer when dropped; lets a component leave the bus early and safely.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(ListenerId id) : id_(id) {}
    Subscription(Subscription&& o) noexcept : id_(o.id_) { o.id_ = 0; }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            id_ = o.id_;
            o.id_ = 0;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }
    void Reset() {
        if (id_) MessageBus::RemoveListener(id_);
        id_ = 0;
    }
    ListenerId id() const { return id_; }

private:
    ListenerId id_ = 0;
};

}  // namespace ocels
