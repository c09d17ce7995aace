# Installs the Debian packages the project needs, only those that are missing.
# Sourced by tools/run and tools/test.

# To build and test.
RASTREL_BUILD_PACKAGES=(
  g++ make cmake python3
  qt6-base-dev qt6-svg-dev libgl-dev  # Qt SVG writes the view as SVG
  qt6-base-private-dev  # the accessibility tests turn Qt's accessibility on, as Qt's own tests do
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev  # scenario files and the gallery
  fonts-dejavu-core
  locales  # the definitions the locale test builds a decimal-comma locale from
  librsvg2-bin  # renders the icon's bitmap sizes
  desktop-file-utils man-db  # the installed-tree test checks the menu entry and the manual page
  libfast-float-dev libfmt-dev  # the portable number reading and writing, tested against the C++ library's
)
# To build and run the fuzz targets (tools/fuzz): clang and its runtime
# libraries, libFuzzer among them.
RASTREL_FUZZ_PACKAGES=(clang libclang-rt-dev)
# To run the program on a virtual screen when there is no display.
RASTREL_SCREEN_PACKAGES=(xvfb xauth openbox x11-utils xdotool imagemagick python3-xlib
  at-spi2-core python3-pyatspi dbus-x11)  # the accessibility bus, read as a screen reader reads it
# To build the browser edition (tools/web): emscripten compiles the core to
# WebAssembly, with the header-only libraries for the number texts (its C++
# library has no floating-point charconv); node runs its tests and benchmark.
RASTREL_WEB_PACKAGES=(emscripten nodejs npm libfast-float-dev libfmt-dev nlohmann-json3-dev)
# To build the Debian package: CPack finds the programs' library packages with
# dpkg-shlibdeps and tells programs from other files with file.
RASTREL_PACKAGE_PACKAGES=(dpkg-dev file)
# To run the browser tests (web/tests/run): Debian's chromium, driven headless by
# playwright-core (npm, pinned in web/package-lock.json) under node's test runner.
RASTREL_BROWSER_PACKAGES=(chromium nodejs npm fonts-dejavu-core)
# To check the package as a lab machine gets it (tools/package-check): Debian's
# package checker, the AppStream validator, the file type database, the menu
# database that maps file types to programs, and xdg-mime, which asks it.
RASTREL_PACKAGE_CHECK_PACKAGES=(lintian appstream shared-mime-info desktop-file-utils xdg-utils)

# rastrel_apt_get <apt-get arguments>...: apt-get as root, without questions,
# waiting up to ten minutes for another apt or dpkg (unattended upgrades, a
# software centre) to let go of the package database instead of failing at once.
rastrel_apt_get() {
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout=600 "$@"
}

# rastrel_apt_update: apt-get update, which takes the package lists' own lock;
# apt has no waiting option for that one, so this tries again every 5 seconds
# while another apt holds it, for up to ten minutes.
rastrel_apt_update() {
  local out waited=0
  until out=$(rastrel_apt_get update -qq 2>&1); do
    if ! grep -q 'Could not get lock' <<<"$out" || [ "$waited" -ge 600 ]; then
      echo "$out" >&2
      return 1
    fi
    [ "$waited" -eq 0 ] && echo "Waiting for another apt to release the package lists: $(grep -m1 'held by' <<<"$out")"
    sleep 5
    waited=$((waited + 5))
  done
  [ -z "$out" ] || echo "$out"
}

# rastrel_install_missing <package>...
rastrel_install_missing() {
  local missing=() pkg
  for pkg in "$@"; do
    # A node built with its own npm (another archive's nodejs) conflicts
    # with Debian's npm package; its npm is as good.
    if [ "$pkg" = npm ] && command -v npm >/dev/null; then continue; fi
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  echo "(while another apt or dpkg runs, this waits for it, up to 10 minutes)"
  rastrel_apt_update
  rastrel_apt_get install -y -qq "${missing[@]}"
}

# At most 8 jobs: the build machines are shared.
rastrel_jobs() {
  local n
  n=$(nproc 2>/dev/null || echo 2)
  echo $((n > 8 ? 8 : n))
}
