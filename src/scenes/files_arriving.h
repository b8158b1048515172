#pragma once
// A loading bar that shows how much of the next screens' files the page has
// fetched, until all of them are in. Off the web it returns at once.
#include <string>
#include <vector>

#include "engine/routine.h"

namespace engine {
class Image;
}

engine::Routine fillWhileFilesArrive(engine::Image& bar, std::vector<std::string> scenes);
