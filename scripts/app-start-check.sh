#!/usr/bin/env bash
# Starts the app offscreen and on a real X display (Xvfb) against the stand-in services, and
# fails when it ends early, registers nothing, writes no store, or Qt complains about fonts or
# plugins.
set -euo pipefail
app="$1"
standin="$2"
command -v xvfb-run >/dev/null || { echo "xvfb-run missing"; exit 1; }
work=$(mktemp -d)
trap 'kill $spid 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A free port, chosen by the stand-in itself. The log exists before the first look at it: the
# background job opens it only once it runs.
: > "$work/standin.log"
"$standin" --port 0 >> "$work/standin.log" 2>&1 &
spid=$!
for _ in $(seq 100); do
  host=$(sed -n 's|^main service: *\(http://127.0.0.1:[0-9]*\)/index.php|\1|p' "$work/standin.log")
  [ -n "$host" ] && break
  sleep 0.05
done
[ -n "$host" ] || { echo "the stand-in did not start"; cat "$work/standin.log"; exit 1; }
run() { # platform, then the command that starts the app
  local platform=$1
  shift
  rm -rf "$work/store"
  set +e
  SELVIRA_STORE_DIR="$work/store" SELVIRA_DOMAIN="$host/index.php" \
    SELVIRA_PUSH_NOTIFICATION="$host/push-notification.php" \
    SELVIRA_COMMENT_SERVICE="$host/service/tarot.php" QT_QPA_PLATFORM=$platform \
    timeout 6 "$@" > "$work/app.log" 2>&1
  local rc=$?
  set -e
  cat "$work/app.log"
  [ "$rc" -eq 124 ] || { echo "$platform: the app ended early ($rc)"; exit 1; }
  if grep -Ei "font|plugin|qt.qpa" "$work/app.log"; then
    echo "$platform: warnings at start"
    exit 1
  fi
  test -s "$work/store/com.zelmora.selvira.json" || { echo "$platform: no store written"; exit 1; }
}

run offscreen "$app"
run xcb xvfb-run -a -s "-screen 0 640x1136x24" "$app"
[ "$(grep -c 'do=register' "$work/standin.log")" -ge 2 ] || { echo "no register request"; exit 1; }
echo "started cleanly offscreen and on X11"
