#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the browser edition (the core in WebAssembly and the page) and
# serves it on this computer only, at the address it prints; Ctrl+C stops
# the server. The folder served, build-web/web/site, is the whole page: copy
# it to any static web host to publish it.
#
#   scripts/web.sh [PORT]      (default 8080, or the next free port)
#
# WEB_BUILD_DIR names another build tree (default: BUILD_DIR-web).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing cmake ninja-build python3 emscripten nodejs

WEB_BUILD_DIR="${WEB_BUILD_DIR:-$BUILD_DIR-web}"
SITE="$WEB_BUILD_DIR/web/site"

# A tree web-test.sh configured (with the tests) is used as it is.
if [ ! -f "$WEB_BUILD_DIR/CMakeCache.txt" ]; then
  mkdir -p "$WEB_BUILD_DIR"
  configure_web "$WEB_BUILD_DIR" -DORVANTA_TESTS=OFF >"$WEB_BUILD_DIR/configure.log" 2>&1 || {
    tail -n 25 "$WEB_BUILD_DIR/configure.log" >&2
    echo "Configuring the WebAssembly build failed; the log is $WEB_BUILD_DIR/configure.log" >&2
    exit 1
  }
fi
cmake --build "$WEB_BUILD_DIR" --parallel --target orvanta_web

# The first free port from the one asked for, on the loopback address only.
PORT="$(python3 - "${1:-8080}" <<'EOF'
import socket, sys
port = int(sys.argv[1])
while True:
    with socket.socket() as s:
        try:
            s.bind(("127.0.0.1", port))
            break
        except OSError:
            port += 1
print(port)
EOF
)"
echo
echo "Orvanta in the browser: http://127.0.0.1:$PORT/"
echo "(serving $SITE; Ctrl+C stops it)"
exec python3 -m http.server --bind 127.0.0.1 --directory "$SITE" "$PORT"
