#!/usr/bin/env bash
# Usage: ./test.sh [release|sanitize|dev] [CTEST OPTION...]
# Installs what is missing, builds everything and runs the tests. Needs no display or sound card.
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [[ ${1:--} != -* ]]; then
  preset=$1
  shift
fi
scripts/setup.sh
scripts/build.sh "$preset"
ctest --preset "$preset" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@"
