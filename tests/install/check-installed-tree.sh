#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks what a lab machine gets:
# both programs, which answer --version and --help without a display, a valid
# menu entry that opens scenario files, their file type, the AppStream
# metadata, the icon in every size the menu looks for, the changelog and
# copyright, and for each program a manual page that renders without warnings
# and documents every option it accepts.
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
grep -qx 'Exec=rastrel %f' "$desktop" || fail "menu entry does not start bin/rastrel on the file opened"
grep -qx 'Icon=rastrel' "$desktop" || fail "menu entry does not name the icon"
grep -qx 'MimeType=application/x-rastrel-scenario;' "$desktop" || fail "menu entry does not open scenario files"
mime=$prefix/share/mime/packages/rastrel.xml
grep -q '<mime-type type="application/x-rastrel-scenario">' "$mime" || fail "no scenario file type in $mime"
grep -q '<glob pattern="\*\.rastrel\.json"/>' "$mime" || fail "the scenario file type has no glob *.rastrel.json"
metainfo=$prefix/share/metainfo/org.example.rastrel.Rastrel.metainfo.xml
grep -q '<launchable type="desktop-id">rastrel.desktop</launchable>' "$metainfo" ||
  fail "no AppStream metadata launching the menu entry"
doc=$prefix/share/doc/rastrel
zcat "$doc/changelog.Debian.gz" | head -n1 | grep -q '^rastrel (' || fail "no Debian changelog"
grep -q '^License: Expat$' "$doc/copyright" || fail "the copyright file states no licence"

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

# The programs answer --version and --help in a terminal without a display.
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
for program in rastrel rastrel-trace; do
  version=$(no_display "$prefix/bin/$program" --version) || fail "$program --version failed without a display"
  [[ "$version" =~ ^$program\ [0-9]+\.[0-9]+\.[0-9]+(~git[0-9]{8}\.[0-9]{6}\.[0-9]+\.[0-9a-f]{7,})?$ ]] ||
    fail "$program --version printed '$version'"
  help=$(no_display "$prefix/bin/$program" --help) || fail "$program --help failed without a display"

  page=$prefix/share/man/man1/$program.1.gz
  [ -f "$page" ] || fail "no manual page for $program"
  rendered=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$prefix/man.err")
  [ ! -s "$prefix/man.err" ] || fail "manual page of $program warns: $(cat "$prefix/man.err")"
  for option in $(grep -oE -- '--[a-z][a-z0-9-]*' <<<"$help" | sort -u); do
    [ "$option" = --help-all ] && continue  # Qt's own, for its options
    # Each option has its own entry: a tag at the start of an indented line.
    grep -qE -- "^ {7}(-[a-z], )?$option([= ]|$)" <<<"$rendered" ||
      fail "manual page of $program does not document $option"
  done
done

echo "installed tree: complete"
