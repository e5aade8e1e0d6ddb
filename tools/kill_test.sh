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

# fail WHAT LOG: says what went wrong with the end of the log that shows it, and stops.
fail() {
    echo "$1"
    tail -5 "$2"
    exit 1
}

# kill_and_check WHAT PID WAITED: kills PID, waits for WAITED to end, and checks that the game starts again with every
# save that the server had acknowledged.
kill_and_check() {
    kill -9 "$2"
    wait "$3" 2>/dev/null || true
    "${endure[@]}" --check-only on >"$work/check.out" 2>&1 ||
        fail "$1: the game did not start again with every acknowledged save" "$work/check.out"
}

started=$(date +%s)
for ((kill = 1; kill <= kills; kill++)); do
    "${endure[@]}" --seed "$kill" >"$work/play.out" 2>&1 &
    game=$!
    # Anywhere from the start-up to a few dozen saves in.
    sleep "$((RANDOM % 2500 / 1000)).$(printf %03d $((RANDOM % 1000)))"
    if ! kill -0 "$game" 2>/dev/null; then
        wait "$game" || true
        fail "kill $kill: the game ended by itself before it was killed" "$work/play.out"
    fi
    kill_and_check "kill $kill" "$game" "$game"
done
for ((kill = 1; kill <= window_kills; kill++)); do
    xvfb-run -a -s '-screen 0 540x960x24' "$build/quellspire" --size 540x960 --data-dir "$work/game" --server "$url" \
        >"$work/window.out" 2>&1 &
    display=$!
    sleep "$((2 + RANDOM % 5)).$(printf %03d $((RANDOM % 1000)))"
    game=$(pgrep -P "$display" -x quellspire || true)
    [[ -n $game ]] || fail "window kill $kill: the game is not running" "$work/window.out"
    kill_and_check "window kill $kill" "$game" "$display"
done
acknowledged=$(grep -c '^ack ' "$work/journal" || true)
echo "{\"kills\":$kills,\"window_kills\":$window_kills,\"acknowledged_saves\":$acknowledged,\"lost\":0,\"seconds\":$(($(date +%s) - started))}"
