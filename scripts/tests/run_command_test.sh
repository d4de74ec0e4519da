#!/usr/bin/env bash
# The run command installs and configures only what the program needs, installs
# what is missing, and a launch on a built tree neither configures again nor
# prints more than one line.
# A cmake on PATH records each call, hides GoogleTest and Google Benchmark from
# the configure step, and skips the build itself (so the test stays cheap).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

source "$root/scripts/setup.sh"
for p in "${RUN_PACKAGES[@]}"; do
  [[ $p =~ gtest|gmock|benchmark|xvfb|xauth|xdotool|imagemagick|x11-utils|valgrind|clang|python ]] &&
    fail "the run command installs the test package $p"
done
for p in "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"; do
  [[ $p =~ -[0-9]+(\.[0-9]+)*(-dev)?$ ]] && fail "$p ties the package list to one release"
done

# Only what is missing is installed, also a package dpkg has never heard of
# (in a shell of its own, where errexit holds as in the scripts).
bash -c 'source "$1"; log="$2"; sudo() { "$@"; }; apt-get() { echo "$*" >>"$log"; }
  install_missing cmake orvanta-no-such-package' _ "$root/scripts/setup.sh" "$work/apt" >/dev/null ||
  fail "install_missing stopped"
[ "$(tail -n 1 "$work/apt")" = "install -y -qq orvanta-no-such-package" ] ||
  fail "install_missing asked for: $(cat "$work/apt" 2>/dev/null)"

mkdir "$work/bin"
real_cmake="$(command -v cmake)"
cat >"$work/bin/cmake" <<SHIM
#!/usr/bin/env bash
echo "\$1" >>"$work/calls"
[ "\$1" = --build ] && exit 0
exec "$real_cmake" "\$@" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
SHIM
chmod +x "$work/bin/cmake"

launch() { # the run command on the test's own build tree, up to the program's start
  PATH="$work/bin:$PATH" BUILD_DIR="$work/build" ORVANTA_RUN_NO_EXEC=1 \
    "$root/scripts/run.sh" >"$work/out" 2>&1 || fail "run.sh failed: $(cat "$work/out" "$work/build/run-build.log")"
  [ "$(wc -l <"$work/out")" -eq 1 ] || fail "run.sh printed more than one line: $(cat "$work/out")"
}

launch
[ "$(cat "$work/calls")" = $'-S\n--build' ] || fail "a fresh tree is not configured once then built: $(cat "$work/calls")"
grep -q '^Qt6Test_DIR' "$work/build/CMakeCache.txt" && fail "the run build looks for Qt Test"

: >"$work/calls"
launch
[ "$(cat "$work/calls")" = --build ] || fail "a configured tree is configured again: $(cat "$work/calls")"
echo "PASS"
