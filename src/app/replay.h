#pragma once
// A kept contest played again: the look she wore put on through the
// studio's own buttons, the contest's draws handed back from its tape, and
// the judging and the results screen played to the end, headless or in the
// window. It prints the line --autoplay printed for the contest. It pays
// nothing, keeps no look and stores no draw: the store is as it was.
#include <string>

#include "state/lookbook.h"

class GameSession;

class Replay {
public:
    Replay(GameSession& session, Lookbook::Look look);
    ~Replay();
    // 0 when the contest played back as it was kept and its line was
    // printed; 1 when it did not (the line says where it left its tape);
    // 2 when a screen could not be loaded; 3 when a screen stayed stuck.
    int run();

private:
    void frames(double seconds);
    bool tap(const std::string& name);
    bool waitUntilTappable(const std::string& name, double seconds);
    void studio();
    bool dress();
    bool wear(const std::string& icon, const std::string& button);
    bool inMakeup();
    bool inMakeupPanel(const std::string& name);
    void showMode(bool makeup);
    void submitOnTime();
    void results();
    int stuck(const std::string& scene);

    GameSession& session_;
    Lookbook::Look look_;
    bool dressed_ = false;
    bool submitted_ = false;
    bool nextTapped_ = false;
    bool done_ = false;
    bool ended_ = false;
    std::string failure_;
    std::string lastScene_;
    double lastProgress_ = 0;
    double sceneSince_ = 0;
};
