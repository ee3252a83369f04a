#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$0")

"$root/scripts/setup.sh"
"$root/scripts/build.sh" release tarnwick tarnwick-play

# The help and the version need no window.
for argument in "$@"; do
  case $argument in
    -h | --help | --version) exec "$root/build/release/bin/tarnwick" "$@" ;;
  esac
done

if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${SDL_VIDEODRIVER:-} ]]; then
  cat >&2 <<'TEXT'
Tarnwick is built, but there is no display to open its window on.
This plays it off screen and saves a picture:

  printf 'wait 6\nshot tarnwick.png\n' | build/release/bin/tarnwick-play
TEXT
  exit 1
fi
exec "$root/build/release/bin/tarnwick" "$@"
