#!/usr/bin/env bash
# Plays full_disk.steps with the game's data folder on a small disk of its own, which the script fills.
#
#     tests/scripts/save/full_disk.sh build/release/playtest
set -euo pipefail

playtest=$(realpath "$1")
script=$(realpath "$(dirname "$0")/full_disk.steps")
# A mount namespace of its own, in which a user who is not root may mount a tmpfs too. Where there is none, the test
# is skipped.
if ! unshare --user --map-root-user --mount true 2>/dev/null; then
    echo "No mount namespace can be made here: skipped."
    exit 77
fi
unshare --user --map-root-user --mount sh -c '
    disk=$(mktemp -d)
    mount -t tmpfs -o size=96m tmpfs "$disk"
    TMPDIR="$disk" "$1" run "$2"' sh "$playtest" "$script"
