#pragma once

namespace tuppence {

// Of the current context.
bool HasExtension(const char* name);
bool IsCoreIn(int major, int minor);
// The function of that name, or null where the context lacks it.
void (*FindFunction(const char* name))();

}  // namespace tuppence
