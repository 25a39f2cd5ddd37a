#!/usr/bin/env bash
# Builds the C libraries the game links, for the browser, from Debian's source packages:
# SDL2, SDL2_ttf over FreeType, SDL2_image (its own stb decoder and miniz encoder: PNG without
# libpng or zlib), SDL2_mixer (WAV, and Ogg Vorbis through its bundled stb_vorbis: no codec
# library), SQLite and LZ4. Emscripten's ports download their sources at build time and cannot
# work offline, so none is used.
#
#   scripts/web/build-deps.sh BUILD_ROOT      (BUILD_ROOT is usually build/web-deps)
#
# Prints the folder the libraries are installed in: BUILD_ROOT/prefix-KEY, where KEY stands for
# the versions below, this script and the compiler, so a second run is immediate and a change
# to any of them builds a fresh prefix. The system's apt configuration is left alone: the
# sources list, the package lists and the downloads stay under BUILD_ROOT.
set -euo pipefail

root=$(mkdir -p "$1" && cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
jobs=${JOBS:-$(nproc)}

# Debian bookworm's versions; SDL2 is the desktop build's.
packages=(
    libsdl2=2.26.5+dfsg-1
    libsdl2-ttf=2.20.1+dfsg-2
    libsdl2-image=2.6.3+dfsg-1
    libsdl2-mixer=2.6.2+dfsg-2
    freetype=2.12.1+dfsg-5+deb12u4
    sqlite3=3.40.1-2+deb12u2
    lz4=1.9.4-1
)

# shellcheck source=scripts/web/emscripten-env.sh
source "$here/emscripten-env.sh"

key=$( (cat "$0" && emcc --version | head -1) | sha256sum | cut -c1-12)
prefix=$root/prefix-$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi
log=$root/build-$key.log
echo "Building the browser's libraries into $prefix (log: $log)" >&2
exec 3>&1 1>>"$log" 2>&1

# The sources: apt verifies each file against the signed package index it downloads.
apt_dir=$root/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$root/src"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" \
    "http://deb.debian.org/debian bookworm main" >"$apt_dir/sources.list"
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=-"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
    -o "Debug::NoLocking=1" -o "APT::Sandbox::User=$(id -un)")
missing=()
for p in "${packages[@]}"; do
    name=${p%%=*}
    version=${p#*=}
    [ -f "$root/src/${name}_${version}.dsc" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    apt-get -q "${apt_options[@]}" update
    (cd "$root/src" && apt-get -q "${apt_options[@]}" source --download-only "${missing[@]}")
fi

# A fresh tree of each package, its Debian patches applied.
work=$root/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
declare -A tree
for p in "${packages[@]}"; do
    name=${p%%=*}
    version=${p#*=}
    upstream=${version%-*}
    dpkg-source -q --no-check -x "$root/src/${name}_${version}.dsc" "$work/$name-$upstream"
    tree[$name]=$work/$name-$upstream
done

cflags="-O2"
cmake_common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="$cflags"
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF)

cmake_package() { # NAME [cmake options...]
    local name=$1
    shift
    emcmake cmake -S "${tree[$name]}" -B "$work/build-$name" "${cmake_common[@]}" "$@"
    cmake --build "$work/build-$name" -j "$jobs"
    cmake --install "$work/build-$name"
}

# SDL2 without threads: they need SharedArrayBuffer and cross-origin isolation.
cmake_package libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
    -DSDL_THREADS=OFF

cmake_package freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

cmake_package libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF

image_formats=()
for format in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
    image_formats+=("-DSDL2IMAGE_$format=OFF")
done
cmake_package libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_PNG_SAVE=ON "${image_formats[@]}"

cmake_package libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB \
    -DSDL2MIXER_WAVE=ON

# SQLite's single-file amalgamation is generated from its tree by host tools (tclsh and a few
# small C programs), then compiled for the browser. One thread touches the store there. It is
# compiled for size: the browser compiles each function the first time it runs, and opening
# the save runs a good part of SQLite before the first frame (its open took 46 ms at -O2 and
# 30 ms at -Oz), while the store's own work is a few small statements a second.
sqlite_host=$work/build-sqlite3-host
mkdir -p "$sqlite_host"
(cd "$sqlite_host" && "${tree[sqlite3]}/configure" --quiet && make -j "$jobs" sqlite3.c)
emcc -Oz -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0 \
    -c "$sqlite_host/sqlite3.c" -o "$work/sqlite3.o"
mkdir -p "$prefix/lib" "$prefix/include"
emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
cp "$sqlite_host/sqlite3.h" "$sqlite_host/sqlite3ext.h" "$prefix/include/"

# LZ4: its library is four C files.
lz4_objects=()
for source in lz4 lz4hc lz4frame xxhash; do
    emcc $cflags -c "${tree[lz4]}/lib/$source.c" -o "$work/lz4-$source.o"
    lz4_objects+=("$work/lz4-$source.o")
done
emar rcs "$prefix/lib/liblz4.a" "${lz4_objects[@]}"
cp "${tree[lz4]}"/lib/{lz4.h,lz4hc.h,lz4frame.h} "$prefix/include/"

rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix" >&3
