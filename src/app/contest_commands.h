#pragma once
// --export-contest N FILE and --replay N|FILE: a kept contest written to a
// file a player can pass on, or played again.
#include "app/command_line.h"

class GameSession;

// True when the options ask for one of them; then *code is the exit code
// (2 for a contest that cannot be had: none kept under that number, one
// kept before contests were kept whole, a refused file).
bool runContestCommand(GameSession& session, const Options& options, int* code);
