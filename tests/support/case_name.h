#pragma once
// A table row's description made into a test name ("a key written twice"
// becomes "akeywrittentwice"): gtest takes letters and digits only.
#include <cctype>
#include <string>

namespace testing_support {

inline std::string caseName(const char* what) {
    std::string name;
    for (const char* c = what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

}  // namespace testing_support
