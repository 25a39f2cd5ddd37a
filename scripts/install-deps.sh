#!/usr/bin/env bash
# Installs the Debian packages the game needs: `play` what building and playing need, `all`
# (the default) also what the tests, the benchmarks and the fuzzers need, `web` what the browser
# build needs besides playing's (its host tools draw the art and the sounds). Does nothing when
# all are present.
set -euo pipefail

packages=(
    cmake ninja-build g++ make pkg-config
    libsqlite3-dev nlohmann-json3-dev
    libcairo2-dev librsvg2-dev
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev liblz4-dev libfontconfig-dev
    fonts-dejavu-core
)
case "${1:-all}" in
play) ;;
web)
    # emscripten compiles; the libraries come from Debian's source packages, unpacked by
    # dpkg-source and checked against the archive's keyring; SQLite's tree needs tclsh to
    # make its single-file source.
    packages+=(emscripten dpkg-dev debian-archive-keyring tcl)
    # The art ships as lossy WebP (cwebp), the music as Ogg Vorbis (oggenc) and the fonts cut
    # down to the game's scripts (pyftsubset).
    packages+=(webp vorbis-tools fonttools)
    # The web tests and benchmarks drive the build in a headless browser.
    packages+=(chromium-headless-shell)
    ;;
all)
    packages+=(
        clang-format
        clang libclang-rt-dev # clang and its libFuzzer runtime build the fuzzers
        libgtest-dev libgmock-dev libbenchmark-dev
        xvfb xauth xdotool imagemagick sqlite3
        dpkg-dev desktop-file-utils appstream # the package's checks
    )
    ;;
*)
    echo "usage: $0 [play|all]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
