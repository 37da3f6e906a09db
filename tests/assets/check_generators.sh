#!/usr/bin/env bash
# check_generators.sh PYTHON SPRITES_DIR
# Runs every drawing generator (the scripts under SPRITES_DIR/*/ that use
# svgkit) in a copy of the folder and fails unless the copy still matches the
# committed SVGs and manifests: a generator or svgkit changed without
# regenerating, or a generated drawing edited by hand, shows here.
set -euo pipefail
python=$1
src=$(cd -- "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$src" "$work/sprites"
find "$work/sprites" -name __pycache__ -prune -exec rm -rf {} +
cd "$work"
n=0
for gen in $(grep -l svgkit sprites/*/*.py | sort); do
    if ! "$python" "$gen" >/dev/null; then
        echo "FAIL: $gen did not run" >&2
        exit 1
    fi
    n=$((n + 1))
done
find sprites -name __pycache__ -prune -exec rm -rf {} +
if ! diff -r "$src" sprites -x __pycache__ >diff.txt; then
    sed -n 1,40p diff.txt >&2
    echo "FAIL: the generators no longer write the committed drawings (run them and commit what they write)" >&2
    exit 1
fi
echo "$n generators write the committed drawings"
