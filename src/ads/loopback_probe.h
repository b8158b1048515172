#pragma once
// A request to a server on this machine (a numeric loopback address) that
// nobody listens on is refused by the kernel at once. Finding that out with a
// plain socket spares opening libcurl and the two dozen libraries it brings,
// which costs more than a headless contest's whole play.
#include <optional>
#include <string>

namespace VelmoraStudio {

struct BaseUrl;

// The one-line reason when the base is a numeric loopback address whose port
// refuses a connection; nothing otherwise (any other host, or a port that
// answers or does not answer at once: the real request then decides).
std::optional<std::string> refusedOnLoopback(const BaseUrl& base);

}  // namespace VelmoraStudio
