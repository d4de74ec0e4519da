#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the standard-library part (model/, mazefile/, examples/,
# orvanta-cli and their tests) and the browser edition (web/) with Debian's
# emscripten, runs the core's tests under node, and checks that orvanta-cli
# built to WebAssembly prints byte for byte what the native one prints
# (scripts/tests/cli_parity_test.py), then runs the page's tests in headless
# chromium (scripts/web-page-test.sh). Sourced set-up first: it installs
# emscripten, node, npm, chromium and the GoogleTest sources. BUILD_DIR names
# the plain build tree, whose orvanta-cli is the reference (built there when
# missing); this one goes beside it.
#
# The core's tests that need what a WebAssembly program under node lacks
# (other processes, mounts, limits) are left out where they are built or
# discovered: cmake/WebAssembly.cmake lists them with their reasons.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WEB_PACKAGES[@]}"

WEB_BUILD_DIR="${WEB_BUILD_DIR:-$BUILD_DIR-web}"

# The reference: the native orvanta-cli, in the plain tree configured as
# test.sh configures it.
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_TESTS=ON
fi
cmake --build "$BUILD_DIR" --parallel --target orvanta-cli

# The engine's tests (web/engine/tests) check the page's module against the
# native orvanta-cli too.
configure_web "$WEB_BUILD_DIR" -DORVANTA_TESTS=ON -DORVANTA_GTEST_SOURCE=/usr/src/googletest \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST \
  -DORVANTA_REFERENCE_CLI="$BUILD_DIR/bin/orvanta-cli"
cmake --build "$WEB_BUILD_DIR" --parallel

echo "== The core's tests in WebAssembly, under node"
(cd "$WEB_BUILD_DIR" && ctest --output-on-failure --timeout 600 --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}")

echo "== orvanta-cli in WebAssembly against the native one"
python3 "$ROOT/scripts/tests/cli_parity_test.py" "$BUILD_DIR/bin/orvanta-cli" \
  "$WEB_BUILD_DIR/bin/orvanta-cli.js" "$(command -v node)"

echo "== The page in headless chromium (screenshots in $WEB_BUILD_DIR/web/screenshots)"
WEB_BUILD_DIR="$WEB_BUILD_DIR" ORVANTA_CLI="$BUILD_DIR/bin/orvanta-cli" \
  "$ROOT/scripts/web-page-test.sh" "$WEB_BUILD_DIR/web/site"

echo "All WebAssembly checks passed."
