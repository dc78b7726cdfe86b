#!/usr/bin/env bash
# Writes the fast-food customers' voice clips and the shop's sounds into
# content/audio/fastfood/ (needs espeak-ng, sox and oggenc). Each customer speaks with a voice
# variant and pitch of its own; every clip is short, mono and small.
set -euo pipefail
out="$(dirname "$0")/../content/audio/fastfood"
mkdir -p "$out/voice" "$out/sfx"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

declare -A lines=(
  [start_1]="سلام، خسته نباشید."
  [start_2]="سلام آقا، یه سفارش دارم."
  [end_1]="همینا بود، حساب کنید."
  [end_2]="دیگه هیچی، مرسی."
  [leave_1]="دستتون درد نکنه!"
  [leave_2]="خداحافظ، روز خوش!"
)
# customer: voice variant, pitch (0-99), speed (words per minute)
voices=("1 m3 40 150" "2 f2 70 160" "3 m1 25 130" "4 f4 55 170")

ogg() {  # sox effects on $1 into $2.ogg
  sox "$1" -r 16000 -c 1 -b 16 "$tmp/clip.wav" "${@:3}" gain -n -2
  oggenc -Q -q 0 -o "$2.ogg" "$tmp/clip.wav"
}

for v in "${voices[@]}"; do
  read -r n variant pitch speed <<<"$v"
  for key in "${!lines[@]}"; do
    espeak-ng -v "fa+$variant" -p "$pitch" -s "$speed" -w "$tmp/raw.wav" "${lines[$key]}"
    ogg "$tmp/raw.wav" "$out/voice/c${n}_${key}" silence 1 0.05 1% reverse silence 1 0.05 1% reverse
  done
done

sox -n "$tmp/s.wav" synth 0.12 sine 880:1320 fade 0 0.12 0.06
ogg "$tmp/s.wav" "$out/sfx/item"
sox -n "$tmp/s.wav" synth 0.3 square 140 vol 0.4 fade 0 0.3 0.1
ogg "$tmp/s.wav" "$out/sfx/wrong"
sox -n "$tmp/s.wav" synth 0.08 sine 2200 : synth 0.5 sine 1760 fade 0 0.5 0.4
ogg "$tmp/s.wav" "$out/sfx/cashier"
sox -n "$tmp/s.wav" synth 0.04 square 1200 vol 0.25 repeat 5
ogg "$tmp/s.wav" "$out/sfx/count"
