#!/usr/bin/env bash
# The window opens in portrait within the display, stands rough handling and quits in the ordinary way.
source "$(dirname "$0")/common.sh"

# expect_refusal COMPLAINT ENVIRONMENT...
expect_refusal() {
  ! env "${@:2}" timeout 60 "${emulator[@]}" "$bin/tuppence" 2>"$work/log" || fail "the game ran with $1"
  [[ $(wc -l <"$work/log") == 1 ]] && grep -q "$1" "$work/log" || fail "expected one line about $1"
}
expect_refusal 'no display' -u DISPLAY
expect_refusal 'no OpenGL ES' __EGL_VENDOR_LIBRARY_FILENAMES=/nowhere

start_game
await "a picture in the window" shows_a_picture
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r _ display_height < <(xdotool getdisplaygeometry)
((WIDTH < HEIGHT && HEIGHT < display_height)) || fail "the window is ${WIDTH}x$HEIGHT"

xdotool mousemove --window "$window" 100 300 click 1 click 4 key a sleep 0.5 \
  windowsize "$window" 700 300 sleep 0.5 windowunmap "$window" sleep 0.5 windowmap "$window" sleep 0.5
quit_game
[[ -f $work/tuppence/prefs.db ]] || fail "nothing was stored in the user's data folder"
