#!/usr/bin/env bash
# Synthesises the game's short sound effects with sox into content/sounds/*.ogg.
# Needs sox with Ogg Vorbis (Debian sox and libsox-fmt-all); see tools/README.md.
# The OGG files are committed, so the game itself needs no sox.
set -euo pipefail

tools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
sounds="$(dirname "$tools")/content/sounds"
mkdir -p "$sounds"

if ! command -v sox >/dev/null; then
  echo "make_sounds: sox is missing (see tools/README.md)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rate=(-r 44100 -c 1)

# tone FILE SECONDS SYNTH-ARGS... EFFECTS are appended by the caller through "$@".
tone() {
  local file=$1
  shift
  sox -n "${rate[@]}" "$work/$file" "$@"
}

# Axe into wood: a thump under a short, dull burst of noise.
tone chop_body.wav synth 0.2 brownnoise fade q 0.002 0.2 0.17 lowpass 1800
tone chop_thump.wav synth 0.2 sine 95 fade q 0.002 0.2 0.18
sox -m "$work/chop_body.wav" "$work/chop_thump.wav" "$work/chop.wav" gain -n -2

# Spade into soil: a soft, longer crunch.
tone dig_soil.wav synth 0.32 brownnoise fade q 0.01 0.32 0.28 lowpass 900
tone dig_grit.wav synth 0.32 pinknoise fade q 0.005 0.32 0.3 bandpass 2200 600 gain -14
sox -m "$work/dig_soil.wav" "$work/dig_grit.wav" "$work/dig.wav" gain -n -2

# Pickaxe on stone: a bright metallic tink.
tone pick_a.wav synth 0.3 pluck 1480 fade q 0 0.3 0.28
tone pick_b.wav synth 0.3 sine 3120 fade q 0 0.3 0.29 gain -8
sox -m "$work/pick_a.wav" "$work/pick_b.wav" "$work/pick.wav" gain -n -3

# A button: a tiny wooden tick.
tone click.wav synth 0.035 sine 1700 fade q 0 0.035 0.032 gain -n -6

# Money: two quick rising bell tones.
tone coin_a.wav synth 0.08 sine 988 fade q 0.002 0.08 0.02
tone coin_b.wav synth 0.32 sine 1319 fade q 0.002 0.32 0.3
sox "$work/coin_a.wav" "$work/coin_b.wav" "$work/coin.wav" gain -n -4

# Work done: a plucked major arpeggio with a little room.
for note in C5 E5 G5; do tone "finish_$note.wav" synth 0.11 pluck "$note" fade q 0 0.11 0.02; done
tone finish_C6.wav synth 0.5 pluck C6 fade q 0 0.5 0.45
sox "$work/finish_C5.wav" "$work/finish_E5.wav" "$work/finish_G5.wav" "$work/finish_C6.wav" "$work/finish.wav" \
  reverb 30 gain -n -3

# Not possible: two low, soft buzzes going down.
tone error_a.wav synth 0.13 square 220 fade q 0.005 0.13 0.03 lowpass 1200
tone error_gap.wav trim 0 0.05
tone error_b.wav synth 0.18 square 165 fade q 0.005 0.18 0.08 lowpass 1000
sox "$work/error_a.wav" "$work/error_gap.wav" "$work/error_b.wav" "$work/error.wav" gain -n -8

# Hammer on stone: a hard knock with a short ring, struck twice.
tone hammer_knock.wav synth 0.12 brownnoise fade q 0.001 0.12 0.1 lowpass 2600
tone hammer_ring.wav synth 0.12 sine 740 fade q 0.001 0.12 0.1 gain -10
sox -m "$work/hammer_knock.wav" "$work/hammer_ring.wav" "$work/hammer_hit.wav"
tone hammer_gap.wav trim 0 0.07
sox "$work/hammer_hit.wav" "$work/hammer_gap.wav" "$work/hammer_hit.wav" "$work/hammer.wav" gain -n -3

