#!/usr/bin/env bash
# Checks the output of build.sh: every file the site needs from the assets step is there and
# starts with the signature of its kind, every picture source has its picture, and the icons
# have their sizes. Usage: check.sh <outdir> (the icons are looked for in <outdir>/../icons).
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 <outdir>" >&2
  exit 2
fi
src=$(cd "$(dirname "$0")" && pwd)
out=$1
icons="$(dirname "$out")/icons"
failures=0

fail() {
  echo "assets check: $*" >&2
  failures=$((failures + 1))
}

# <count> bytes of a file from <offset> in hexadecimal, without spaces.
hex_bytes() {
  local hex
  hex=$(od -An -tx1 -v -w"$3" -j"$2" -N"$3" "$1")
  echo "${hex// /}"
}

has_signature() {
  local file=$1 hex
  hex=$(hex_bytes "$file" 0 8)
  case "$file" in
    *.png) [ "$hex" = 89504e470d0a1a0a ] ;;
    *.ttf) [ "${hex:0:8}" = 00010000 ] || [ "${hex:0:8}" = 74727565 ] ;;
    # An ID3 tag, or straight away an MPEG audio frame (11 sync bits set).
    *.mp3) [ "${hex:0:6}" = 494433 ] || { [ "${hex:0:2}" = ff ] && (( (0x${hex:2:2} & 0xe0) == 0xe0 )); } ;;
    *.css) grep -q "@font-face" "$file" ;;
    *) return 0 ;;
  esac
}

check_file() {
  if [ ! -s "$1" ]; then
    fail "missing or empty: $1"
  elif ! has_signature "$1"; then
    fail "not a valid ${1##*.} file: $1"
  fi
}

# PNG width and height from the IHDR chunk, as "WxH".
png_size() {
  local hex
  hex=$(hex_bytes "$1" 16 8)
  echo "$((16#${hex:0:8}))x$((16#${hex:8:8}))"
}

required=(css/global.css)
for face in Light Regular Medium SemiBold Bold; do required+=("fonts/Rubik-$face.ttf"); done
for tone in answer background beep button countdown error setting_button; do required+=("tones/$tone.mp3"); done
for picture in avatar1 avatar2 avatar3 avatar4 avatar5 bg bg2 logo logo2 mn us \
  programStatGreen programStatRed programStatYellow; do
  required+=("images/$picture.png")
done
shopt -s nullglob
for svg in "$src"/images/*.svg; do
  name=${svg##*/}
  required+=("images/${name%.svg}.png")
done

declare -A checked
for file in "${required[@]}"; do
  [ -n "${checked[$file]:-}" ] && continue
  checked[$file]=1
  check_file "$out/$file"
done

for size in 16 24 32 48 64 256; do
  icon="$icons/zintaro-$size.png"
  check_file "$icon"
  if [ -s "$icon" ] && [ "$(png_size "$icon")" != "${size}x$size" ]; then
    fail "$icon is $(png_size "$icon"), not ${size}x$size"
  fi
done

if [ "$failures" -gt 0 ]; then
  echo "assets check: $failures problem(s)" >&2
  exit 1
fi
