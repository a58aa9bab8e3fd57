#!/bin/sh
# Runs a test inside a private D-Bus session with an unlocked Secret Service of its own,
# so that credential-store tests run on a machine without a desktop session.
if [ -z "$OMBRIX_KEYRING_INNER" ]; then
    OMBRIX_KEYRING_INNER=1 exec dbus-run-session -- "$0" "$@"
fi
# A keyring home of this run's own, removed again at the end (one given is kept).
made=
if [ -z "$OMBRIX_KEYRING_HOME" ]; then
    OMBRIX_KEYRING_HOME=$(mktemp -d) || exit 1
    made=$OMBRIX_KEYRING_HOME
fi
export HOME="$OMBRIX_KEYRING_HOME"
export XDG_DATA_HOME="$HOME/.local/share"
mkdir -p "$XDG_DATA_HOME"
eval "$(printf 'test-keyring' | gnome-keyring-daemon --unlock --components=secrets)" >/dev/null
export GNOME_KEYRING_CONTROL
"$@"
code=$?
kill "$GNOME_KEYRING_PID" 2>/dev/null
[ -n "$made" ] && rm -rf "$made"
exit $code
