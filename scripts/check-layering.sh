#!/usr/bin/env bash
# Keeps the layers one way. SDL is seen only by the window backend, and every include between
# source folders follows the table below: a folder may include itself and the folders its row
# names, nothing else. Tests sit above everything (they build scenes from the real templates),
# so only the SDL rule applies to them.
set -euo pipefail
root=${1:-.}
cd "$root"

# folder        may include
table='
platform
platform/sdl    platform
core            platform
economy         platform core
player          platform core economy
battle          platform core economy player
ui              platform core economy player battle
meta            platform core economy player battle ui
services        platform core economy player battle ui meta
game            platform core economy player battle ui meta services
content         platform core economy player battle ui meta services game
app             platform platform/sdl core economy player battle ui meta services game content
bench           platform platform/sdl core economy player battle ui meta services game content app
'

declare -A allowed
while read -r folder rest; do
    [ -n "$folder" ] || continue
    allowed[$folder]=" $folder $rest "
done <<<"$table"

status=0

hits=$(grep -rnE '#\s*include\s*[<"]SDL' src tests bench --include='*.h' --include='*.cpp' \
    | grep -v '^src/platform/sdl/' | grep -v '^tests/platform/sdl/' || true)
if [ -n "$hits" ]; then
    echo "SDL included outside src/platform/sdl/:"
    echo "$hits"
    status=1
fi

# The folder of a source file or of an include path; platform/sdl counts apart.
folder_of() {
    local path=${1#src/}
    case $path in
    bench/*) echo bench ;;
    platform/sdl/*) echo platform/sdl ;;
    */*) echo "${path%%/*}" ;;
    *) echo "" ;;
    esac
}

while IFS= read -r file; do
    from=$(folder_of "$file")
    if [ -z "${allowed[$from]+set}" ]; then
        echo "$file: folder '$from' has no row in the layering table"
        status=1
        continue
    fi
    while IFS=: read -r number target; do
        [[ $target == */* ]] || continue
        to=$(folder_of "$target")
        if [[ ${allowed[$from]} != *" $to "* ]]; then
            echo "$file:$number: $from may not include $target"
            status=1
        fi
    done < <(sed -nE '=; s/^\s*#\s*include\s*"([^"]+)".*/\1/p' "$file" | sed -n '/^[0-9]*$/{h;d};x;G;s/\n/:/p' || true)
done < <(find src bench \( -name '*.h' -o -name '*.cpp' \) | sort)

if [ "$status" -eq 0 ]; then
    echo "layering ok"
fi
exit "$status"
