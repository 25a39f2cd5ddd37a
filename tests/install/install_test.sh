#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks what a player's system gets: the files in
# their standard places, the installed game finding its assets under ../share/tapquest and
# playing a script headless, the desktop entry and the metainfo valid where the validators are
# installed, and the .deb CPack builds, with its contents and its dependencies.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$work/usr" >/dev/null
for file in bin/tapquest share/tapquest/assets/atlas.json share/tapquest/assets/icon.png \
    share/applications/org.tapquest.TapQuest.desktop \
    share/metainfo/org.tapquest.TapQuest.metainfo.xml share/man/man6/tapquest.6 \
    share/icons/hicolor/scalable/apps/tapquest.svg share/icons/hicolor/48x48/apps/tapquest.png \
    share/icons/hicolor/256x256/apps/tapquest.png share/doc/tapquest/AUTHORS.md; do
    [[ -f "$work/usr/$file" ]] || fail "not installed: $file"
done

# The installed game, away from the build tree, plays a script headless.
out=$(cd / && printf 'frames 3\ndump\nquit\n' |
    "$work/usr/bin/tapquest" --headless --data-dir "$work/data" --seed 1 --script - 2>"$work/err")
grep -q '^{"frame":3,' <<<"$out" || fail "the installed game did not play: $(cat "$work/err")"

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$work/usr/share/applications/org.tapquest.TapQuest.desktop" ||
        fail "desktop entry"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$work/usr/share/metainfo/org.tapquest.TapQuest.metainfo.xml" \
        >/dev/null || fail "metainfo"
fi

(cd "$work" && cpack --config "$(realpath "$build")/CPackConfig.cmake" -B "$work/package" \
    >"$work/cpack.log" 2>&1) || fail "cpack: $(tail -n 20 "$work/cpack.log")"
deb=$(ls "$work"/package/*.deb)
info=$(dpkg-deb --info "$deb")
for field in "Package: tapquest" "Section: games" "Depends:.*libsdl2-2.0-0" \
    "Depends:.*libsdl2-ttf-2.0-0" "Depends:.*libsqlite3-0" "Depends:.*fonts-dejavu-core"; do
    grep -Eq "$field" <<<"$info" || fail "package info lacks '$field': $info"
done
contents=$(dpkg-deb --contents "$deb")
for path in ./usr/bin/tapquest ./usr/share/tapquest/assets/atlas.pixels \
    ./usr/share/applications/org.tapquest.TapQuest.desktop ./usr/share/man/man6/tapquest.6; do
    grep -q " $path\$" <<<"$contents" || fail "package lacks $path"
done
echo "installed, played and packaged: $(basename "$deb")"
