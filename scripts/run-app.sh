#!/usr/bin/env bash
# Sets up a fresh machine, builds, starts the local stand-in services and runs the app
# against them. Extra arguments go to the app. SELVIRA_SCREEN=WIDTHxHEIGHT sets the window.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake --preset debug >/dev/null
cmake --build --preset debug --target selvira selvira-standin

port=8417
build/debug/standin/selvira-standin --port "$port" > build/debug/standin.log 2>&1 &
standin=$!
trap 'kill $standin 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  (exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null && break
  sleep 0.1
done

host="http://127.0.0.1:$port"
SELVIRA_DOMAIN="${SELVIRA_DOMAIN:-$host/index.php}" \
SELVIRA_PUSH_NOTIFICATION="${SELVIRA_PUSH_NOTIFICATION:-$host/push-notification.php}" \
SELVIRA_COMMENT_SERVICE="${SELVIRA_COMMENT_SERVICE:-$host/service/tarot.php}" \
  build/debug/src/selvira "$@"
