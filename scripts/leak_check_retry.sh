#!/usr/bin/env bash
# Usage: scripts/leak_check_retry.sh PROGRAM [ARGUMENT...]
# Runs a sanitized test program and runs it once more if the leak checker
# itself crashed after everything else went well.
#
# At exit the leak checker stops every thread and walks their stacks and
# thread-local blocks. Now and then, on a loaded machine and after the
# software GL driver's worker threads have come and gone, it faults on a range
# that is no longer there and says only "LeakSanitizer has encountered a fatal
# error". That verdict is about the checker, not about us; a leak it does
# report, a sanitizer error or a failed test still fails at once.
set -uo pipefail

log=$(mktemp)
trap 'rm -f "$log"' EXIT

"$@" 2> >(tee "$log" >&2)
status=$?
wait

if ((status != 0)) && grep -q "LeakSanitizer has encountered a fatal error" "$log" &&
  ! grep -q -e "ERROR: LeakSanitizer: detected" -e "ERROR: AddressSanitizer" -e "runtime error:" -e "\[  FAILED  \]" "$log"; then
  echo "The leak checker crashed on its own; running once more." >&2
  exec "$@"
fi
exit "$status"
