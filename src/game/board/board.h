#pragma once

#include <optional>
#include <vector>

#include "game/board/board_host.h"
#include "game/board/boxes.h"
#include "game/board/buffer_board.h"
#include "game/board/coin_box.h"
#include "game/board/coin_picker.h"
#include "game/board/tabletop.h"
#include "toolkit/utilities/singleton_component.h"

namespace tuppence {

// A level in play. The class is one, but each group of operations below has a source file of its own.
class Board : public SingletonComponent<Board, Tabletop> {
 public:
  enum class Outcome { Playing, Won, Lost };

  // Set-up (board.cpp). The host lives as long as the scene.
  void Init(const LevelData& level, BoardHost& host);
  // Whether a life is left to play the level with. Without one, the host opens the out-of-lives screen over
  // the built board, and that may refill the lives.
  bool ShowOutOfLivesUnlessLivesLeft();
  // The lives check under the name it is known by.
  bool CheckIfLivesLeft() { return ShowOutOfLivesUnlessLivesLeft(); }
  void EnableUserInteraction() { userInteractionEnabled_ = true; }
  // Nothing is under way that could still change the position or the outcome without the player.
  bool isSettled() const;

  // Taps (board_taps.cpp)
  void Update() override;
  Cell* GetClickedCell() const;
  // Highest first.
  Coins GetClickedCoinGroup() const;
  void OnCoinClicked(Cell& selectedCell);

  // Travel (board_collection.cpp, board_travel.cpp)
  Routine SendCoinsToBufferBoard(Handle<Cell> selectedCell);
  Routine SendToBox(Handle<Cell> selectedCell, BoxSlot slot);
  // Under the name it is known by.
  Routine SendCoinsToObjectiveBoard(Handle<Cell> selectedCell, bool isDoubleHolder) {
    return SendToBox(selectedCell, isDoubleHolder ? BoxSlot::Second : BoxSlot::Main);
  }
  // Every holder has a coin; a cased one has none.
  bool AreAllHoldersFilled() const;
  // The holders warn while they are all filled.
  void RefreshHoldersFullWarning();
  // The two under the name they are known by: unless `justCheck`, the warning is refreshed too.
  bool CheckIfAllBufferCellsAreFull(bool justCheck) {
    if (!justCheck) RefreshHoldersFullWarning();
    return AreAllHoldersFilled();
  }

  // Boxes (board_objectives.cpp)
  Routine MoveFromBufferToObjectiveBoard();
  // Closes the full box in that place, and brings the next.
  Routine CloseBox(BoxSlot slot);
  // Under the name it is known by.
  Routine NextObjective(bool isExtraHolderCompleted) {
    return CloseBox(isExtraHolderCompleted ? BoxSlot::Second : BoxSlot::Main);
  }

  // Win and loss (board_outcome.cpp). A level ends once. From the moment its end is certain, the board takes
  // no tap and no booster, and the level no restart. What is in flight lands, and then the outcome is
  // decided, a win over a loss, and shown.
  Outcome outcome() const { return outcome_; }
  CoinType lossReason() const { return lossReason_; }
  bool isOutcomeCertain() const;
  // The coins off the board fill every box still to serve: the end, once certain, is a win.
  bool isWinCertain() const;
  // Whether a tap can take a pile, or the board is bare. When not, the first pile whose top coin is not plain
  // is noted as the reason for the loss to come.
  bool NoteBlockerUnlessMoveLeft();
  // Under the name it is known by.
  bool CheckIfMovesPossible() { return NoteBlockerUnlessMoveLeft(); }
  // One coin in the bin loses the level.
  bool HasCoinInBin() const;
  // Under the name it is known by, though the bin is far from full.
  bool CheckIfTrashIsFull() const { return HasCoinInBin(); }
  // Stands unless the win is certain by the time the board comes to rest. The first loss found is the reason.
  void LevelFailed(CoinType reason);
  // Declares the win and shows it, unless the level has already ended.
  void DeclareWin();
  // The win under the name it is known by.
  void NextLevel() { DeclareWin(); }
  // Keep playing: puts back the coins that fell into the bin or were blown up, and takes taps again.
  void ResumeAfterLoss();

  // What a move does to the obstacles, and keep playing's repairs (obstacles/board_obstacles.cpp)
  void HitFrozenCells(const Cell& excludedCell);
  void DecrementTNTFuses(const Cell& excludedCell);
  void ShutterToggle();
  Routine BreakWithHammerCoroutine(Handle<Cell> selectedCell);
  void BreakRemainingIce();
  void RemoveRemainingShutter();
  // Whether those would leave a pile that a tap can take.
  bool CanBreakingIceFreeAPile() const;
  bool CanRemovingShuttersFreeAPile() const;

  // Glass (obstacles/board_glass.cpp)
  void UpdateGlassPanels(Cell& selectedCell, const std::vector<Handle<Coin>>& actualCoins);
  void SetGlassPanelsAlpha(float value);
  void SetGlassPanelsDefaultAlpha();

  // Boosters (board_boosters.cpp, board_coin_picker.cpp)
  void UseBoosterExtraBuffer();
  void UseBoosterDoubleHolder();
  // Lists in `coinsToScale` what the picker may take, and dims the rest (CoinPicker).
  void ArmCoinPicker();
  void DisarmCoinPicker();
  // Ends the picker's pulse.
  void ResetCoins();

