#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
configure_and_build "$BUILD_DIR"
exec "$BUILD_DIR/ui/orvanta" "$@"
