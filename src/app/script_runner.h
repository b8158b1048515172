#pragma once
// Plays a parsed script against a running game session, through the real
// input path, and reports the first line that did not hold.
#include <string>

#include "app/script.h"

class GameSession;

class ScriptRunner {
public:
    ScriptRunner(GameSession& session, std::string fileName) : session_(session), file_(std::move(fileName)) {}
    // 0 when every line held; 1 after printing "FILE:LINE: <what did not hold>".
    int run(const ParsedScript& script);

private:
    // Each returns an empty string when the command held, else what did not.
    std::string execute(const ScriptCommand& c);
    std::string tap(const ScriptCommand& c);
    std::string drag(const ScriptCommand& c);
    std::string until(const ScriptCommand& c);
    std::string expectPref(const ScriptCommand& c);
    std::string expectRecord(const ScriptCommand& c);
    std::string expectSprite(const ScriptCommand& c);
    std::string expectText(const ScriptCommand& c);
    std::string setPref(const ScriptCommand& c);
    std::string setRecord(const ScriptCommand& c);
    bool frames(int count);
    // Lets `seconds` of game time pass (time under a full-screen ad does not count).
    std::string advance(double seconds);

    GameSession& session_;
    std::string file_;
    bool ended_ = false;  // the window closed or the game quit
};
