#!/usr/bin/env bash
# Starts the app on a real X display (Xvfb) against the stand-in services and fails when Qt
# complains about fonts or plugins.
set -euo pipefail
app="$1"
standin="$2"
command -v xvfb-run >/dev/null || { echo "xvfb-run missing"; exit 1; }
work=$(mktemp -d)
trap 'kill $spid 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
port=$((20000 + RANDOM % 20000))
"$standin" --port "$port" > "$work/standin.log" 2>&1 &
spid=$!
sleep 0.5
host="http://127.0.0.1:$port"
set +e
SELVIRA_STORE_DIR="$work/store" SELVIRA_DOMAIN="$host/index.php" \
  SELVIRA_PUSH_NOTIFICATION="$host/push-notification.php" \
  SELVIRA_COMMENT_SERVICE="$host/service/tarot.php" QT_QPA_PLATFORM=xcb \
  timeout 6 xvfb-run -a -s "-screen 0 640x1136x24" "$app" > "$work/app.log" 2>&1
rc=$?
set -e
cat "$work/app.log"
[ "$rc" -eq 124 ] || { echo "the app ended early ($rc)"; exit 1; }
if grep -Ei "font|plugin|qt.qpa" "$work/app.log" | grep -v "XDG_RUNTIME_DIR"; then
  echo "warnings at start"
  exit 1
fi
grep -q '"register"\|do=register\|register' "$work/standin.log" || { echo "no register request"; exit 1; }
test -s "$work/store/com.zelmora.selvira.json" || { echo "no store written"; exit 1; }
echo "started cleanly on X11"
