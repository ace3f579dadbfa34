# shellcheck shell=bash
# Recipes for the sound effects: one function tone_<name> per clip, each writing a mono WAV file
# to the path it is given. build.sh encodes the result of every tone_* function to
# tones/<name>.mp3. Soft sines and short fades throughout: children hear these many times a minute.

RATE=44100

calc() { awk "BEGIN { print $1 }"; }

# note <out.wav> <freq> <seconds> [volume]: a sine with a little of its octave, a 5 ms attack and
# a bell-like decay (the logarithmic fade falls at an even rate in decibels) over the whole length.
note() {
  local out=$1 freq=$2 len=$3 vol=${4:-0.8}
  sox -n -r "$RATE" -c 1 "$out" synth "$len" sine "$freq" sine "$(calc "$freq * 2")" \
    remix 1v0.85,2v0.15 fade q 0.005 fade l 0 -0 "$(calc "$len - 0.01")" vol "$vol"
}

# layered <out.wav> <step seconds> <note seconds> <norm dB> <freq>...: notes started one step
# apart and left ringing over each other.
layered() {
  local out=$1 step=$2 len=$3 level=$4 dir i=0 parts=()
  shift 4
  dir=$(mktemp -d)
  for freq in "$@"; do
    note "$dir/n$i.wav" "$freq" "$len" 0.6
    sox "$dir/n$i.wav" "$dir/p$i.wav" pad "$(calc "$step * $i")"
    parts+=("$dir/p$i.wav")
    i=$((i + 1))
  done
  sox -m "${parts[@]}" "$out" norm "$level"
  rm -rf "$dir"
}

# With every flashed number, as often as every 0.1 s: short enough never to pile up.
tone_beep() {
  sox -n -r "$RATE" -c 1 "$1" synth 0.09 sine 880 fade q 0.006 -0 0.05 vol 0.6
}

# Each count of the countdown: a small bell.
tone_countdown() {
  note "$1" 1046.5 0.35 0.7
}

# An answer was recorded: a rising chime (C6, E6, G6).
tone_answer() {
  layered "$1" 0.08 0.45 -4 1046.5 1318.5 1568
}

# Digit toggles and choice buttons: a tiny falling tick.
tone_button() {
  sox -n -r "$RATE" -c 1 "$1" synth 0.035 sine 1400-700 fade q 0.002 -0 0.03 vol 0.6
}

# Steppers of the settings: a tiny rising tick, told apart from the button one.
tone_setting_button() {
  sox -n -r "$RATE" -c 1 "$1" synth 0.04 sine 1100-1700 fade q 0.002 -0 0.035 vol 0.5
}

# Something went wrong: two low, soft, falling hums with the edges filtered off.
tone_error() {
  sox -n -r "$RATE" -c 1 "$1" synth 0.16 triangle 233 : synth 0.04 sine 0 vol 0 : \
    synth 0.24 triangle 185 lowpass 900 fade q 0.01 -0 0.12 vol 0.6
}

# A calm tune on the C major pentatonic scale with a bass note every bar: 16 beats of 0.3 s that
# end on the note before the first, so the clip loops without a seam.
tone_background() {
  local dir
  dir=$(mktemp -d)
  layered "$dir/tune.wav" 0.3 0.9 -8 523.25 659.25 783.99 659.25 587.33 659.25 523.25 440 \
    523.25 587.33 659.25 783.99 880 783.99 659.25 587.33
  layered "$dir/bass.wav" 1.2 1.4 -14 130.81 98 130.81 98
  sox -m "$dir/tune.wav" "$dir/bass.wav" "$dir/mix.wav"
  sox "$dir/mix.wav" "$1" trim 0 4.8 fade q 0.01 -0 0.3
  rm -rf "$dir"
}
