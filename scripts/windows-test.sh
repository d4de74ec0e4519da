#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds the standard-library part (model/, mazefile/, orvanta-cli and
# their tests) for 64-bit Windows with mingw-w64, and runs the tests under
# wine. Sourced set-up first: it installs the toolchain, wine and the
# GoogleTest sources. BUILD_DIR names the plain build tree; this one goes
# beside it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

WIN_BUILD_DIR="${WIN_BUILD_DIR:-$BUILD_DIR-windows}"
WINE="$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)"
WINESERVER="$(command -v wineserver || echo /usr/lib/wine/wineserver)"

TESTS=(tests/model_tests tests/mazefile/mazefile_tests tests/cli/cli_tests fuzz/fuzz_corpus_tests)
cmake -S "$ROOT" -B "$WIN_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$WINE" \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST \
  -DORVANTA_GUI=OFF -DORVANTA_GTEST_SOURCE=/usr/src/googletest
cmake --build "$WIN_BUILD_DIR" --parallel --target orvanta-cli "${TESTS[@]##*/}"

# A wine prefix of the build's own; no Mono or Gecko prompts. One wine server
# for all the runs: each test program runs once, all its tests together
# (starting a Windows process under wine takes seconds).
export WINEPREFIX="$WIN_BUILD_DIR/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine turns Windows file names into Unix ones through the locale's character
# set: without UTF-8 (a bare machine's POSIX locale) no name outside ASCII can
# be made, and the tests of such names fail. C.UTF-8 comes with every libc.
export LC_ALL=C.UTF-8
[ -d "$WINEPREFIX" ] || "$WINE" wineboot --init >/dev/null 2>&1
"$WINESERVER" -p 2>/dev/null || true # already running after wineboot
trap '"$WINESERVER" -k 2>/dev/null || true' EXIT
cd "$WIN_BUILD_DIR"
failed=()
for test in "${TESTS[@]}"; do
  echo "== $test.exe under wine"
  "$WINE" "$test.exe" --gtest_brief=1 || failed+=("$test")
done
if ((${#failed[@]})); then
  echo "Failed under wine: ${failed[*]}"
  exit 1
fi
echo "All Windows builds of the tests passed under wine."
