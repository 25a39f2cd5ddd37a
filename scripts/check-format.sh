#!/usr/bin/env bash
# Fails when a source file differs from what clang-format makes of it.
set -euo pipefail
root=${1:-.}
cd "$root"
mapfile -t files < <(git ls-files -co --exclude-standard -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' \
    'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'tools/*.cpp' 'tools/*.h' 2>/dev/null ||
    find src tests bench tools -name '*.cpp' -o -name '*.h')
[ ${#files[@]} -eq 0 ] && { echo "no sources"; exit 0; }
clang-format --dry-run -Werror "${files[@]}"
echo "format ok (${#files[@]} files)"
