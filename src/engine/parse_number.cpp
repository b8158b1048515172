/*
 * Reads a number and succeeds only if the whole text was used: "1.5x" stops at the x and gives
 * false, though out may already hold 1.5.
 */
#include "engine/parse_number.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>

namespace engine {

bool parseDouble(std::string_view text, double& out) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
#else
    // strtod would accept these forms, so they are turned away first.
    if (text.empty() || text.front() == '+' || std::isspace(static_cast<unsigned char>(text.front())) ||
        text.find_first_of("xX") != std::string_view::npos)
        return false;
    // strtod needs a terminating zero, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    out = std::strtod(copy.c_str(), &end);
    return end == copy.c_str() + copy.size();
#endif
}

}  // namespace engine
