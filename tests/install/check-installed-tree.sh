#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks what a lab machine gets:
# both programs, a valid menu entry, the icon in every size the menu looks
# for, and a manual page that renders without warnings and documents every
# option the trace tool accepts.
#
#   check-installed-tree.sh <build-dir>
set -euo pipefail

build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "installed tree: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for program in rastrel rastrel-trace; do
  [ -x "$prefix/bin/$program" ] || fail "no program bin/$program"
done

desktop=$prefix/share/applications/rastrel.desktop
[ -f "$desktop" ] || fail "no menu entry $desktop"
# desktop-file-validate exits 0 on hints too: any output counts as a finding.
findings=$(desktop-file-validate "$desktop" 2>&1) || fail "menu entry invalid: $findings"
[ -z "$findings" ] || fail "menu entry: $findings"
grep -qx 'Exec=rastrel' "$desktop" || fail "menu entry does not start bin/rastrel"
grep -qx 'Icon=rastrel' "$desktop" || fail "menu entry does not name the icon"

icons=$prefix/share/icons/hicolor
[ -s "$icons/scalable/apps/rastrel.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
  png=$icons/${size}x${size}/apps/rastrel.png
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  # A PNG keeps its width and height as big-endian 32-bit numbers at byte 16.
  read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
  width=$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3))
  height=$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is ${width}x${height}"
done

page=$prefix/share/man/man1/rastrel-trace.1.gz
[ -f "$page" ] || fail "no manual page"
rendered=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$prefix/man.err")
[ ! -s "$prefix/man.err" ] || fail "manual page warnings: $(cat "$prefix/man.err")"
help=$("$prefix/bin/rastrel-trace" --help) || fail "installed rastrel-trace --help failed"
for option in $(grep -oE -- '--[a-z][a-z0-9-]*' <<<"$help" | sort -u); do
  [ "$option" = --help-all ] && continue  # Qt's own, for its options
  # Each option has its own entry: a tag at the start of an indented line.
  grep -qE -- "^ {7}(-[a-z], )?$option([= ]|$)" <<<"$rendered" || fail "manual page does not document $option"
done

echo "installed tree: complete"
