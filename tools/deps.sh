# Installs the Debian packages the project needs, only those that are missing.
# Sourced by tools/run and tools/test.

# To build and test.
RASTREL_BUILD_PACKAGES=(
  g++ make cmake python3
  qt6-base-dev qt6-svg-dev libgl-dev  # Qt SVG writes the view as SVG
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
RASTREL_SCREEN_PACKAGES=(xvfb xauth openbox x11-utils xdotool imagemagick python3-xlib)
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
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

rastrel_jobs() { nproc 2>/dev/null || echo 2; }
