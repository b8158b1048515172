#pragma once
// --backup FILE and --restore FILE: the save written out or replaced from
// the command line, one line on standard output saying what was done.
#include "app/command_line.h"

class GameSession;

// True when the options ask for one of them; then *code is the exit code.
bool runSaveCommand(GameSession& session, const Options& options, int* code);
