#!/usr/bin/env bash
# Checks of what `cmake --install` and `cpack -G DEB` deliver. Usage:
#   install_checks.sh stage BUILD STAGE        install BUILD into STAGE as prefix /usr
#   install_checks.sh tree STAGE EXPECTED      STAGE holds exactly the files in EXPECTED
#   install_checks.sh man PAGE CLI             PAGE renders without warnings, names every option
#   install_checks.sh release METAINFO VERSION the newest release METAINFO lists is VERSION
#   install_checks.sh deb BUILD OUT EXPECTED   the package's files and dependencies
#   install_checks.sh package DEB TREE EXPECTED  the same for a package already made (unpacked in TREE)
set -euo pipefail
export LC_ALL=C.UTF-8

files_under() { (cd "$1" && find . \( -type f -o -type l \) -printf '%P\n' | sort); }

case "$1" in
stage)
  rm -rf "$3"
  DESTDIR="$3" cmake --install "$2" --prefix /usr >/dev/null
  ;;
tree)
  diff -u "$3" <(files_under "$2")
  ;;
man)
  page=$2 cli=$3
  warnings=$(MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "$warnings"
    exit 1
  fi
  # A new option in the help texts must reach the manual too.
  status=0
  for command in fighter table all what-if standing statuses; do
    for option in $("$cli" "$command" --help | grep -o -- '--[a-z-]*' | sort -u); do
      if ! grep -qF -- "${option//-/\\-}" "$page"; then
        echo "$command $option is missing from $page"
        status=1
      fi
    done
  done
  exit $status
  ;;
release)
  # The release history is the software centre's; its newest entry must be the version built.
  newest=$(grep -o -m1 '<release version="[^"]*"' "$2" | cut -d'"' -f2)
  [ "$newest" = "$3" ] || { echo "the newest release in $2 is '$newest', the build's is $3"; exit 1; }
  ;;
deb)
  build=$2 out=$3 expected=$4
  rm -rf "$out"
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
  debs=("$out"/*.deb)
  [ ${#debs[@]} -eq 1 ] || { echo "expected one package, found: ${debs[*]}"; exit 1; }
  exec "$0" package "${debs[0]}" "$out/tree" "$expected"
  ;;
package)
  deb=$2 tree=$3 expected=$4
  rm -rf "$tree"
  mkdir -p "$tree"
  dpkg-deb -x "$deb" "$tree"
  diff -u "$expected" <(files_under "$tree")
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  status=0
  for needed in libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2; do
    grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || { echo "$needed is not a dependency"; status=1; }
  done
  # Development packages would drag the whole tool chain onto a player's machine.
  if grep -qE -- '-dev( |,|$)' <<<"$depends"; then
    echo "a development package is a dependency"
    status=1
  fi
  exit $status
  ;;
*)
  echo "unknown check: $1" >&2
  exit 2
  ;;
esac
