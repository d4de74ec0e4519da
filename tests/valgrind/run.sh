#!/usr/bin/env bash
# Runs the valgrind driver (or the program given) under memcheck on the
# offscreen platform. Any memory error or lost block fails the run; Qt 6.4 and
# the system libraries give no reports here, so nothing is suppressed.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
DRIVER="${1:-$HERE/../../build/tests/valgrind/valgrind_driver}"

export QT_QPA_PLATFORM=offscreen
exec valgrind --error-exitcode=1 --leak-check=full --show-leak-kinds=definite,possible \
  --errors-for-leak-kinds=definite,possible --track-origins=yes --gen-suppressions=all "$DRIVER"
