#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from the plain build tree (BUILD_DIR, already
# built), unpacks it into a scratch root and checks what it installs: the
# desktop entry and metainfo validate, every file lies under /usr, the
# dependencies were computed, and the installed programs run, orvanta-cli
# without Qt.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

cd "$BUILD_DIR"
rm -f orvanta_*.deb
cpack -G DEB >/dev/null
deb="$(ls orvanta_*_*.deb)"
echo "== $deb"
root="$BUILD_DIR/package-root"
rm -rf "$root"
dpkg -x "$deb" "$root"

fail() { echo "package test: $*" >&2; exit 1; }
outside="$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./usr/' | grep -v '^\./$' || true)"
[ -z "$outside" ] || fail "files outside /usr: $outside"
depends="$(dpkg-deb -f "$deb" Depends)"
grep -q libqt6widgets6 <<<"$depends" || fail "dependencies not computed: $depends"

desktop="$(ls "$root"/usr/share/applications/*.desktop)"
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
icon="$(sed -n 's/^Icon=//p' "$desktop")"
for size in 16 24 32 48 64 128 256; do
  file "$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png" | grep -q "$size x $size" ||
    fail "no ${size}x${size} icon named $icon"
done

# The menu entry's command, its file field left empty, finds the program.
command="$(sed -n 's/^Exec=//p' "$desktop" | sed 's/ *%[fFuU]//')"
version="$(PATH="$root/usr/bin:$PATH" QT_QPA_PLATFORM=offscreen $command --version 2>/dev/null)"
[ "$version" = "Orvanta $(sed -n 's/^Version: //p' <(dpkg-deb -f "$deb"))" ] ||
  fail "'$command --version' said: $version"

[ -f "$root/usr/share/orvanta/examples/examples.index" ] || fail "no example mazes installed"

maze="$root/small.txt"
printf '3,2,\r\n0,1,0,\r\n0,0,0,\r\n' >"$maze"
solved="$("$root/usr/bin/orvanta-cli" solve "$maze" --from 0,0 --to 2,0)"
[ "$solved" = "$(printf 'The path length to the destination = 4\n0,0\n0,1\n1,1\n2,1\n2,0')" ] ||
  fail "orvanta-cli solve said: $solved"
"$root/usr/bin/orvanta-cli" check "$maze" >/dev/null
# orvanta-cli loads no Qt; its animate runs the program installed for it,
# which draws with Qt.
qt="$(ldd "$root/usr/bin/orvanta-cli" | grep -i qt || true)"
[ -z "$qt" ] || fail "orvanta-cli loads Qt: $qt"
[ -x "$root/usr/libexec/orvanta/orvanta-cli-animate" ] || fail "no orvanta-cli-animate installed"
"$root/usr/bin/orvanta-cli" animate "$maze" --from 0,0 --to 2,0 "$root/search.gif" ||
  fail "orvanta-cli animate failed"
[ "$(head -c 6 "$root/search.gif")" = GIF89a ] || fail "orvanta-cli animate wrote no GIF"
echo "Package $deb installs, validates and runs."
