#pragma once
// Small helpers for the preference tests: a private temporary folder and a
// capture of the log lines written while a test runs.
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace prefs_test {
namespace fs = std::filesystem;

using testing_support::LogCapture;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

}  // namespace prefs_test
