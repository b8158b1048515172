#pragma once
// A whole-text decimal number, as std::from_chars reads it: no leading
// space or '+', no hexadecimal, nothing left over. The web build's standard
// library has no floating-point from_chars yet, so it reads through strtod.
#include <string_view>

namespace engine {

bool parseDouble(std::string_view text, double& out);

}  // namespace engine
