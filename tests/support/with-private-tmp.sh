#!/bin/sh
# Starts a test with a temporary folder of its own (TMPDIR), made under /tmp, where socket
# paths stay short whatever the build folder, and removed when the test ends. What the test
# left in it is kept in its private home ($OMBRIX_TMP_RECORD), where the suite's last test
# (cmake/check_leftovers.py) looks for it.
run=$(mktemp -d /tmp/ombrix-test.XXXXXX) || exit 1
trap 'rm -rf "$run"; exit 129' HUP INT TERM
TMPDIR=$run "$@"
code=$?
# A test may have taken rights away to try a failure.
chmod -R u+rwx "$run" 2>/dev/null
if [ -n "$OMBRIX_TMP_RECORD" ]; then
    mkdir -p "$OMBRIX_TMP_RECORD" && cp -a "$run/." "$OMBRIX_TMP_RECORD/" ||
        echo "$0: what the test left in $run could not be kept" >&2
fi
rm -rf "$run"
exit $code
