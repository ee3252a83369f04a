#!/usr/bin/env bash
# Usage: first_fight.sh GAME FOLDER
# Works the real game with the mouse alone: starts chapter 1, drags pieces onto the rack and begins the fight.
# The scripted player only says where things are, and the game's log how far it has got.
set -euo pipefail
game=$1
size=270x480
cd "$2"
echo '{"guide": false}' >settings.json

# Prints the middle of the object at path $2, after the script $1.
locate() {
  printf 'ready\n%b\ntree %s\n' "$1" "$2" | "$game-play" --no-guide --size $size |
    sed -nE 's/^[^[]*\[[^[]*"rect":\[([0-9]+),([0-9]+),([0-9]+),([0-9]+)\].*/\1 \2 \3 \4/p' |
    awk '{ print int($1 + $3 / 2), int($2 + $4 / 2) }'
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
drag() {
  xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.3 mousemove_relative -- 0 -20 sleep 0.3 \
    mousemove --window "$window" "$3" "$4" sleep 0.5 mouseup 1 sleep 0.5
}
# Repeats the command that follows $1 until the log has such a line.
until_logged() {
  for _ in {1..120}; do
    grep -q "$1" said && return
    "${@:2}"
    sleep 0.5
  done
  echo "the game never logged: $1" >&2
  tail said >&2
  return 1
}

preparation='battle 1\nwait 4'
read -ra start < <(locate '' LevelView/SafeArea/DownInfo/StartBtn)
read -ra rack < <(locate "$preparation" GridLayer/Item1-2)
read -ra tray < <(locate "$preparation" 'SelectWeapon/#1')
read -ra fight < <(locate "$preparation" BtnStart)

"$game" --data-dir . --size $size --verbose >said 2>&1 &
trap 'kill $! && wait $!' EXIT
window=$(timeout 60 xdotool search --sync --name '^Tarnwick$')

until_logged 开始第1关 click "${start[@]}"
until_logged '> 1-1$' true
# The offers are random in shape and so in place, so the mouse tries all along the tray.
for offset in -70 -45 -20 5 30 55; do
  drag $((tray[0] + offset)) $((tray[1] + 5)) "${rack[@]}"
done
until_logged 游戏开始 click "${fight[@]}"
grep 'pieces on the rack: [1-9]' said
