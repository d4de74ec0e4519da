#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what the tests need and builds everything twice (plain, and with
# AddressSanitizer and UndefinedBehaviorSanitizer), then runs every test of both
# builds, builds and checks the Debian package, runs the Windows build of the
# core's tests under wine and the WebAssembly build's under node. The plain
# build's tests run last.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WEB_PACKAGES[@]}"

configure_and_build "$BUILD_DIR-sanitize" -DORVANTA_SANITIZE=ON
(cd "$BUILD_DIR-sanitize" && ctest --output-on-failure --timeout 600)

configure_and_build "$BUILD_DIR"

# The Debian package of that build, unpacked, validated and run.
"$ROOT/scripts/package-test.sh"

# The standard-library part built for Windows, its tests run under wine.
"$ROOT/scripts/windows-test.sh"

# The standard-library part and the browser edition built to WebAssembly:
# the core's tests under node, orvanta-cli's parity with the native one.
"$ROOT/scripts/web-test.sh"

# Last, so that the run ends with the summary of every test of the plain build.
cd "$BUILD_DIR"
exec ctest --output-on-failure --timeout 600
