# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a user gets it: built by scripts/build-deb, its
# control fields naming what the program loads at run time, lintian with no
# error or warning, and unpacked into a staging folder: the sync's module
# complete against the program, the metainfo and the
# desktop entry valid, the manual page listing every form of --help, and the
# program started from there for --version and one alarm rung with its sound.
#   bash tests/package/deb.sh WORK_DIR
set -u
top=$(cd "$(dirname "$0")/../.." && pwd)
work=${1:?usage: bash $0 WORK_DIR}
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work"

start=$SECONDS
bash "$top/scripts/build-deb" "$work" >"$work/build.log" 2>&1 || { tail -n 60 "$work/build.log" >&2; fail "the package did not build"; }
echo "package built in $((SECONDS - start)) s"
debs=("$work"/orvane_*.deb)
deb=${debs[0]}
[[ ${#debs[@]} -eq 1 && -f "$deb" ]] || fail "expected one orvane_*.deb in $work: ${debs[*]}"

# libcanberra is loaded at run time, so no shared-library dependency names it.
field() { dpkg-deb -f "$deb" "$1"; }
# The calendar sync's module brings Qt's network library and QtKeychain.
for want in "Depends libcanberra0" "Depends sound-theme-freedesktop" "Recommends libcanberra-pulse" \
    "Recommends qt6-wayland" "Depends libqt6network6" "Depends libqt6keychain1"; do
    read -r name pkg <<<"$want"
    grep -Eq "(^|, )$pkg(,|$| )" <<<"$(field "$name")" || fail "$name does not name $pkg: $(field "$name")"
done

lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1
status=$?
cat "$work/lintian.log"
[[ $status -eq 0 ]] || fail "lintian reports errors or warnings"
grep -q '^[EW]: ' "$work/lintian.log" && fail "lintian reports errors or warnings"

stage=$work/stage
dpkg-deb -x "$deb" "$stage" || fail "dpkg-deb -x failed"
orvane=$stage/usr/bin/orvane

out=$(appstreamcli validate --no-net --pedantic "$stage"/usr/share/metainfo/*.metainfo.xml 2>&1) ||
    fail "appstreamcli validate: $out"
grep -q '^[EWIP]: ' <<<"$out" && fail "appstreamcli validate: $out"
for entry in "$stage"/usr/share/applications/*.desktop; do
    out=$(desktop-file-validate "$entry" 2>&1) && [[ -z "$out" ]] || fail "desktop-file-validate $entry: $out"
done

# The sync's module, in the program's library folder, takes from the
# program and its own libraries every symbol it needs.
modules=("$stage"/usr/lib/*/orvane/orvane-sync.so)
module=${modules[0]}
[[ -f "$module" ]] || fail "no orvane-sync.so in the package"
defined=$( (nm -D --defined-only "$orvane"; ldd "$module" | awk '/=> \// {print $3}' | xargs -r nm -D --defined-only) |
    awk '{print $3}' | sed 's/@.*//' | sort -u)
missing=$(nm -D --undefined-only "$module" | awk '$1 == "U" {print $2}' | sed 's/@.*//' | sort -u |
    comm -23 - <(echo "$defined"))
[[ -z "$missing" ]] || fail "orvane-sync.so needs what neither the program nor its libraries have: $missing"

version=$("$orvane" --version) || fail "$orvane --version failed"
[[ "$version" == "Orvane $(field Version)" ]] || fail "--version says '$version', the package is $(field Version)"
man=$(zcat "$stage/usr/share/man/man1/orvane.1.gz" | sed 's/\\-/-/g')
for option in $(LC_ALL=C.UTF-8 "$orvane" --help | grep -Eo '(^| |\()(--|/)[A-Za-z][A-Za-z-]*' | tr -d ' ('); do
    grep -qF -- "$option" <<<"$man" || fail "the manual page does not name $option"
done

bash "$top/tests/e2e/alert_countdown.sh" "$orvane" || fail "the staged program did not ring its alarm"
echo PASS
