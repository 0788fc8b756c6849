#!/bin/sh
# Has systemd check the server's unit. Any complaint fails, not only an error:
# systemd-analyze verify exits 0 after "Unknown key" or a value it cannot parse.
out=$(systemd-analyze verify "$1" 2>&1)
status=$?
[ -n "$out" ] && printf '%s\n' "$out"
[ "$status" -eq 0 ] && [ -z "$out" ]
