#!/usr/bin/env bash
# Includes point one way: app -> content -> rules -> platform. Usage: includes_test.sh SRC
set -euo pipefail
cd "$1"
status=0

# forbid PATTERN FOLDERS...
forbid() {
    local pattern=$1 found=0
    shift
    grep -rnP "^#include $pattern" "$@" || found=$?
    ((found == 1)) || status=1
}

rules=(foundation snake crowd levels economy meta ui services)
forbid '"(?!platform/)' platform
forbid '"(content|app)/' "${rules[@]}"
forbid '"app/' content
forbid '<(SDL|GLES|bt|Bullet|LinearMath|sqlite)' "${rules[@]}" content app
exit $status
