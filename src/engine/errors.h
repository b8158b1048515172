#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A scene object that the game requires is not there (or not active). The
// dispatcher of a button handler or a routine catches it, logs one line and
// ends that handler or routine at that step.
class MissingObject : public std::runtime_error {
public:
    explicit MissingObject(const std::string& what) : std::runtime_error("missing object: " + what) {}
};

// A scene or settings file that does not validate; the message names the
// file and the place in it.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
