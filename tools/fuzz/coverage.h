#pragma once

// Which branches the traced layers have taken (see TUPPENCE_TRACED_LAYERS). With none traced, nothing is ever
// new.
namespace tuppence::fuzz::Coverage {

// Whether, since the last call, a branch was taken for the first time or far more often than ever before.
bool TakeNews();

int branchCount();

}  // namespace tuppence::fuzz::Coverage
