/*
 * Lets callers report events while discarding every argument.
 */
#include "dressup/firebase_analytics.h"

namespace FirebaseAnalytics {
void LogEvent(std::string_view, std::string_view, std::string_view) {}
}  // namespace FirebaseAnalytics
