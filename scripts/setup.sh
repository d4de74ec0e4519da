#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The package lists (Debian/Ubuntu), installing what is missing, and building.
# Sourced by run.sh, test.sh and screenshot.sh; sourcing only defines.
# BUILD_DIR names the build tree.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

# What building and running the program needs.
# qt6-l10n-tools and qt6-tools-dev: lupdate, lrelease and their CMake
# package for the translations; qt6-translations-l10n: Qt's own catalogues;
# nlohmann-json3-dev: the lesson file's JSON (header only, so the browser
# edition's build takes it from here too).
RUN_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libgif-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n nlohmann-json3-dev)
# What the tests, the benchmarks and the reliability checks need on top:
# also the Windows cross build of the core run under wine, and the Debian
# package's build and checks.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick x11-utils openbox python3 clang libclang-rt-dev valgrind
  g++-mingw-w64-x86-64-posix wine64 googletest dpkg-dev file desktop-file-utils appstream
  python3-numpy python3-scipy poppler-utils
  python3-pyatspi at-spi2-core dbus-x11)

# What the browser edition (web/) needs: Debian's emscripten for the core in
# WebAssembly, node to run it and its tests, npm for the page tests' driver
# and chromium for the page tests. A Node.js from elsewhere (NodeSource's,
# say) brings its own npm and conflicts with Debian's npm package, which is
# asked for only where no npm is on PATH.
WEB_PACKAGES=(emscripten chromium nodejs)
command -v npm >/dev/null || WEB_PACKAGES+=(npm)

install_missing() { # package...
  command -v dpkg-query >/dev/null || return 0
  # One query for all: a launch with everything in place stays fast.
  local installed missing=() p
  # dpkg-query fails when it has never heard of one of them: that one is missing.
  installed=$'\n'"$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null |
    sed -n 's/^installed //p' || true)"$'\n'
  for p in "$@"; do
    [[ $installed == *$'\n'"$p"$'\n'* ]] || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

build_program() { # build-dir
  # Configures only a missing tree (cmake --build regenerates a stale one), builds
  # only the program, and shows one line; the full output goes to a log.
  local dir="$1"
  local log="$dir/run-build.log"
  mkdir -p "$dir"
  : >"$log"
  local what="Building Orvanta"
  if [ ! -f "$dir/CMakeCache.txt" ] || [ ! -f "$dir/build.ninja" ]; then
    what="Configuring and building Orvanta (the first time takes a minute or more)"
    progress "$what"
    if ! cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DORVANTA_TESTS=OFF >>"$log" 2>&1; then
      build_failed "$log"
      return 1
    fi
  fi
  progress "$what"
  local line status=0
  cmake --build "$dir" --target orvanta 2>&1 | while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    if [[ $line =~ ^\[[0-9]+/[0-9]+\] ]]; then progress "$what ${BASH_REMATCH[0]}"; fi
  done || status=$?
  if ((status)); then
    build_failed "$log"
    return 1
  fi
  if [ -t 1 ]; then printf '\r\033[K%s: done\n' "$what"; else echo ": done"; fi
}

progress() { # text: rewritten in place on a terminal, printed once otherwise
  if [ -t 1 ]; then
    printf '\r\033[K%s' "$1"
  elif [ -z "${PROGRESS_SHOWN:-}" ]; then
    printf '%s' "$1"
    PROGRESS_SHOWN=1
  fi
}

build_failed() { # log
  echo
  tail -n 25 "$1" >&2
  echo "The build failed; the full log is in $1" >&2
}

configure_and_build() { # build-dir, extra cmake args...: everything, tests included
  local dir="$1"
  shift
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_TESTS=ON "$@"
  cmake --build "$dir" --parallel
}

configure_web() { # build-dir, extra cmake args...: the WebAssembly build (emscripten)
  local dir="$1"
  shift
  emcmake cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANTA_GUI=OFF \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" "$@"
}
