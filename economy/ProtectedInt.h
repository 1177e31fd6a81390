#pragma once
// An integer kept masked in memory, so that a memory scanner looking for the coin balance
// does not find it and a poked value is noticed.
#include <cstdint>
#include <random>

namespace ocels {

class ProtectedInt {
public:
    explicit ProtectedInt(int value = 0) : mask_(NewMask()) { Set(value); }
    // The value; a tampered copy is reported through `tampered()` and reads as 0.
    int Get() const {
        int32_t v = static_cast<int32_t>(masked_ ^ mask_);
        if (static_cast<uint32_t>(v) * kCheck != check_) {
            tampered_ = true;
            return 0;
        }
        return v;
    }
    void Set(int value) {
        masked_ = static_cast<uint32_t>(value) ^ mask_;
        check_ = static_cast<uint32_t>(value) * kCheck;
    }
    bool tampered() const { return tampered_; }

private:
    static constexpr uint32_t kCheck = 2654435761u;
    static uint32_t NewMask() {
        static std::random_device rd;
        return static_cast<uint32_t>(rd());
    }
    uint32_t mask_;
    uint32_t masked_ = 0;
    uint32_t check_ = 0;
    mutable bool tampered_ = false;
};

}  // namespace ocels
