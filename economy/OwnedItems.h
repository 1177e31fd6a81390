#pragma once
// The store's owned-items list: one flag per index, telling which levels, monsters and
// characters are unlocked. The store keeps it in a save file; until it is installed a
// list in memory stands in, so buying still works within a run.
#include <cstddef>
#include <vector>

namespace ocels {

class OwnedItems {
public:
    virtual ~OwnedItems() = default;
    virtual bool IsOwned(int index) const = 0;
    // Marks `index` owned and saves the whole list.
    virtual void MarkOwnedAndSave(int index) = 0;

    // The installed list (not owned), or the in-memory one.
    static OwnedItems& Current();
    static void SetCurrent(OwnedItems* items);
};

// A list in memory; the store's save file replaces it.
class MemoryOwnedItems : public OwnedItems {
public:
    bool IsOwned(int index) const override {
        return index >= 0 && index < static_cast<int>(flags.size()) && flags[static_cast<size_t>(index)];
    }
    void MarkOwnedAndSave(int index) override {
        if (index < 0) return;
        if (index >= static_cast<int>(flags.size())) flags.resize(static_cast<size_t>(index) + 1, false);
        flags[static_cast<size_t>(index)] = true;
    }
    std::vector<bool> flags;
};

}  // namespace ocels
