#!/usr/bin/env bash
# Installs what the tests need and builds everything twice (plain, and with
# AddressSanitizer and UndefinedBehaviorSanitizer), then runs every test of both builds.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

configure_and_build "$BUILD_DIR-sanitize" -DORVANTA_SANITIZE=ON
# Leaks that are Qt's own, not the program's, are listed in the file.
export LSAN_OPTIONS="suppressions=$ROOT/tests/sanitize/lsan.supp:print_suppressions=0"
(cd "$BUILD_DIR-sanitize" && ctest --output-on-failure --timeout 600)

configure_and_build "$BUILD_DIR"
cd "$BUILD_DIR"
exec ctest --output-on-failure --timeout 600
