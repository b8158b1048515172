#pragma once
// The page hands a file the game made to the person: through the browser's
// share sheet where it can share files (a phone), else as a download. Off
// the web there is no page: it offers nothing.
#include <string>

namespace engine {

enum class PageOffer { None, Download, ShareSheet };

// Offers the bytes under that file name with that type ("image/png").
PageOffer offerFromPage(const std::string& name, const std::string& bytes, const std::string& type);

}  // namespace engine
