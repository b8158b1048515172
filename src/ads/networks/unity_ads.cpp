/*
 * Runs a placement-based ad network over the hub: initialize, load and show each queue their
 * outcome for a listener object. A successful load puts the placement id in a ready list, and show
 * takes it out again, so each show needs a load before it. Loading and showing both depend on
 * initialisation having completed. Queued callbacks test a token owned by the Advertisement before
 * they touch it or a listener, and do nothing once it is gone.
 */
#include "ads/networks/unity_ads.h"

#include <algorithm>

namespace adsdk::unity {
namespace {
constexpr const char* kNetwork = "unity";

// Kinds without a match here, "NullResult" among them, become NoFill, so a failed load on this
// network still reports an error to its listener.
LoadError loadErrorFromKind(const std::string& kind) {
    if (kind == "Timeout") return LoadError::Timeout;
    if (kind == "InternalError") return LoadError::InternalError;
    if (kind == "InvalidArgument") return LoadError::InvalidArgument;
    if (kind == "InitializeFailed") return LoadError::InitializeFailed;
    if (kind == "Unknown") return LoadError::Unknown;
    return LoadError::NoFill;
}
}  // namespace

std::string name(LoadError error) {
    switch (error) {
        case LoadError::Unknown:
            return "UNKNOWN";
        case LoadError::InitializeFailed:
            return "INITIALIZE_FAILED";
        case LoadError::InternalError:
            return "INTERNAL_ERROR";
        case LoadError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case LoadError::NoFill:
            return "NO_FILL";
        case LoadError::Timeout:
            return "TIMEOUT";
    }
    // Reached only by a value outside the enum. With no default label above, a compiler can warn
    // when a new enumerator has no case.
    return "UNKNOWN";
}

std::string name(ShowError error) {
    switch (error) {
        case ShowError::NotInitialized:
            return "NOT_INITIALIZED";
        case ShowError::NotReady:
            return "NOT_READY";
        case ShowError::VideoPlayerError:
            return "VIDEO_PLAYER_ERROR";
        case ShowError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case ShowError::NoConnection:
            return "NO_CONNECTION";
        case ShowError::AlreadyShowing:
            return "ALREADY_SHOWING";
        case ShowError::InternalError:
            return "INTERNAL_ERROR";
    }
    // ShowError has no Unknown, so a value outside the enum reads as an internal error.
    return "INTERNAL_ERROR";
}

std::string name(ShowCompletionState state) {
    switch (state) {
        case ShowCompletionState::Skipped:
            return "SKIPPED";
        case ShowCompletionState::Completed:
            return "COMPLETED";
        case ShowCompletionState::Unknown:
            return "UNKNOWN";
    }
    return "UNKNOWN";
}

void Advertisement::initialize(const std::string& gameId, bool testMode, InitializationListener* listener) {
    gameId_ = gameId;
    testMode_ = testMode;
    const auto& profile = hub_.network(kNetwork);
    std::weak_ptr<int> alive = alive_;
    // Whether it fails is settled at the call, not at delivery; an empty game id fails even when
    // the profile lets initialisation succeed.
    hub_.post(profile.initLatency, [this, alive, listener, fails = profile.initFails || gameId.empty()] {
        // The token comes first, as `this` may be gone. A listener is needed for initialisation to
        // take effect: with a null one, initialized_ stays false.
        if (alive.expired() || !listener) return;
        if (fails) {
            listener->onInitializationFailed(InitializationError::InvalidArgument, "initialisation failed");
            return;
        }
        // Set before the listener is told, so the listener can call show() or load() from inside
        // its callback.
        initialized_ = true;
        listener->onInitializationComplete();
    });
}

bool Advertisement::isReady(const std::string& placementId) const {
    return std::find(ready_.begin(), ready_.end(), placementId) != ready_.end();
}

void Advertisement::load(const std::string& placementId, LoadListener* listener) {
    std::weak_ptr<int> alive = alive_;
    hub_.post(hub_.network(kNetwork).loadLatency, [this, alive, placementId, listener] {
        if (alive.expired() || !listener) return;
        // Checked at delivery, not at the request. With the default latencies, a load requested
        // together with initialize() is judged at 0.5 s, after initialisation completed at 0.2 s,
        // and passes.
        if (!initialized_) {
            listener->onAdFailedToLoad(placementId, LoadError::InitializeFailed, "not initialised");
            return;
        }
        if (!placementId.empty() && hub_.roll(hub_.network(kNetwork).fillRate)) {
            // Keeps at most one entry per placement: two loads in a row still allow one show, and
            // the single erase in show() is enough to make the placement not ready.
            if (!isReady(placementId)) ready_.push_back(placementId);
            listener->onAdLoaded(placementId);
            return;
        }
        const auto error =
            placementId.empty() ? LoadError::InvalidArgument : loadErrorFromKind(hub_.nextLoadFailureKind(kNetwork));
        listener->onAdFailedToLoad(placementId, error, "load failed: " + name(error));
    });
}

void Advertisement::show(const std::string& placementId, ShowListener* listener) {
    std::weak_ptr<int> alive = alive_;
    // The failure is queued rather than reported inside show(), and its arguments are copied, so
    // the caller's strings need not outlive the call.
    auto fail = [this, alive, placementId, listener](ShowError error, std::string message) {
        hub_.post(0, [alive, placementId, listener, error, message] {
            if (!alive.expired() && listener) listener->onShowFailure(placementId, error, message);
        });
    };
    if (!initialized_) return fail(ShowError::NotInitialized, "not initialised");
    if (!isReady(placementId)) return fail(ShowError::NotReady, "placement " + placementId + " is not ready");
    // The load is used up before the roll and before the hub is asked, so a playback failure or a
    // busy screen also needs a new load. isReady() above guarantees that find() returns a real
    // element to erase.
    ready_.erase(std::find(ready_.begin(), ready_.end(), placementId));
    if (hub_.roll(hub_.network(kNetwork).showFailureRate))
        return fail(ShowError::VideoPlayerError, "the video could not be played");
    const bool rewarded = placementId == rewardedPlacement_;
    const bool presented = hub_.present(rewarded ? FullScreenKind::Rewarded : FullScreenKind::Interstitial, kNetwork,
                                        placementId, [alive, placementId, listener](ViewerChoice c) {
                                            if (alive.expired() || !listener) return;
                                            // Only WatchToEnd counts as completed. CloseEarly has
                                            // no state of its own and is reported as Unknown.
                                            const auto state = c == ViewerChoice::WatchToEnd
                                                                   ? ShowCompletionState::Completed
                                                               : c == ViewerChoice::Skip ? ShowCompletionState::Skipped
                                                                                         : ShowCompletionState::Unknown;
                                            listener->onShowComplete(placementId, state);
                                        });
    if (!presented) return fail(ShowError::AlreadyShowing, "another ad is showing");
    hub_.post(0, [alive, placementId, listener] {
        if (!alive.expired() && listener) listener->onShowStart(placementId);
    });
}

}  // namespace adsdk::unity
