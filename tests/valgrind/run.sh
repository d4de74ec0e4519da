#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the valgrind driver (or the program given) under memcheck on the
# offscreen platform. Any memory error or lost block fails the run; qt.supp
# holds the one report that comes from Qt itself (a thread-pool worker still
# alive at exit, now and then).
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
DRIVER="${1:-$HERE/../../build/tests/valgrind/valgrind_driver}"

export QT_QPA_PLATFORM=offscreen
exec valgrind --error-exitcode=1 --leak-check=full --show-leak-kinds=definite,possible \
  --errors-for-leak-kinds=definite,possible --track-origins=yes --gen-suppressions=all \
  --suppressions="$HERE/qt.supp" "$DRIVER"
