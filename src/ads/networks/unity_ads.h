#pragma once
// Stand-in for the second ad network's SDK: placements are loaded and shown
// by id, and every outcome arrives through listener objects, on the main
// thread via the hub.
#include <memory>
#include <string>

#include "ads/networks/ad_sdk_hub.h"

namespace adsdk::unity {

enum class InitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class LoadError { Unknown, InitializeFailed, InternalError, InvalidArgument, NoFill, Timeout };
enum class ShowError {
    NotInitialized,
    NotReady,
    VideoPlayerError,
    InvalidArgument,
    NoConnection,
    AlreadyShowing,
    InternalError
};
// How a shown placement ended; the network cannot always tell.
enum class ShowCompletionState { Skipped, Completed, Unknown };

std::string name(LoadError error);
std::string name(ShowError error);
std::string name(ShowCompletionState state);

class InitializationListener {
public:
    virtual ~InitializationListener() = default;
    virtual void onInitializationComplete() = 0;
    virtual void onInitializationFailed(InitializationError error, const std::string& message) = 0;
};

class LoadListener {
public:
    virtual ~LoadListener() = default;
    virtual void onAdLoaded(const std::string& placementId) = 0;
    virtual void onAdFailedToLoad(const std::string& placementId, LoadError error, const std::string& message) = 0;
};

class ShowListener {
public:
    virtual ~ShowListener() = default;
    virtual void onShowFailure(const std::string& placementId, ShowError error, const std::string& message) = 0;
    virtual void onShowStart(const std::string& placementId) = 0;
    virtual void onShowClick(const std::string& placementId) = 0;
    virtual void onShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
};

// One per adapter. Listeners must outlive it; events still queued when it is
// destroyed are dropped.
class Advertisement {
public:
    explicit Advertisement(AdSdkHub& hub) : hub_(hub) {}
    Advertisement(const Advertisement&) = delete;
    Advertisement& operator=(const Advertisement&) = delete;

    void initialize(const std::string& gameId, bool testMode, InitializationListener* listener);
    void load(const std::string& placementId, LoadListener* listener);
    void show(const std::string& placementId, ShowListener* listener);
    bool isInitialized() const { return initialized_; }
    bool testMode() const { return testMode_; }
    bool isReady(const std::string& placementId) const;
    // Which placement plays as a rewarded video (a setting of the network's
    // dashboard in real life): it offers watch-to-the-end and skip.
    void setRewardedPlacement(const std::string& placementId) { rewardedPlacement_ = placementId; }

private:
    AdSdkHub& hub_;
    bool initialized_ = false;
    bool testMode_ = false;
    std::string gameId_;
    std::string rewardedPlacement_;
    std::vector<std::string> ready_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace adsdk::unity
