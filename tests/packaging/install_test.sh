#!/usr/bin/env bash
# Usage: install_test.sh BUILD_FOLDER SOURCE_FOLDER
# Installs the game into a staging folder, as a package build would, and plays it from somewhere else for a few
# seconds. The desktop entry must pass the desktop's own validator and name the installed program and icon, and the
# licence of every font and instrument file that the content is built from must be installed beside them.
set -euo pipefail
build=$1
source=$2
readonly prefix=/usr seconds=6
stage=$(mktemp -d)
trap 'rm -r "$stage"' EXIT

DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >/dev/null
root=$stage$prefix
fail() {
  echo "$*" >&2
  exit 1
}

entry=$root/share/applications/tarnwick.desktop
[[ -f $entry ]] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "the desktop entry is not valid, as said above"
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -x $root/bin/$program ]] || fail "the desktop entry starts $program, which is not installed"
compgen -G "$root/share/icons/hicolor/*/apps/$icon.*" >/dev/null || fail "no icon named $icon is installed"

# The outside files that the content build reads: the font faces and the instruments of the music.
outside=$(sed -n 's/^file: //p' "$source"/content/Fonts/Faces/*.yaml "$source"/content/*/Fonts/Faces/*.yaml
  sed -n 's/.*kInstruments\[\] = "\(.*\)";/\1/p' "$source/tools/pack/sound/studio.cpp")
for file in $outside; do
  package=$(dpkg -S "$file" | cut -d: -f1)
  [[ -s $root/share/doc/tarnwick/licences/$package.txt ]] || fail "the licence of $package, for $file, is not installed"
done

cd "$stage"
status=0
SDL_VIDEODRIVER=offscreen timeout "$seconds" "$root/bin/tarnwick" --data-dir "$stage/data" || status=$?
((status == 124)) || fail "the installed game stopped by itself, with status $status"
[[ -f $stage/data/save.db ]] || fail "the installed game saved nothing"
! grep -E '\] \[(error|critical)\]' "$stage/data/tarnwick.log" || fail "the installed game logged an error"
echo "installed and played"
