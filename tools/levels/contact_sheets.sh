#!/usr/bin/env bash
# Draws levels of this checkout with the real game, and lays them side by side. Needs ImageMagick.
# Usage: contact_sheets.sh BUILD_DIR OUT_DIR [ID...]
set -euo pipefail

build=${1:?the build folder} out=${2:?the folder for the sheets}
shift 2
[ $# -gt 0 ] || set -- {1..200}
checkout=$(realpath "$(dirname "$0")/../..")
scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT

{
  # Past the tutorial, on a level number that announces nothing.
  printf 'pref FtueDone 1\npref SelectedLevelIndex 20\n'
  for id in "$@"; do
    # A hard level's notice has to go first.
    printf 'level %s\nwait 3\nscreenshot %s\n' "$checkout/assets/levels/Level $id.json" "$scratch/$id.png"
  done
} | "$build/bin/tuppence-driver" --data-dir "$scratch/data" --size 540x960 2>/dev/null |
  sed -n '/"ok":false/p'

boards=()
for id in "$@"; do boards+=(-label "$id" "$scratch/$id.png[400x600+70+240]"); done
mkdir -p "$out"
montage -font "$build/share/tuppence/fonts/main.otf" -pointsize 20 "${boards[@]}" \
  -tile 7x3 -geometry 280x420+2+0 "$out/sheet.png"
