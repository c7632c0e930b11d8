#!/usr/bin/env bash
# The program starts without the cryptography library, which it loads when a
# cipher or a digest is first needed.
#   program_links_test.sh <program>
set -euo pipefail
needed="$(readelf -d "$1")"
grep -q 'libQt6Core' <<< "$needed" || { echo "$1: no libraries found by readelf"; exit 1; }
if grep 'libcrypto' <<< "$needed"; then
  echo "$1 links the cryptography library"
  exit 1
fi
echo "$1 starts without the cryptography library"