  // The hint that this level shows once (tutorial/board_hints.cpp)
  Routine FTUEText();

  // What the rest of the game may ask.
  const Boxes& boxes() const { return boxes_; }
  bool isHardLevel() const { return isHardLevel_; }
  bool userInteractionEnabled() const { return userInteractionEnabled_; }
  // Runs on their way into a box.
  int coinsAreBeingSent() const { return coinsAreBeingSent_; }
  // A full box is being closed and replaced.
  bool nextObjectiveLoading() const { return nextObjectiveLoading_; }
  bool boosterDoubleHolderActivated() const { return boosterDoubleHolderActivated_; }
  bool boosterCoinPickerActivated() const { return picker_.isArmed(); }
  // What the armed picker may take.
  const std::vector<Handle<Coin>>& coinsToScale() const { return picker_.coins(); }

  // Wired by the scene.
  Handle<BufferBoard> bufferBoard;
  Handle<SceneObject> objectiveBoardBGRect;  // the boxes' parent; a box at local x 0 is centred on screen
  Template coinBoxPrefab;                    // CoinBox
  Template confetti;

 private:
  // One run on its way.
  struct Send {
    Handle<Cell> source;
    Handle<Cell> boxCell;  // absent when the run goes to the holders
    Handle<CoinBox> box;
    std::vector<Handle<Coin>> actualCoins;  // those that really leave, top first
    Handle<Coin> hiddenCoin;                // what their leaving uncovers
    bool emptiesPile = false;
    bool picked = false;  // taken from inside the pile by the picker, which has looked past the glass
  };

  // Starts a routine that the board has to see through before it is settled.
  void Run(Routine routine);
  // For Run: lets what has just happened be seen before the board comes to rest.
  static Routine Linger(float seconds);
  void OnHammersPlaced(int runCount) override;
  Cell& CreateObjectiveCell();

  Cell* IceToBreak() const;
  std::vector<Cell*> ShuttersToOpen() const;

  bool IsGuideStuck() const;
  bool IsHeldBackByFullHolders(const Cell& cell);
  void SpeedUpOnQuickTaps();
  static bool RefusedByPile(Coin& top);
  static bool RefusedByIce(Coin& top);
  bool RefusedByPartner(Coin& top);
  void MakeMove(Cell& cell);
  // A moment without taps after each move.
  Routine HoldTapsAfterMove();
  Routine DisableUserInteractionForASec() { return HoldTapsAfterMove(); }

  // To that box, or else to the holders.
  void SendTopRun(Cell& cell, std::optional<BoxSlot> box);
  Send BeginSend(Cell& source);
  void AimAtBox(Send& send, BoxSlot slot) const;
  void Collect(Send& send, const Coins& run);
  void MoveToHolderOrBin(Coin& coin);
  void LeaveBoard(Coin& coin, Cell& source);
  void SendConnectedCoins(Coin& coin);
  // For the send that a tap or a pick starts, and the sends that its ropes start in turn.
  void NoteRunsFreeToFollow();
  Routine FlyIntoBox(Send send);
  Routine Fly(Send send);
  void HandOver(const Send& send);
  void EndSend(const Send& send);
  static Routine RevealHiddenCoinsUnder(Handle<Coin> coin);
  static Routine BreakGlassPanel(Handle<GlassPanel> panel);

  bool MainBoxTakes(CoinColor color) const;
  bool SecondBoxTakes(CoinColor color) const;
  std::optional<BoxSlot> BoxTaking(CoinColor color) const;
  CoinBox& CreateBox(CoinColor color, float x);
  void CloseFullBox();
  Routine ReplaceBox(Handle<CoinBox> completed);
  Routine CenterMainBox();
  void EndDoubleHolder();

  bool isMoving() const;
  void ReviewOutcome();
  void EndPlay(Outcome outcome);

  Routine SlideInSecondBox();
  std::vector<CoinColor> PickerColors() const;
  void FollowPickList();
  void PickClickedRun(Cell& cell);
  void RefusePick(const Coins& run, const Coin& culprit);

  BoardHost* host_ = nullptr;
  Boxes boxes_;
  bool isHardLevel_ = false;
  bool userInteractionEnabled_ = false;
  int coinsAreBeingSent_ = 0;
  bool nextObjectiveLoading_ = false;
  bool boosterDoubleHolderActivated_ = false;
  CoinPicker picker_;
  Outcome outcome_ = Outcome::Playing;
  CoinType lossReason_ = CoinType::Normal;
  std::optional<CoinType> loss_;  // found, and not yet decided
  bool endHasLingered_ = false;
  bool reviewDue_ = false;  // something has moved since the outcome was last looked at
  CoinType remainingPileType_ = CoinType::Normal;
  bool shutterOn_ = true;
  float leftEdgePos_ = 0;
  std::vector<Handle<Coin>> runsFreeToFollow_;  // RunsFreeToFollow, while a tap's or a pick's runs leave
  std::optional<double> lastClickedTime_;
  std::vector<RoutineHandle> activities_;
};

}  // namespace tuppence
