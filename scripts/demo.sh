#!/usr/bin/env bash
# Builds the client and the download server's folder, starts the stand-in download server, web
# service and game server on free ports, and runs the client against them in the foreground: its
# message boxes and windows are printed, and lines typed on standard input are played (README).
#
#   scripts/demo.sh [--keep] [--play FILE] [--with SCRIPT]... [key=value...]
#
# --play FILE plays the file's lines first (tests/e2e/login.play walks into the game screen and
# prints its draw list), then what is typed. --with SCRIPT adds a game stand-in script's items
# after those of tools/devserver/scripts/with_roles.json (e.g. tools/devserver/scripts/team.json).
# The client's persistent folder is <build>/demo-home/martial-client, made afresh on every run
# (so the resources are downloaded again) unless --keep is given. Launch values go to the client
# after debug=1. The download server's requests are logged in <build>/demo-home/requests.log, the
# web service's in web.log and the game server's in game.log beside it, the stand-ins' own errors
# in standins.err.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

keep=0
play=
extra_scripts=()
while [[ $# -gt 0 ]]; do
  case $1 in
    --keep) keep=1; shift ;;
    --play)
      [[ $# -ge 2 && -r $2 ]] || { echo "demo: --play needs a readable file" >&2; exit 2; }
      play=$(cd "$(dirname "$2")" && pwd)/$(basename "$2"); shift 2 ;;
    --with)
      [[ $# -ge 2 && -r $2 ]] || { echo "demo: --with needs a readable script" >&2; exit 2; }
      extra_scripts+=(--script "$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"); shift 2 ;;
    *) break ;;
  esac
done

scripts/deps.sh
build=${BUILD_DIR:-build/demo}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithAsserts \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$build" -j"$(nproc)" --target client release_data proto_py
build=$(cd "$build" && pwd)

home=$build/demo-home
persistent=$home/martial-client
if [[ $keep == 0 ]]; then rm -rf "$home"; fi
mkdir -p "$persistent"
rm -f "$home"/*.port

pids=()
stop_standins() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap stop_standins EXIT

# The port a stand-in writes once it listens; it gives up after ten seconds.
port_of() {
  local file=$1 pid=$2
  for _ in $(seq 100); do
    if [[ -s $file ]]; then cat "$file"; return; fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "demo: a stand-in did not start (see $home/standins.err)" >&2
  exit 1
}

devserver=$root/tools/devserver
lifetime=86400  # the stand-ins outlive any demo; the trap stops them
/usr/bin/python3 -B "$devserver/gameserver.py" --script "$devserver/scripts/with_roles.json" "${extra_scripts[@]}" \
  --proto-py "$build/proto_py" --log "$home/game.log" --port-file "$home/game.port" --lifetime $lifetime \
  >/dev/null 2>>"$home/standins.err" &
pids+=($!)
game_port=$(port_of "$home/game.port" "${pids[-1]}")
/usr/bin/python3 -B "$devserver/webservice.py" --proto-py "$build/proto_py" --settings "$root/data/settings.json" \
  --game-port "$game_port" --log "$home/web.log" --port-file "$home/web.port" --lifetime $lifetime \
  >/dev/null 2>>"$home/standins.err" &
pids+=($!)
web_port=$(port_of "$home/web.port" "${pids[-1]}")
/usr/bin/python3 -B "$devserver/downloadserver.py" "$build/release" --web-url "http://127.0.0.1:$web_port/" \
  --log "$home/requests.log" --port-file "$home/download.port" --lifetime $lifetime \
  >/dev/null 2>>"$home/standins.err" &
pids+=($!)
download_port=$(port_of "$home/download.port" "${pids[-1]}")

cat >"$persistent/settings.json" <<EOF
{
  "defaultDownloadUrl": "http://127.0.0.1:$download_port/",
  "defaultCdnUrl": "http://127.0.0.1:$download_port/",
  "secondServerListUrl": "http://127.0.0.1:$web_port/ServerList2.aspx"
}
EOF
echo "demo: download server on port $download_port, web service on port $web_port, game server on port $game_port," \
  "folder $persistent" >&2

if [[ -n $play ]]; then
  cat "$play" - | XDG_DATA_HOME=$home "$build/src/app/client" debug=1 "$@"
else
  XDG_DATA_HOME=$home "$build/src/app/client" debug=1 "$@"
fi
