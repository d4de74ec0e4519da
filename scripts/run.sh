#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what the program needs, builds it when needed, and starts it.
# ORVANTA_RUN_NO_EXEC=1 stops before the start (for timing and tests).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing "${RUN_PACKAGES[@]}"
build_program "$BUILD_DIR"
[ -n "${ORVANTA_RUN_NO_EXEC:-}" ] && exit 0
exec "$BUILD_DIR/bin/orvanta" "$@"
