# Shared by the tests that run the real programs. $1 is the build folder.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"

# The files that fail shows the end of; a test may name others.
logs=(log)
fail() {
    echo "FAILED: $*" >&2
    local file
    for file in "${logs[@]}"; do
        if [[ -s $file ]]; then
            echo "--- the end of $file:" >&2
            tail -n 30 "$file" >&2
        else
            echo "--- $file is empty" >&2
        fi
    done
    exit 1
}

# refuses TEXT COMMAND...: the command fails, without a crash, and its message holds TEXT.
refuses() {
    local text=$1 status=0
    shift
    "$@" >log 2>&1 || status=$?
    ((status > 0 && status < 124)) || fail "$* ended with $status"
    grep -qF -- "$text" log || fail "$* did not mention $text"
    ! grep -q Sanitizer log || fail "$* upset a sanitizer"
}
