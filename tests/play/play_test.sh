#!/usr/bin/env bash
# ./play as a player meets it, one case a run: `play_test.sh CASE PROGRAMS`, where PROGRAMS is the folder of the
# programs built.
#   killed-game  a game killed, or sent a SIGTERM, itself or through ./play, leaves the local server running, and
#                ./play says how to go on; the next ./play plays against that server and ends it with its game.
#   second-game  a second ./play on the same folder leaves the first game's server to it, and once the first is
#                closed, starts a server of its own for its game to go on with.
#   other-folder a server left running on another folder is named, with how to end it; one whose game runs, with
#                that game to close.
#   together     of two ./play started at once on one folder, the second waits for the first's game, says that it
#                runs, and closing the second's window leaves the first's game and server alone.
set -euo pipefail
case=$1
export ZANDREL_PLAY_BIN=$2 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
servers() { pgrep -f "zandrel-devserver --data-dir $work/" || true; }
games() { pgrep -f "zandrel --ca $work/" || true; }
cleanup() {
  local pid
  for pid in $(games) $(servers); do kill "$pid" 2>/dev/null || true; done
  wait
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  local out
  for out in "$work"/*.out; do
    [[ -f $out ]] && { echo "== $(basename "$out")"; cat "$out"; }
  done
  echo "$1"
  exit 1
}
# The server listens on the address that ./play gives the game; another there is not this test's to end.
if (exec 3<>/dev/tcp/127.0.0.1/12077) 2>/dev/null; then
  echo "127.0.0.1:12077 is taken: nothing tested"
  exit 77
fi

# Starts ./play on folder $1 in the background, its output in $work/$2.out, and answers its game's process once the
# game has started and had time to take its folder.
start_play() {
  "$root/play" --data-dir "$work/$1" >"$work/$2.out" 2>&1 &
  play_pid=$!
  local game=
  for _ in $(seq 600); do
    game=$(pgrep -f "zandrel --ca $work/$1/server/ca.pem" || true)
    [[ -n $game ]] && break
    sleep 0.1
  done
  [[ -n $game ]] || fail "the game never started"
  sleep 2
  game_pid=$game
}
server_of() { pgrep -f "zandrel-devserver --data-dir $work/$1/server" || true; }

case $case in
  killed-game)
    # A signal and whom it is sent to: the game, or ./play itself (TERM-PLAY), which passes it on to its game.
    for round in KILL TERM TERM-PLAY; do
      signal=${round%-PLAY}
      start_play "$round" "$round"
      if [[ $round == *-PLAY ]]; then kill -s "$signal" "$play_pid"; else kill -s "$signal" "$game_pid"; fi
      for _ in $(seq 100); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
      done
      ! kill -0 "$game_pid" 2>/dev/null || fail "the game went on after a SIG$signal sent to ./play"
      status=0
      wait "$play_pid" || status=$?
      ((status != 0)) || fail "./play ended well though its game was sent a SIG$signal"
      server=$(server_of "$round")
      [[ -n $server ]] || fail "the server ended with the game sent a SIG$signal"
      grep -q "run ./play again" "$work/$round.out" || fail "./play never said how to go on after a SIG$signal"
      [[ $signal == KILL ]] || grep -q "ended by a SIGTERM" "$work/$round.out" || fail "./play never named the SIGTERM"

      "$root/play" --data-dir "$work/$round" --headless 30 >"$work/$round-next.out" 2>&1 || true
      grep -q "the last game left running (process $server)" "$work/$round-next.out" ||
        fail "the next ./play did not play against the server left running after a SIG$signal"
      [[ -z $(server_of "$round") ]] || fail "the server outlived a game that ended by itself"
    done
    echo "the server outlived a killed game, one sent a SIGTERM and one whose ./play was, and ended with the next"
    ;;
  second-game)
    start_play folder first
    first_game=$game_pid
    server=$(server_of folder)
    status=0
    "$root/play" --data-dir "$work/folder" --headless 30 >"$work/second.out" 2>&1 || status=$?
    ((status != 0)) || fail "the second game ended well though the first held the folder"
    grep -q "already running" "$work/second.out" || fail "the second ./play never said that a game was running"
    kill -0 "$first_game" 2>/dev/null || fail "the first game ended under the second"
    [[ $(server_of folder) == "$server" ]] || fail "the second ./play ended the first game's server"
    # A second game left waiting in its window goes on once the first is closed by its player (Ctrl-C), whose server
    # ends with it: the second ./play starts one of its own, which ends with its game.
    "$root/play" --data-dir "$work/folder" >"$work/waiting.out" 2>&1 &
    waiting_play=$!
    waiting_game=
    for _ in $(seq 600); do
      waiting_game=$(games | grep -vx "$first_game" || true)
      [[ -n $waiting_game ]] && break
      sleep 0.1
    done
    [[ -n $waiting_game ]] || fail "the waiting game never started"
    kill -s INT "$first_game"
    wait "$play_pid" || fail "./play failed though its game was closed"
    own=
    for _ in $(seq 100); do
      own=$(sed -n 's/.*a local server of its own (process \([0-9]*\)).*/\1/p' "$work/waiting.out")
      [[ -n $own ]] && break
      sleep 0.1
    done
    [[ -n $own ]] || fail "the waiting game was left without a server once the first was closed"
    [[ $(server_of folder) == "$own" ]] || fail "the server that the waiting ./play told is not the folder's"
    kill -s INT "$waiting_game"
    wait "$waiting_play" || fail "the waiting ./play failed though its game was closed"
    [[ -z $(server_of folder) ]] || fail "the waiting game's server outlived it"
    echo "the second game left the first one's server alone, and went on against its own once the first was closed"
    ;;
  other-folder)
    start_play left left
    # While its game plays, the server is that game's, which is not to be ended under it.
    status=0
    "$root/play" --data-dir "$work/other" --headless 30 >"$work/other-running.out" 2>&1 || status=$?
    ((status != 0)) || fail "./play on another folder ended well under a server that holds its port"
    grep -q "the game that is running with $work/left" "$work/other-running.out" ||
      fail "./play never named the game whose server holds its port"
    ! grep -q "kill " "$work/other-running.out" || fail "./play said to end the server of a game that runs"
    kill -s KILL "$game_pid"
    wait "$play_pid" || true
    server=$(server_of left)
    [[ -n $server ]] || fail "the server ended with the killed game"
    status=0
    "$root/play" --data-dir "$work/other" --headless 30 >"$work/other.out" 2>&1 || status=$?
    ((status != 0)) || fail "./play on another folder ended well under a server that holds its port"
    grep -q "Process $server listens there" "$work/other.out" || fail "./play never named the server that holds its port"
    grep -q "kill $server" "$work/other.out" || fail "./play never said how to end that server"
    grep -q "./play --data-dir $work/left" "$work/other.out" || fail "./play never said how to play against that server"
    [[ $(server_of left) == "$server" ]] || fail "the server left running was ended"
    echo "./play on another folder named the game that holds its port, then the server left running and how to end it"
    ;;
  together)
    "$root/play" --data-dir "$work/folder" >"$work/one.out" 2>&1 &
    plays=($!)
    "$root/play" --data-dir "$work/folder" >"$work/two.out" 2>&1 &
    plays+=($!)
    # Each game is its ./play's child.
    game_of() { pgrep -P "$1" -f "zandrel --ca $work/" || true; }
    for _ in $(seq 600); do
      [[ -n $(game_of "${plays[0]}") && -n $(game_of "${plays[1]}") ]] && break
      sleep 0.1
    done
    [[ -n $(game_of "${plays[0]}") && -n $(game_of "${plays[1]}") ]] || fail "the two games never both started"
    sleep 2
    ! grep -q "left running" "$work/one.out" "$work/two.out" ||
      fail "a ./play said that it played against a server left running by a game before"
    waiting=$(grep -l "already running" "$work/one.out" "$work/two.out" || true)
    [[ $(wc -w <<<"$waiting") == 1 ]] || fail "not one ./play of the two said that a game was running: ${waiting:-none}"
    if [[ $waiting == "$work/one.out" ]]; then order=(1 0); else order=(0 1); fi
    playing_play=${plays[${order[0]}]} waiting_play=${plays[${order[1]}]}
    playing_game=$(game_of "$playing_play")
    server=$(server_of folder)
    [[ -n $server ]] || fail "no server plays for the game that holds the folder"
    # The waiting game's window closed, as by its player.
    kill -s INT "$(game_of "$waiting_play")"
    wait "$waiting_play" || true
    kill -0 "$playing_game" 2>/dev/null || fail "the game that played ended with the one that waited"
    [[ $(server_of folder) == "$server" ]] || fail "closing the waiting game ended the server of the one that plays"
    kill -s INT "$playing_game"
    wait "$playing_play" || fail "./play failed though its game was closed"
    [[ -z $(server_of folder) ]] || fail "the server outlived the game that played against it"
    echo "of two ./play started at once, the second waited for the first's game, and closing it left that game alone"
    ;;
  *)
    echo "unknown case $case" >&2
    exit 2
    ;;
esac
