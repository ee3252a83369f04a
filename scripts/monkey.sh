#!/usr/bin/env bash
# Usage: scripts/monkey.sh [PRESET [ACTIONS [FIRST_SEED]]]
# Lets the monkey loose on fresh, early, mid-game and finished saves in turn, a new seed each time, until it has
# made that many moves. Stops at the first failure. The preset must be built.
set -euo pipefail
play=$(dirname "$0")/../build/${1:-release}/bin/tarnwick-play
actions=${2:-200000}
seed=${3:-1}
readonly run=5000 sizes=(540x960 540x1200 768x1024) locales=(en_US zh_CN ko_KR zh_TW vi_VN)
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT

for ((done = 0; done < actions; done += run, ++seed)); do
  case $((seed % 4)) in
    1) save=fresh ;;
    2) save="skip $((1 + seed / 4 % 4))" ;;
    3) save="skip $((5 + seed % 15)) $((2 + seed % 9))" ;;
    0) save=$'skip 20 100\ngrant 2 20000' ;;
  esac
  options=(--data-dir "$work/$seed" --seed "$seed" --size "${sizes[seed % 3]}" --locale "${locales[seed % 5]}")
  mkdir "$work/$seed"
  [[ $save == fresh ]] || "$play" "${options[@]}" --no-guide <<<$'ready\n'"$save" >/dev/null
  echo "seed $seed, ${save%%$'\n'*}"
  "$play" "${options[@]}" <<<"monkey $run" >"$work/said" 2>&1 || { tail -n 60 "$work/said"; exit 1; }
done
echo "$done moves in $SECONDS s, no fault"
