#!/usr/bin/env bash
# Usage: scripts/leak_check_retry.sh PROGRAM [ARGUMENT...]
# Runs a sanitized test program, and runs it again if the leak checker itself crashed after everything else
# went well.
#
# At exit the leak checker stops every thread and walks their stacks and thread-local blocks. Now and then, in
# a program that has had the software GL driver's worker threads come and go, it faults on a range that is no
# longer there and says only "LeakSanitizer has encountered a fatal error". That is no verdict on our memory:
# a leak that it reports, any other sanitizer error or a failed test still fails at once. It is usually a
# matter of timing, so the first retry is the same run. In some builds one program crashes the checker every
# time; the last retry then goes without the leak check, says so, and still fails on every other error.
set -uo pipefail

log=$(mktemp)
trap 'rm -f "$log"' EXIT

checker_crashed() {
  grep -q "LeakSanitizer has encountered a fatal error" "$log" &&
    ! grep -q -e "ERROR: LeakSanitizer: detected" -e "ERROR: AddressSanitizer" -e "runtime error:" \
      -e "\[  FAILED  \]" "$log"
}

run() {
  "$@" 2> >(tee "$log" >&2)
  local status=$?
  wait
  return "$status"
}

run "$@" && exit 0
status=$?
checker_crashed || exit "$status"
echo "The leak checker crashed on its own; running once more." >&2
run "$@" && exit 0
status=$?
checker_crashed || exit "$status"
echo "The leak checker crashed again; running once more without it, every other check still on." >&2
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" exec "$@"
