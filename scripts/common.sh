# Shared by scripts/run, scripts/test and scripts/screenshot: installs what the build needs and
# builds the project into a build directory.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# qt6-l10n-tools and qt6-tools-dev build the catalogues (lupdate, lrelease, Qt6LinguistTools);
# qt6-translations-l10n holds Qt's own catalogues, which the tool loads beside its own.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libgl-dev
                qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
# The Japanese pictures need a CJK font.
DISPLAY_PACKAGES=(xvfb xauth fonts-noto-cjk)
# The Orca session of scripts/test: the screen reader, its AT-SPI bindings, a window manager, keys,
# the speech server.
ORCA_PACKAGES=(orca python3-pyatspi xdotool openbox xvfb dbus-x11 at-spi2-core speech-dispatcher)
# clang 14 is Debian 12's; its runtime package holds libFuzzer.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# The end-to-end tests reach the decoder emulator through ser2net as well (RFC 2217 on loopback, plain
# and over TLS with certificates openssl makes); the receive benchmark (bench/) needs Google Benchmark.
TEST_PACKAGES=(ser2net openssl libbenchmark-dev)
# The Windows build (scripts/build-qt-windows, scripts/package-windows): MinGW-w64, NSIS and Wine.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev nsis wine wine64 dpkg-dev)

# Installs the Debian packages given that are missing (apt-get as root), or says how to.
ensure_packages() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing ${missing[*]} with apt-get..."
        apt-get -o DPkg::Lock::Timeout=600 update -qq
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
    elif command -v sudo >/dev/null 2>&1 && [ -n "${TOLVANE_USE_SUDO:-}" ]; then
        sudo apt-get update -qq && sudo apt-get install -y "${missing[@]}"
    else
        echo "These Debian packages are missing: ${missing[*]}" >&2
        echo "Install them with:  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
        echo "(or run this script again as root, or with TOLVANE_USE_SUDO=1)" >&2
        exit 1
    fi
}

# configure DIR [cmake options...]: configures DIR, quietly; on failure shows CMake's output. Run every
# time, so packages installed since (Google Benchmark for scripts/test) are found.
configure() {
    local dir="$ROOT/$1"
    shift
    local generator=()
    command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
    mkdir -p "$dir"
    if ! cmake -S "$ROOT" -B "$dir" "${generator[@]}" "$@" >"$dir/configure.log" 2>&1; then
        cat "$dir/configure.log" >&2
        return 1
    fi
}

# build_into DIR [cmake options...]: configures, then builds everything incrementally.
build_into() {
    configure "$@"
    cmake --build "$ROOT/$1" --parallel "$(nproc)"
}
