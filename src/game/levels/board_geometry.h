#pragma once

namespace tuppence {

inline constexpr int kCellCount = 18;
inline constexpr int kColumnCount = 5;
inline constexpr int kCellCapacity = 30;
inline constexpr int kBoxCapacity = 15;
inline constexpr int kHolderCount = 4;
inline constexpr int kHolderCapacity = 5;

// Rows of three and rows of two alternate, so that a cell's place is a column 0..4 and a row 0..6:
//
//    0   1   2
//      3   4
//    5   6   7
//       ...
//   15  16  17
constexpr int RowOf(int cell) { return cell / 5 * 2 + (cell % 5 >= 3 ? 1 : 0); }
constexpr int ColumnOf(int cell) { return cell % 5 * 2 % 5; }

// A cell's centre on the table, in world units.
constexpr float CellX(int cell) { return 1.08f * static_cast<float>(ColumnOf(cell) - 2); }
constexpr float CellY(int cell) { return 1.287f * static_cast<float>(1 - RowOf(cell)); }

}  // namespace tuppence
