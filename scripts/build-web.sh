#!/usr/bin/env bash
# scripts/build-web.sh [DIR] [--prefix-only]: builds the game as a web page
# into DIR/page (default build-web/page) with Debian's emscripten;
# --prefix-only stops once the libraries are built.
#
# Emscripten's own ports download their sources at build time, which cannot
# work here, so SDL2, SDL2_image (with WebP), SDL2_ttf, SDL2_mixer (with Ogg
# Vorbis), FreeType, libwebp, libogg, libvorbis and SQLite are built from
# Debian's source packages (fetched once into DIR/src, built once into
# DIR/prefix). The art pack comes from a native build (build/); the page
# gets it as WebP pictures and Ogg Vorbis sounds, converted with Debian's
# cwebp and oggenc, with its fonts cut to the letters the game shows
# (fonttools' pyftsubset), split into packs the page fetches screen by
# screen.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
dir_arg=build-web
prefix_only=0
for a in "$@"; do
  case $a in
    --prefix-only) prefix_only=1 ;;
    *) dir_arg=$a ;;
  esac
done
out=$(realpath -m "$dir_arg")
src=$out/src
prefix=$out/prefix
jobs=${STYLEDUEL_JOBS:-$(nproc)}  # a shared machine sets fewer

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

need=()
for p in emscripten tcl dpkg-dev nodejs webp vorbis-tools fonttools python3; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  echo "installing: ${need[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

# Debian's source packages: a deb-src list made from the machine's own lists.
fetch_sources() {
  mkdir -p "$src"
  if ! apt-get source --print-uris libsdl2 >/dev/null 2>&1; then
    local list=/etc/apt/sources.list.d/styleduel-deb-src.sources
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | "${as_root[@]}" tee "$list" >/dev/null
    else
      grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
        "${as_root[@]}" tee /etc/apt/sources.list.d/styleduel-deb-src.list >/dev/null
    fi
    "${as_root[@]}" apt-get update -qq
  fi
  (cd "$src" && for pkg in libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype sqlite3 libwebp libogg libvorbis; do
     ls -d "$pkg"-[0-9]*/ >/dev/null 2>&1 || ls -d "${pkg%2}"-[0-9]*/ >/dev/null 2>&1 || apt-get source -qq "$pkg" >/dev/null
   done)
}

srcdir() { ls -d "$src/$1"-[0-9]*/ | head -n 1; }

# Builds one CMake project from DIR with emscripten into the prefix, once.
cmake_dep() {
  local name=$1 dir=$2; shift 2
  [ -f "$out/$name.stamp" ] && return 0
  echo "building $name for the web"
  emcmake cmake -S "$dir" -B "$out/deps/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$out/deps/$name.log" 2>&1 || { tail -n 30 "$out/deps/$name.log"; exit 1; }
  cmake --build "$out/deps/$name" --parallel "$jobs" >>"$out/deps/$name.log" 2>&1 || { tail -n 30 "$out/deps/$name.log"; exit 1; }
  cmake --install "$out/deps/$name" >>"$out/deps/$name.log" 2>&1
  touch "$out/$name.stamp"
}

build_sqlite() {
  [ -f "$out/sqlite.stamp" ] && return 0
  echo "building sqlite for the web"
  local dir b=$out/deps/sqlite
  dir=$(srcdir sqlite3)
  mkdir -p "$b" "$prefix/include" "$prefix/lib"
  # The single-file amalgamation is generated from the source tree (needs tclsh).
  if [ ! -f "$b/sqlite3.c" ]; then
    (cd "$b" && "$dir/configure" >/dev/null 2>&1 && make sqlite3.c >/dev/null 2>&1)
  fi
  emcc -O2 -c "$b/sqlite3.c" -o "$b/sqlite3.o" -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 \
    -DSQLITE_DEFAULT_MEMSTATUS=0
  emar rcs "$prefix/lib/libsqlite3.a" "$b/sqlite3.o"
  cp "$b/sqlite3.h" "$prefix/include/"
  touch "$out/sqlite.stamp"
}

mkdir -p "$out/deps"
fetch_sources
export NODE_PATH=/usr/share/nodejs:/usr/lib/nodejs  # emscripten's tools need acorn from here

cmake_dep sdl2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
cmake_dep freetype "$(srcdir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_dep sdl2_ttf "$(srcdir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
cmake_dep libwebp "$(srcdir libwebp)" -DWEBP_ENABLE_SIMD=OFF -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF \
  -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF -DWEBP_BUILD_VWEBP=OFF \
  -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_EXTRAS=OFF -DWEBP_USE_THREAD=OFF
# libogg's type-size probes cannot run a wasm test program: its sizes are given.
sizes=()
for t in INT16:2 UINT16:2 INT32:4 UINT32:4 INT64:8 SHORT:2 INT:4 LONG:4 LONG_LONG:8; do
  sizes+=("-DHAVE_${t%%:*}_SIZE=TRUE" "-D${t%%:*}_SIZE=${t##*:}")
done
cmake_dep libogg "$(srcdir libogg)" -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF "${sizes[@]}"
cmake_dep libvorbis "$(srcdir libvorbis)" -DBUILD_TESTING=OFF
cmake_dep sdl2_image "$(srcdir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=ON \
  -DSDL2IMAGE_WEBP_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_DEPS_SHARED=OFF
cmake_dep sdl2_mixer "$(srcdir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_WAVE=ON -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_DEPS_SHARED=OFF
build_sqlite
echo "web dependencies ready in $prefix"
[ "$prefix_only" = 1 ] && exit 0

# The game: the art pack comes from the native build (generated there once).
native=$root/build
if [ ! -f "$native/art.stamp" ]; then
  cmake -S . -B "$native" -G Ninja >/dev/null
  cmake --build "$native" --target artpack --parallel "$jobs"
fi
echo "building the game page"
emcmake cmake -S web -B "$out/game" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTYLEDUEL_WEB_PREFIX="$prefix" >/dev/null
cmake --build "$out/game" --parallel "$jobs"
# The page: art as WebP and sounds as Ogg Vorbis (converted once into
# DIR/converted), packed screen by screen, with the worker and manifest.
fonts=/usr/share/fonts/truetype/dejavu
rm -rf "$out/page"
mkdir -p "$out/page"
python3 web/make_page_files.py --assets assets --art "$native/art" --font "$fonts/DejaVuSans.ttf" \
  --font "$fonts/DejaVuSans-Bold.ttf" --cache "$out/converted" --out "$out/page" --jobs "$jobs" \
  --code "$out/game" --web web
echo "web page ready: $out/page/styleduel.html ($(du -sh "$out/page" | cut -f1))"
