#!/usr/bin/env bash
# Compares the art pictures of two builds: bench/art_picture_dump.cpp is built
# against the libraries of each (with the compile and link lines the build uses
# for bench_project_file) and run. The pictures, every byte stored for them and
# what is drawn from them (working copies, art views, raster exports) must be
# equal; each drawn difference is listed with how far apart the two are.
#
#   bench/compare_art_pictures.sh OLD_BUILD [NEW_BUILD]
#
# NEW_BUILD defaults to this checkout's build folder. Both must have built
# bench_project_file. Exits 1 when anything differs.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
old="$(cd "${1:?usage: $0 OLD_BUILD [NEW_BUILD]}" && pwd)"
new="$(cd "${2:-$here/build}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Builds the dump program against the build in $1 as $2.
build_dump() {
  python3 - "$1" "$here/bench/art_picture_dump.cpp" "$2" <<'EOF'
import json, re, shlex, subprocess, sys
build, source, out = sys.argv[1:4]
command = next(e["command"] for e in json.load(open(f"{build}/compile_commands.json"))
               if e["file"].endswith("bench/project_file.cpp"))
args = shlex.split(command)
args[args.index("-o") + 1] = out + ".o"
args[args.index("-c") + 1] = source
subprocess.run(args, check=True, cwd=build)
ninja = open(f"{build}/build.ninja").read()
block = re.search(r"^build bin/bench_project_file: (.*?)\n((?:  .*\n)+)", ninja, re.M)
objects = [o for o in block.group(1).split("|")[0].split()[1:] if "project_samples" in o]
libraries = re.search(r"^  LINK_LIBRARIES = (.*)$", block.group(2), re.M).group(1).split()
subprocess.run(["c++", "-o", out, out + ".o", *objects, *libraries, "-pthread"], check=True, cwd=build)
EOF
}

build_dump "$old" "$work/old"
build_dump "$new" "$work/new"
mkdir "$work/old.d" "$work/new.d"
QT_QPA_PLATFORM=offscreen "$work/old" "$work/old.d" > "$work/old.txt"
QT_QPA_PLATFORM=offscreen "$work/new" "$work/new.d" > "$work/new.txt"

status=0
if diff "$work/old.txt" "$work/new.txt"; then
  echo "pictures and stored bytes: $(wc -l < "$work/new.txt") prints equal"
else
  echo "pictures or stored bytes differ (< $old, > $new)"
  status=1
fi
if ! diff <(cd "$work/old.d" && ls) <(cd "$work/new.d" && ls); then
  echo "the two builds draw different sets of pictures"
  status=1
fi
equal=0
while IFS= read -r -d '' file; do
  name="$(basename "$file" .png)"
  verdict="$(QT_QPA_PLATFORM=offscreen "$work/new" "$file" "$work/new.d/$name.png")"
  if [[ "$verdict" == equal* ]]; then
    equal=$((equal + 1))
  else
    printf '  %-60s %s\n' "$name" "$verdict"
  fi
done < <(find "$work/old.d" -name '*.png' -print0 | sort -z)
drawn="$(find "$work/old.d" -name '*.png' | wc -l)"
echo "drawn pictures equal: $equal of $drawn"
[[ $equal -eq $drawn ]] || status=1
exit $status
