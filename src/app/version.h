/*
 * Takes the version from a macro that must be defined wherever this header is included.
 */
#pragma once

namespace tuppence {

inline constexpr const char* kVersion = TUPPENCE_VERSION;

}  // namespace tuppence
