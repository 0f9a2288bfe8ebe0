#!/bin/sh
# Runs the checker for the benchmark. Its status is 3 when it warned, which a
# generated class of a million random codes does (some codes come twice);
# any other status but 0 fails.
"$@" >/dev/null
status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 3 ]
