#!/usr/bin/env bash
# The window opens in portrait within the display, stands rough handling and quits in the ordinary way.
source "$(dirname "$0")/common.sh"

env -u DISPLAY "$bin/tuppence" 2>"$work/log" && fail "the game ran without a display"
[[ $(wc -l <"$work/log") == 1 ]] && grep -q 'no display' "$work/log" || fail "expected one clear line"

start_game
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r _ display_height < <(xdotool getdisplaygeometry)
((WIDTH < HEIGHT && HEIGHT < display_height)) || fail "the window is ${WIDTH}x$HEIGHT"

xdotool mousemove --window "$window" 100 300 click 1 click 4 key a sleep 0.5 \
  windowsize "$window" 700 300 sleep 0.5 windowunmap "$window" sleep 0.5 windowmap "$window" sleep 0.5
quit_game
[[ -f $work/tuppence/prefs.db ]] || fail "nothing was stored in the user's data folder"
