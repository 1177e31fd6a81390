#pragma once
// The older advertising facade the game still consults. It has no provider behind it: it
// never has a video or an interstitial to show, and the banner calls do nothing. It lives
// for the whole run (the facade outlives every scene), so it is process-wide state rather
// than a scene component.
#include <array>
#include <functional>
#include <string>

namespace ocels {

class AdsManager {
public:
    AdsManager() = delete;

    static constexpr size_t kZones = 11;
    // The absent provider's zones; never used.
    static inline std::array<std::string, kZones> interstitialZones{};
    static inline std::array<std::string, kZones> rewardedZones{};
    static inline size_t interstitialIndex = 0;
    static inline size_t rewardedIndex = 0;
    // What a provider would call when an interstitial closes and when a video rewards.
    static inline std::function<void(bool shown)> onInterstitialHidden;
    static inline std::function<void()> onUserRewarded;

    // Reports a zone index that ran past its list (with both at 0 nothing is sent).
    static void Init();
    static bool IsRewardedAdAvailable() { return false; }
    // Never shows anything and never calls back.
    static void ShowRewardedAd(const std::function<void()>& /*onRewarded*/) {}
    static bool IsInterstitialAdAvailable() { return false; }
    // Calls back at once: not shown.
    static void ShowInterstitialAdIfAvailable(const std::function<void(bool shown)>& callback) {
        if (callback) callback(false);
    }
    static void ShowBanner() {}
    static void ShowBannerTop() {}
    static void HideBanner() {}
};

}  // namespace ocels
