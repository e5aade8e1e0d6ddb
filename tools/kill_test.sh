#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it plays on the local server, and after each kill starts it again
# and checks that the save holds everything the server had acknowledged. A save is acknowledged when the server has
# answered yes to it; see `playtest endure`.
#
#     tools/kill_test.sh [KILLS] [BUILD_FOLDER] [WINDOW_KILLS]   # 100 kills of build/release by default
#
# With WINDOW_KILLS, the game itself in a window on a virtual display (xvfb-run) is then killed as many times, at
# random moments of its start and of the lobby, on the same save; after each, the save must still be the acknowledged
# one.
set -euo pipefail

kills=${1:-100}
build=$(cd "${2:-build/release}" && pwd)
window_kills=${3:-0}
work=$(mktemp -d "${TMPDIR:-/tmp}/quellspire-kill-XXXXXX")
server=""
cleanup() {
    [[ -n $server ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

"$build/quellspire-server" --data-dir "$work/server" --port 0 >"$work/server.out" 2>&1 &
server=$!
for _ in $(seq 50); do
    grep -q "Listening on" "$work/server.out" && break
    sleep 0.1
done
url=$(grep -o 'http://[^ ]*' "$work/server.out") || { cat "$work/server.out"; exit 1; }

endure=("$build/playtest" endure --data-dir "$work/game" --server "$url" --journal "$work/journal")

started=$(date +%s)
for ((kill = 1; kill <= kills; kill++)); do
    "${endure[@]}" --seed "$kill" >"$work/play.out" 2>&1 &
    game=$!
    # Anywhere from the start-up to a few dozen saves in.
    sleep "$((RANDOM % 2500 / 1000)).$(printf %03d $((RANDOM % 1000)))"
    if ! kill -0 "$game" 2>/dev/null; then
        wait "$game" || true
        echo "kill $kill: the game ended by itself before it was killed"
        tail -5 "$work/play.out"
        exit 1
    fi
    kill -9 "$game"
    wait "$game" 2>/dev/null || true
    if ! "${endure[@]}" --check-only on >"$work/check.out" 2>&1; then
        echo "kill $kill: the game did not start again with every acknowledged save"
        tail -5 "$work/check.out"
        exit 1
    fi
done
for ((kill = 1; kill <= window_kills; kill++)); do
    xvfb-run -a -s '-screen 0 540x960x24' "$build/quellspire" --size 540x960 --data-dir "$work/game" --server "$url" \
        >"$work/window.out" 2>&1 &
    display=$!
    sleep "$((2 + RANDOM % 5)).$(printf %03d $((RANDOM % 1000)))"
    game=$(pgrep -P "$display" -x quellspire || true)
    if [[ -z $game ]]; then
        echo "window kill $kill: the game is not running"
        tail -5 "$work/window.out"
        exit 1
    fi
    kill -9 "$game"
    wait "$display" 2>/dev/null || true
    if ! "${endure[@]}" --check-only on >"$work/check.out" 2>&1; then
        echo "window kill $kill: the game did not start again with every acknowledged save"
        tail -5 "$work/check.out"
        exit 1
    fi
done
acknowledged=$(grep -c '^ack ' "$work/journal" || true)
echo "{\"kills\":$kills,\"window_kills\":$window_kills,\"acknowledged_saves\":$acknowledged,\"lost\":0,\"seconds\":$(($(date +%s) - started))}"
