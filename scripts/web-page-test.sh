#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The browser edition's page tests: installs the test driver (puppeteer-core,
# exactly the versions web/tests/package-lock.json pins, never a browser) in
# the build tree and runs every page test in headless Debian chromium on the
# built site.
#
#   scripts/web-page-test.sh [SITE_FOLDER] [TEST_FILE...]
#   scripts/web-page-test.sh --figures [SITE_FOLDER]
#
# --figures measures the page instead (web/tests/bench/page-figures.js: the
# worker's search against the native build/bin/orvanta-cli, the first
# paint, the size of the first load) and prints the figures.
#
# SITE_FOLDER defaults to build-web/web/site (what scripts/web.sh builds;
# WEB_BUILD_DIR names another build tree). The driver goes to
# build-web/web/test-driver, the screenshots of every view beside the site,
# in SITE_FOLDER/../screenshots.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TESTS="$ROOT/web/tests"
BUILD="${WEB_BUILD_DIR:-$ROOT/build-web}"
FIGURES=""
if [ "${1:-}" = "--figures" ]; then
  FIGURES=1
  shift
fi
SITE="$(realpath -m "${1:-$BUILD/web/site}")"
shift || true
DRIVER="$BUILD/web/test-driver"

# npm ci reinstalls from scratch every time, so it runs only when the lock
# file changed since the last install. --prefer-offline takes what npm's
# cache holds without asking the registry, so a machine that installed once
# runs the tests without a network; --ignore-scripts runs no package's
# install step (nothing may fetch a browser).
if ! cmp -s "$TESTS/package-lock.json" "$DRIVER/installed-lock.json"; then
  echo "Installing the page tests' driver (npm ci from web/tests/package-lock.json)"
  rm -f "$DRIVER/installed-lock.json"
  mkdir -p "$DRIVER"
  cp "$TESTS/package.json" "$TESTS/package-lock.json" "$DRIVER/"
  (cd "$DRIVER" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefer-offline --ignore-scripts \
    --no-audit --no-fund --loglevel=error)
  cp "$TESTS/package-lock.json" "$DRIVER/installed-lock.json"
fi

export ORVANTA_WEB_DRIVER="$DRIVER"
if [ -n "$FIGURES" ]; then
  exec node "$TESTS/bench/page-figures.js" "$SITE" "${ORVANTA_CLI:-${BUILD_DIR:-$ROOT/build}/bin/orvanta-cli}"
fi
exec node "$TESTS/run-tests.js" "$SITE" "$@"
