#!/usr/bin/env bash
# Puts the static folder together from the page's files and the core's build
# (build/web), for the browser tests when tools/web is not at hand; prints its path.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
site="$root/build/web-site"
rm -rf "$site"
mkdir -p "$site"
cp -r "$root/web/page/." "$site/"
cp "$root/build/web/rastrel-core.js" "$root/build/web/rastrel-core.wasm" "$site/"
echo "$site"
