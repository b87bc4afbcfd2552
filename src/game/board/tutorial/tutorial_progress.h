#pragma once

#include <array>
#include <optional>

// How far the player has come in the two guided levels. It is stored.
namespace tuppence::TutorialProgress {

// The cells to tap, step by step.
inline constexpr std::array kFirstLevelTaps{8, 6, 9, 8, 6, 9};
inline constexpr std::array kNextBoxLevelTaps{3, 4, 7};
inline constexpr int kNextBoxLevelId = 11;

int step();
void SetStep(int step);
void NextStep();

bool ftueDone();
void SetFtueDone(bool done);

// The pile that the guide is waiting for, if it is.
std::optional<int> dueCell();

// Whether a press on that cell may go on to the board. On the second guided level, it is also the next step.
bool AdmitPress(int cellIndex);
// A tap has got past the pile's own obstacles.
void OnTapAccepted();

}  // namespace tuppence::TutorialProgress
