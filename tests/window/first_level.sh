#!/usr/bin/env bash
# Wins the first level with the real mouse, clicking where the driver says that the piles are.
source "$(dirname "$0")/common.sh"
size=360x640

mapfile -t points < <(
  {
    printf 'start\nsettle\nwait 2\n'
    for cell in 8 6 9 8 6 9; do printf 'aim %s\ntap %s\nsettle\nwait 2\n' $cell $cell; done
  } | "${emulator[@]}" "$bin/tuppence-driver" --size $size 2>"$work/log" | sed -nE 's/.*"at":\[([0-9]+),([0-9]+)\].*/\1 \2/p'
)
((${#points[@]} == 6)) || fail "the driver did not find the piles"

# The tutorial ignores a click that comes out of turn, so a slow machine simply takes more rounds.
play_a_round() {
  for point in "${points[@]}"; do
    stored SelectedLevelIndex 2 && return
    xdotool mousemove --window "$window" $point click 1 sleep 0.7
  done
  false
}

start_game --size $size
await "the second level" play_a_round
quit_game
