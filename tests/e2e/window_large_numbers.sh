#!/usr/bin/env bash
# The busiest screens with late-game amounts in the real window: a save far into the game
# (coins 1.23e20, 123.46m crystals, 987.65m souls, weapons at level 850) shows the HUD, an item
# window and the crystal shop, each saved by the game as a screenshot and checked to show the
# game's art with the amounts the save holds. (Where each piece lands is checked in the game
# tests of the screens' layout; these pictures are also for looking at.)
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=$1

# The save: tutorials seen, a late game in the store's own table.
mkdir -p "$E2E_WORK/data"
"$binary" --data-dir "$E2E_WORK/data" --export "$E2E_WORK/blank.json" >/dev/null 2>&1 ||
    e2e_fail "no save could be made"
{
    echo "BEGIN;"
    for slot in $(seq 0 9); do echo "INSERT OR REPLACE INTO kv VALUES ('player_tutorial$slot', 1);"; done
    echo "INSERT OR REPLACE INTO kv VALUES ('current_game_level', 80), ('maximum_game_level', 80),"
    echo "  ('maximum_game_level_total', 80), ('currency0', '1.23456789012345E+20'),"
    echo "  ('currency1', '123456789'), ('currency2', '987654321');"
    for item in 1 $(seq 101 124); do
        echo "INSERT OR REPLACE INTO kv VALUES ('playeritem${item}lvl', 850), ('playeritem${item}rank', 3);"
    done
    echo "COMMIT;"
} | sqlite3 "$E2E_WORK/data/tapquest.db"

# A new day opens with its reward window: claimed and closed first.
cat >"$E2E_WORK/script.tq" <<SCRIPT
frames 30
tap-object ButtonClaim
frames 30
tap-object ButtonClose
frames 30
dump
screenshot $E2E_WORK/hud.png
tap-object IconFrame
frames 40
dump
screenshot $E2E_WORK/item.png
tap-object ButtonClose
frames 40
tap-object ButtonShop
frames 40
dump
screenshot $E2E_WORK/shop.png
quit
SCRIPT

e2e_start_x
e2e_start_game "$binary" "$E2E_WORK/script.tq"
e2e_wait_game 60

dumps=$(grep '^{' "$E2E_WORK/out.txt")
[[ $(wc -l <<<"$dumps") -eq 3 ]] || e2e_fail "three dumps expected: $dumps"
# The day's reward adds a few crystals to the save's 123456789.
grep -Eq '"crystals":1234567[0-9]{2}\.' <<<"$(sed -n 1p <<<"$dumps")" || e2e_fail "the save's crystals: $dumps"
grep -q '"windows":\["WindowItem"\]' <<<"$(sed -n 2p <<<"$dumps")" || e2e_fail "no item window"
grep -q '"windows":\["WindowShop"\]' <<<"$(sed -n 3p <<<"$dumps")" || e2e_fail "no crystal shop"
for picture in hud item shop; do
    e2e_expect_picture "$E2E_WORK/$picture.png"
    [[ "$(identify -format '%wx%h' "$E2E_WORK/$picture.png")" == 540x960 ]] ||
        e2e_fail "$picture is not 540x960"
done
# The coin counter's plate at the top left is the interface's dark blue on every screen.
IFS=, read -r r g b <<<"$(e2e_pixel "$E2E_WORK/hud.png" 75 37)"
((b > r + 20 && r < 80)) || e2e_fail "hud: no coin counter at 75,37 ($r,$g,$b)"
