#!/usr/bin/env bash
# Writes the town's sound effects with sox: the phone ringing, the carpenter's beams and
# planks, a footstep, the accept chime and the dial pad's key tone.
# Usage: tools/audio/sfx.sh [CONTENT_DIR]
set -euo pipefail
out="${1:-content}/audio/sfx"
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
s() { sox -n -r 22050 -c 1 -b 16 "$@"; }

# An old telephone's bell: two rings and the pause after them, so it loops as a ringing.
s "$tmp/ring.wav" synth 1.0 sine 440 sine 480 tremolo 22 95 fade 0.01 1.0 0.08 gain -4
s "$tmp/gap.wav" trim 0 0.7
sox "$tmp/ring.wav" "$tmp/gap.wav" "$tmp/ring.wav" "$tmp/gap.wav" "$tmp/gap.wav" "$tmp/ringing.wav"
oggenc -Q -q 2 -o "$out/ringing.ogg" "$tmp/ringing.wav"

# Beams knocked together and planks dropped on a pile: wooden knocks with a low thud under each.
for i in 1 2 3; do
  s "$tmp/knock$i.wav" synth 0.16 pinknoise lowpass $((700 + i * 250)) highpass 150 \
    fade 0.002 0.16 0.14 gain -2
  s "$tmp/thud$i.wav" synth 0.22 sine $((120 - i * 15)):45 fade 0.003 0.22 0.2 gain -6
  sox -m "$tmp/knock$i.wav" "$tmp/thud$i.wav" "$tmp/hit$i.wav"
done
s "$tmp/rest.wav" trim 0 0.18
sox "$tmp/hit1.wav" "$tmp/rest.wav" "$tmp/hit2.wav" "$tmp/hit3.wav" "$tmp/rest.wav" "$tmp/rest.wav" \
  "$tmp/hit2.wav" "$tmp/hit1.wav" "$tmp/hit3.wav" "$tmp/planks.wav"
sox "$tmp/planks.wav" "$tmp/tir_o_takhte.wav" reverb 20 50 30 gain -n -3
oggenc -Q -q 2 -o "$out/tir_o_takhte.ogg" "$tmp/tir_o_takhte.wav"

# A step on packed earth.
s "$out/footstep.wav" synth 0.1 brownnoise lowpass 900 highpass 90 fade 0.004 0.1 0.08 gain -n -8

# Accepting a quest: a bright rising chime.
for n in 0 1 2 3; do
  f=$(python3 -c "print(587.33 * 2 ** ([0, 4, 7, 12][$n] / 12))")
  s "$tmp/c$n.wav" synth 0.5 pluck "$f" fade 0 0.5 0.45 pad $(python3 -c "print($n * 0.08)") 0
done
sox -m "$tmp/c0.wav" "$tmp/c1.wav" "$tmp/c2.wav" "$tmp/c3.wav" "$out/accept.wav" gain -n -3

# A key of the phone's dial pad.
s "$out/dial.wav" synth 0.14 sine 770 sine 1336 fade 0.005 0.14 0.02 gain -n -8
