#!/usr/bin/env bash
# Builds the served files that are not code: pictures (images/*.svg -> images/*.png), tones
# (tones/recipes.sh -> tones/*.mp3), the Rubik font files and css/global.css, all into <outdir>,
# and the application icon in six sizes into <outdir>/../icons.
# Incremental: an output is made again only when it is missing or older than its source or than
# this script; outputs whose source is gone are removed.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 <outdir>" >&2
  exit 2
fi

src=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$src")
self="$src/build.sh"
mkdir -p "$1"
out=$(cd "$1" && pwd)
icons="$(dirname "$out")/icons"
work="$(dirname "$out")/.assets-work"

for tool in rsvg-convert convert compare identify pyftsubset sox lame node awk flock; do
  if ! command -v "$tool" >/dev/null; then
    echo "assets: the tool '$tool' is missing; install it with scripts/install-deps" >&2
    exit 1
  fi
done

mkdir -p "$out/images" "$out/tones" "$out/fonts" "$out/css" "$icons" "$work"

# Several builds may start at once (make targets run in parallel): one at a time per output.
exec 9>"$work/lock"
flock 9

# stale <target> <source>...: true when the target is missing or older than a source.
stale() {
  local target=$1 dep
  shift
  [ -e "$target" ] || return 0
  for dep in "$@" "$self"; do
    [ "$dep" -nt "$target" ] && return 0
  done
  return 1
}

# Outputs are written beside their place and moved in, so an interrupted build never leaves a
# truncated file that looks up to date.
publish() { mv -f "$1" "$2"; }

# Fonts come first: the pictures' texts are set in Rubik as well.
fonts_pkg=$(cd "$root" && node -p \
  "require('path').dirname(require.resolve('@expo-google-fonts/rubik/package.json', { paths: ['$root', '$root/app'] }))" \
  2>/dev/null) || {
  echo "assets: the npm package @expo-google-fonts/rubik is not installed (run npm ci)" >&2
  exit 1
}
# Only the letters our three languages (and names in Latin letters) are written with, punctuation,
# currency, letter-like symbols, arrows, mathematical operators and shapes: half of each file, which
# the web view loads before the first screen shows its text and each worksheet PDF carries.
font_characters=U+0000-017F,U+0300-036F,U+0400-04FF,U+2000-206F,U+20A0-20CF,U+2100-214F,U+2190-21FF,U+2200-22FF,U+25A0-25FF
for face in 300Light:Light 400Regular:Regular 500Medium:Medium 600SemiBold:SemiBold 700Bold:Bold; do
  from="$fonts_pkg/${face%%:*}/Rubik_${face%%:*}.ttf"
  to="$out/fonts/Rubik-${face##*:}.ttf"
  [ -f "$from" ] || { echo "assets: font file $from not found" >&2; exit 1; }
  if stale "$to" "$from"; then
    pyftsubset "$from" --unicodes="$font_characters" --layout-features='*' --name-IDs='*' \
      --notdef-outline --output-file="$to.tmp" && publish "$to.tmp" "$to"
  fi
done

# rsvg-convert finds fonts through fontconfig: point it at the copied faces and nothing else new.
cat > "$work/fonts.conf.tmp" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$out/fonts</dir>
  <cachedir>$work/fontconfig</cachedir>
</fontconfig>
EOF
if cmp -s "$work/fonts.conf.tmp" "$work/fonts.conf"; then rm "$work/fonts.conf.tmp"; else publish "$work/fonts.conf.tmp" "$work/fonts.conf"; fi
export FONTCONFIG_FILE="$work/fonts.conf"

css_src="$src/css/global.css"
if stale "$out/css/global.css" "$css_src"; then
  cp "$css_src" "$out/css/global.css.tmp" && publish "$out/css/global.css.tmp" "$out/css/global.css"
fi

# An opaque picture is stored with a palette of 256 colours when it looks the same that way (PSNR of
# at least 50 dB, far beyond what an eye tells apart): a third of the bytes to inflate, so the large
# backgrounds decode sooner on the first screen.
keep_palette_if_lossless() {
  local png=$1 psnr
  [ "$(identify -format '%[opaque]' "$png")" = true ] || return 0
  convert "$png" -dither None -colors 256 "PNG8:$png.palette" || return 1
  psnr=$(compare -metric PSNR "$png" "$png.palette" null: 2>&1 || true)
  if awk -v db="$psnr" 'BEGIN { exit !(db == "inf" || db + 0 >= 50) }'; then
    mv -f "$png.palette" "$png"
  else
    rm -f "$png.palette"
  fi
}

# Pictures: each SVG's own width and height are the PNG's size in pixels.
shopt -s nullglob
for svg in "$src"/images/*.svg; do
  name=${svg##*/}
  png="$out/images/${name%.svg}.png"
  if stale "$png" "$svg"; then
    rsvg-convert --format png -o "$png.tmp" "$svg" || { echo "assets: cannot render $svg" >&2; exit 1; }
    keep_palette_if_lossless "$png.tmp"
    publish "$png.tmp" "$png"
  fi
done
for png in "$out"/images/*.png; do
  name=${png##*/}
  [ -e "$src/images/${name%.png}.svg" ] || rm -f "$png"
done

icon="$src/icon/zintaro.svg"
for size in 16 24 32 48 64 256; do
  png="$icons/zintaro-$size.png"
  if stale "$png" "$icon"; then
    rsvg-convert --format png -w "$size" -h "$size" -o "$png.tmp" "$icon" && publish "$png.tmp" "$png"
  fi
done

# Tones: every tone_<name> function of the recipes becomes tones/<name>.mp3.
recipes="$src/tones/recipes.sh"
# shellcheck source=assets/tones/recipes.sh
source "$recipes"
mapfile -t tones < <(compgen -A function tone_)
tones=("${tones[@]#tone_}")
for name in "${tones[@]}"; do
  mp3="$out/tones/$name.mp3"
  if stale "$mp3" "$recipes"; then
    "tone_$name" "$work/$name.wav"
    lame --quiet --noreplaygain -m m -b 96 "$work/$name.wav" "$mp3.tmp"
    rm -f "$work/$name.wav"
    publish "$mp3.tmp" "$mp3"
  fi
done
for mp3 in "$out"/tones/*.mp3; do
  name=${mp3##*/}
  [[ " ${tones[*]} " == *" ${name%.mp3} "* ]] || rm -f "$mp3"
done

"$src/check.sh" "$out"