# Saw through wood: two rasping strokes, noise swept back and forth through a band.
tone saw_push.wav synth 0.2 whitenoise fade q 0.03 0.2 0.05 bandpass 2600 900 tremolo 38 60
tone saw_pull.wav synth 0.2 whitenoise fade q 0.03 0.2 0.05 bandpass 1900 700 tremolo 34 60
sox "$work/saw_push.wav" "$work/saw_pull.wav" "$work/saw.wav" gain -n -6

# Into the water: a soft wash of noise under a falling bubble.
tone splash_wash.wav synth 0.45 pinknoise fade q 0.005 0.45 0.4 lowpass 3000 highpass 300
tone splash_drop.wav synth 0.18 sine 900:260 fade q 0.002 0.18 0.15 gain -6
sox -m "$work/splash_wash.wav" "$work/splash_drop.wav" "$work/splash.wav" gain -n -4

# Handed over: a bright two-note bell with a long, soft tail.
tone chime_a.wav synth 0.6 sine E6 sine B6 fade q 0.002 0.6 0.55 gain -6
tone chime_lead.wav synth 0.1 sine B5 fade q 0.002 0.1 0.06
sox "$work/chime_lead.wav" "$work/chime_a.wav" "$work/chime.wav" reverb 40 gain -n -4

# A stage built: three wooden knocks, then a low rising fanfare of plucks.
tone build_knock.wav synth 0.07 brownnoise fade q 0.001 0.07 0.06 lowpass 1500
tone build_gap.wav trim 0 0.05
for note in G4 C5; do tone "build_$note.wav" synth 0.12 pluck "$note" fade q 0 0.12 0.03; done
tone build_E5.wav synth 0.55 pluck E5 pluck G5 fade q 0 0.55 0.5
sox "$work/build_knock.wav" "$work/build_gap.wav" "$work/build_knock.wav" "$work/build_gap.wav" \
  "$work/build_knock.wav" "$work/build_gap.wav" "$work/build_G4.wav" "$work/build_C5.wav" "$work/build_E5.wav" \
  "$work/build.wav" reverb 25 gain -n -3

# The farmstead finished: a bright rising fanfare of plucked chords over a soft drum roll.
tone fanfare_roll.wav synth 0.5 brownnoise fade q 0.05 0.5 0.1 lowpass 900 tremolo 24 80 gain -8
for note in C5 E5 G5; do tone "fanfare_$note.wav" synth 0.16 pluck "$note" pluck "${note/5/4}" fade q 0 0.16 0.04; done
tone fanfare_top.wav synth 0.9 pluck C6 pluck G5 pluck E5 fade q 0 0.9 0.7
sox "$work/fanfare_C5.wav" "$work/fanfare_E5.wav" "$work/fanfare_G5.wav" "$work/fanfare_top.wav" "$work/fanfare_notes.wav"
tone fanfare_lead.wav trim 0 0.5
sox "$work/fanfare_lead.wav" "$work/fanfare_notes.wav" "$work/fanfare_late.wav"
sox -m "$work/fanfare_roll.wav" "$work/fanfare_late.wav" "$work/fanfare.wav" reverb 35 gain -n -3

# The mill's sails turn: a wooden creak under a slow whoosh of wind.
tone mill_wind.wav synth 0.9 pinknoise fade q 0.2 0.9 0.4 bandpass 700 500 tremolo 3 70
tone mill_creak.wav synth 0.3 sawtooth 140:110 fade q 0.02 0.3 0.1 lowpass 900 tremolo 30 50 gain -6
tone mill_gap.wav trim 0 0.2
sox "$work/mill_gap.wav" "$work/mill_creak.wav" "$work/mill_creak_late.wav"
sox -m "$work/mill_wind.wav" "$work/mill_creak_late.wav" "$work/mill.wav" gain -n -4

for name in chop dig pick click coin finish error hammer saw splash chime build fanfare mill; do
  sox "$work/$name.wav" -C 4 "$sounds/$name.ogg"
done
echo "make_sounds: done" >&2
