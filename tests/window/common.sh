# Sourced by the tests of the real window. They run under xvfb-run, with the programs' folder as argument.
set -euo pipefail
bin=$1
# Programs built for another processor run under the emulator that the test names.
read -ra emulator <<<"${TUPPENCE_EMULATOR:-}"
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$work"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work ALSOFT_DRIVERS=null

fail() {
  echo "$1" >&2
  cat "$work/log" >&2
  exit 1
}

# await WHAT COMMAND...: repeats the command until it succeeds.
await() {
  local deadline=$((SECONDS + 120))
  until "${@:2}"; do
    kill -0 "$game" || fail "the game ended while waiting for $1"
    ((SECONDS < deadline)) || fail "gave up waiting for $1"
    sleep 0.1
  done
}

# stored KEY PATTERN: whether the game has stored a JSON value like that.
stored() {
  [[ -f $work/tuppence/prefs.db ]] &&
    "${emulator[@]}" "$bin/tuppence-driver" --data-dir "$work/tuppence" <<<"pref $1" | grep -q "\"value\":$2}"
}

find_window() { window=$(xdotool search --onlyvisible --name '^Tuppence$'); }

# Whether the display shows a picture of many colours: a window that presents nothing, or one plain colour,
# does not.
shows_a_picture() {
  local colours
  colours=$(xwd -root -silent | xwdtopnm 2>/dev/null | ppmhist -noheader | wc -l)
  ((colours > 100))
}

# From a folder of no significance, since the game must find its assets from anywhere.
start_game() {
  (cd / && exec "${emulator[@]}" "$bin/tuppence" "$@" 2>"$work/log") &
  game=$!
  await "the window" find_window
}

quit_game() {
  local status=0
  kill -TERM "$game"
  wait "$game" || status=$?
  game=
  ((status == 0)) || fail "the game ended with status $status"
  ! grep -q ' error ' "$work/log" || fail "the game logged an error"
}
