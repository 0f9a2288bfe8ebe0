#!/bin/sh
# Starts or stops the Wine server that the Windows test run shares.
# Usage: wine-server.sh start|stop WINESERVER WINE64
# WINEPREFIX and the other Wine settings come from the environment.
#
# All output goes to /dev/null: Wine's background processes keep whatever
# they inherit open, and a test runner reading from them would wait for them.
set -e
case "$1" in
  start)
    mkdir -p "${WINEPREFIX:?}"
    "$2" -p </dev/null >/dev/null 2>&1
    "$3" wineboot --init </dev/null >/dev/null 2>&1
    ;;
  stop)
    "$2" -k </dev/null >/dev/null 2>&1 || true
    ;;
  *)
    echo "usage: $0 start|stop WINESERVER WINE64" >&2
    exit 2
    ;;
esac
