#!/usr/bin/env bash
# ./play with a game that is killed: the local server goes on, ./play says how to go on, and the next ./play plays
# against that server and ends it with its game. Takes the folder of the programs built.
set -euo pipefail
export ZANDREL_PLAY_BIN=$1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
root=$(cd "$(dirname "$0")/../.." && pwd)
data=$(mktemp -d)
server_of() { pgrep -f "zandrel-devserver --data-dir $data/server" || true; }
cleanup() {
  local pid
  pid=$(server_of)
  [[ -z $pid ]] || kill $pid
  rm -rf "$data"
}
trap cleanup EXIT
# The server listens on the address that ./play gives the game; another there is not this test's to end.
if (exec 3<>/dev/tcp/127.0.0.1/12077) 2>/dev/null; then
  echo "127.0.0.1:12077 is taken: nothing tested"
  exit 77
fi

"$root/play" --data-dir "$data" >"$data/first.out" 2>&1 &
for _ in $(seq 600); do
  game=$(pgrep -f "zandrel --ca $data/server/ca.pem" || true)
  [[ -n $game ]] && break
  sleep 0.1
done
[[ -n $game ]] || { cat "$data/first.out"; echo "the game never started"; exit 1; }
sleep 2
kill -9 "$game"
wait %1 && { echo "./play ended well though its game was killed"; exit 1; }
server=$(server_of)
[[ -n $server ]] || { cat "$data/first.out"; echo "the server ended with the killed game"; exit 1; }
grep -q "run ./play again" "$data/first.out" || { cat "$data/first.out"; echo "./play never said how to go on"; exit 1; }

"$root/play" --data-dir "$data" --headless 30 >"$data/second.out" 2>&1 || true
grep -q "the last game left running (process $server)" "$data/second.out" ||
  { cat "$data/second.out"; echo "the second ./play did not play against the server left running"; exit 1; }
[[ -z $(server_of) ]] || { echo "the server outlived a game that ended by itself"; exit 1; }
echo "the server outlived the killed game, and ended with the next"
