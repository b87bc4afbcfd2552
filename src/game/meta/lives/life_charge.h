#pragma once

namespace tuppence {

class Life;

// What a level costs that is left without a win: one life, charged here and nowhere else, and nothing while
// infinite lives run. The level's single outcome settles it: a win costs nothing, and a loss is owed until
// keep playing buys it back or Give Up pays it. A level left otherwise after a move is charged at the next
// start.
namespace LifeCharge {

void ClearForWin();
// Quitting on the loss screen must not dodge the cost.
void OweForLoss();
void ForgiveLoss();

// Restart and Give Up: the level is left now, and "-1" drifts up from `shownOn`. False when there is no
// life left to charge.
bool ChargeForLeaving(Life& shownOn);
// At a level start, for the level before.
void ChargeForLevelLeftBefore();

}  // namespace LifeCharge
}  // namespace tuppence
