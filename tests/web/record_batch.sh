#!/usr/bin/env bash
# The recording stand-in for zelto (record_batch.py); a standard input that
# Python cannot open (a directory) goes straight to the real binary.
if [ -d /dev/stdin ]; then exec "$ZELTO_REAL" "$@"; fi
exec python3 "$(dirname "$0")/record_batch.py" "$@"
