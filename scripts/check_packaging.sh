#!/usr/bin/env bash
# The checks a distribution's packager makes, too slow for the test suite (two
# whole builds of the game). On the committed state of this checkout:
#   1. two clones in folders of different names and depths, configured for
#      Debian's games layout and built with the default flags, give the same
#      stripped binary byte for byte;
#   2. that binary is hardened (stack protector, fortified calls, full RELRO,
#      -z now, PIE);
#   3. installed with DESTDIR, the desktop entry, metainfo and icons are under
#      usr/share/ and the game under usr/games and usr/share/games; the
#      installed binary runs; the uninstall target leaves no file behind;
#   4. with dpkg-buildflags' flags in the environment those are what the
#      compiler gets, without the build's own hardening added;
#   5. a cross build without a painter for the build machine stops at configure
#      time saying what to give, and with one paints the icons without running
#      anything it built.
#   bash scripts/check_packaging.sh      (JOBS sets the build's parallelism; WORK the scratch
#                                         folder, removed when every check passed)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
JOBS=${JOBS:-$(nproc)}
work=${WORK:-$(mktemp -d /tmp/toop-packaging.XXXXXX)}
rm -rf "$work"
mkdir -p "$work"
# Kept when a check fails, to look into.
fail() { echo "check_packaging: $* (the builds are in $work)" >&2; exit 1; }
step() { echo "check_packaging: $*"; }
# The build's own flags only: nothing of the caller's environment.
unset CFLAGS CXXFLAGS CPPFLAGS LDFLAGS CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
  echo "check_packaging: note: uncommitted changes are not checked (the clones take HEAD)"
rev=$(git rev-parse HEAD)  # both clones check out this one, whatever is committed meanwhile

one="$work/one/toop"
two="$work/second/place/for/sources"
layout=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr
        -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games)
for src in "$one" "$two"; do
  git clone -q --no-checkout "$repo" "$src"
  git -C "$src" checkout -q "$rev"
  step "building $src (games layout, $JOBS jobs)"
  cmake -S "$src" -B "$src/build" "${layout[@]}" >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log"; fail "configure failed in $src"; }
  cmake --build "$src/build" -j"$JOBS" --target toop icons >"$work/build.log" 2>&1 ||
    { tail -n 40 "$work/build.log"; fail "build failed in $src"; }
done

step "1. comparing the stripped binaries"
strip -o "$work/one.stripped" "$one/build/toop"
strip -o "$work/two.stripped" "$two/build/toop"
if ! cmp -s "$work/one.stripped" "$work/two.stripped"; then
  # Say where: the object files that differ, and whether anything but the
  # Build ID (a hash over the unstripped binary, debug information included) does.
  (cd "$one/build" && find . -name '*.o' | sort) | while read -r o; do
    cmp -s "$one/build/$o" "$two/build/$o" || echo "check_packaging:    differs: $o"
  done | head -n 20
  for f in one two; do
    objcopy --remove-section=.note.gnu.build-id "$work/$f.stripped" "$work/$f.no-id"
  done
  cmp -s "$work/one.no-id" "$work/two.no-id" && echo "check_packaging:    only the Build ID differs"
  fail "the two clones built different binaries (diffoscope $work/one.stripped $work/two.stripped)"
fi
step "   the same: $(sha256sum <"$work/one.stripped" | cut -c1-16)... ($(stat -c %s "$work/one.stripped") bytes)"

step "2. hardening of the default build"
elf=$(readelf -d -l -h --dyn-syms -W "$one/build/toop")  # read whole: grep -q would cut readelf's pipe
grep -q 'FLAGS_1.*NOW' <<<"$elf" || fail "not linked with -z now"
grep -q GNU_RELRO <<<"$elf" || fail "no RELRO segment"
grep -q 'Position-Independent Executable' <<<"$elf" || fail "not a position-independent executable"
grep -q '__stack_chk_fail' <<<"$elf" || fail "no stack protector"
grep -qE '__[a-z_]+_chk@' <<<"$elf" || fail "no fortified calls (_FORTIFY_SOURCE)"

step "3. DESTDIR install in the games layout, then uninstall"
dest="$work/dest"
DESTDIR="$dest" cmake --install "$one/build" >/dev/null
for f in usr/games/toop usr/share/games/toop/content/catalogue.json usr/share/applications/toop.desktop \
         usr/share/metainfo/toop.metainfo.xml usr/share/icons/hicolor/48x48/apps/toop.png \
         usr/share/man/man6/toop.6; do
  [ -e "$dest/$f" ] || fail "the install lacks $f"
done
for d in usr/share/games/applications usr/share/games/metainfo usr/share/games/icons; do
  [ ! -e "$dest/$d" ] || fail "$d is where no desktop looks"
done
"$dest/usr/games/toop" --headless --frames 5 --summary --data-dir "$work/data" >/dev/null ||
  fail "the installed binary did not run"
DESTDIR="$dest" cmake --build "$one/build" --target uninstall >/dev/null
left=$(find "$dest" -mindepth 1 ! -path "$dest/usr")  # the prefix itself is not the game's
[ -z "$left" ] || fail "uninstall left: $left"

step "4. the distribution's flags, as dpkg-buildflags gives them"
flags=$(dpkg-buildflags --export=sh)
(eval "$flags"; export CFLAGS CXXFLAGS CPPFLAGS LDFLAGS
 cmake -S "$one" -B "$work/distro" -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF >/dev/null)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
cppflags=$(dpkg-buildflags --get CPPFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)
python3 - "$work/distro/compile_commands.json" "$cxxflags" "$cppflags" <<'EOF' || fail "the compiler does not get dpkg-buildflags' flags alone"
import json, shlex, sys
commands = json.load(open(sys.argv[1]))
wanted = shlex.split(sys.argv[2]) + shlex.split(sys.argv[3])
for c in commands:
    args = shlex.split(c["command"])
    missing = [w for w in wanted if w not in args]
    added = [a for a in args if a in ("-fstack-clash-protection", "-U_FORTIFY_SOURCE")]
    if missing or added:
        sys.exit(f"{c['file']}: missing {missing}, added {added}")
EOF
link=$(cat "$work/distro/CMakeFiles/toop.dir/link.txt")
for f in $ldflags; do
  [[ " $link " == *" $f "* ]] || fail "the link lacks $f"
done
[[ "$link" != *"-z,now"* ]] || [[ "$ldflags" == *"-z,now"* ]] || fail "the link adds -z now of its own"

step "5. a cross build"
cross=(-DCMAKE_SYSTEM_NAME=Linux -DBUILD_TESTING=OFF)
if cmake -S "$two" -B "$work/cross-bare" "${cross[@]}" >"$work/cross.log" 2>&1; then
  fail "a cross build without a host painter configured"
fi
grep -q TOOP_HOST_ICON_PAINTER "$work/cross.log" || { cat "$work/cross.log"; fail "the configure error does not say what to give"; }
cmake -S "$two" -B "$work/cross" "${cross[@]}" -DTOOP_HOST_ICON_PAINTER="$one/build/toop_icons" >/dev/null
cmake --build "$work/cross" --target icons >/dev/null
[ -s "$work/cross/icons/hicolor/256x256/apps/toop.png" ] || fail "the cross build painted no icons"
[ ! -e "$work/cross/toop_icons" ] || fail "the cross build built its own painter to run it"
rm -rf "$work"
step "done"
