#!/usr/bin/env bash
# Runs clang-tidy over every source file the release build compiles; any finding fails.
# Usage: scripts/tidy.sh [-j JOBS] [FILE-REGEX]
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
if [[ ${1:-} == -j ]]; then
  jobs=$2
  shift 2
fi
files=${1:-/(src|tools|bench|tests)/}

release=build/release
tidy=build/tidy
[[ -f $release/compile_commands.json ]] || cmake --preset release --log-level=WARNING
mkdir -p "$tidy"

# The build's precompiled headers are GCC's, which clang cannot read. Each command is pointed at
# a copy of the header text instead, so a file sees exactly the includes it is compiled with.
jq --arg root "$PWD/$tidy" '
  map(select(.file | contains("/build/") | not)
      | .command |= (gsub(" -Winvalid-pch"; "")
                     | gsub("-include [^ ]*/(?<dir>[a-z_]+)\\.dir/cmake_pch\\.hxx";
                            "-include \($root)/\(.dir).hxx")))' \
  "$release/compile_commands.json" >"$tidy/compile_commands.json"
for header in "$release"/CMakeFiles/*.dir/cmake_pch.hxx "$release"/*/CMakeFiles/*.dir/cmake_pch.hxx; do
  [[ -f $header ]] || continue
  cp "$header" "$tidy/$(basename "$(dirname "$header")" .dir).hxx"
done

# -Wno-restrict and its like are GCC's own; clang need not know them.
run-clang-tidy-16 -p "$tidy" -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option "$files"
