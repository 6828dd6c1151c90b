#!/usr/bin/env bash
# Installation and Debian package check, without touching the machine:
#   1. cmake --install into a temporary prefix: every file where the
#      file-system hierarchy expects it, the icons at every size of the icon
#      theme and as SVG, the MIME package accepted by update-mime-database,
#      the desktop entry naming the launcher, with keywords, a generic name
#      and the categories Science and MedicalSoftware, without an action (a
#      desktop starts actions without a file) and accepted by
#      desktop-file-validate without a remark, the file manager's print verb,
#      the AppStream metadata accepted by appstreamcli validate --pedantic
#      (its homepage, bug tracker and screenshot below DRAVONTILE_HOMEPAGE), the
#      manual pages readable by man without a warning; the programs hardened
#      (PIE, BIND_NOW, fortified C library calls: readelf);
#   2. cpack builds the .deb into a temporary folder: its control data
#      (dpkg-deb -f: name, version, dependencies), its file list
#      (dpkg-deb -c), appstreamcli compose lists the program with its icon
#      from the unpacked package, and lintian finds no tag at warning level
#      or above but the placeholder maintainer address.
# Installing and removing the package for real (dpkg -i / dpkg -r) is a
# manual step, described in the README. Every tool used here must be
# installed (scripts/install-deps.sh): a missing one fails the test.
#
#   InstallPackage.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: InstallPackage.sh BUILD_DIR}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/dravontile-install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for tool in cmake cpack dpkg-deb desktop-file-validate appstreamcli lintian update-mime-database man readelf python3; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh)"
done
appstreamcli compose --help >/dev/null 2>&1 || fail "appstreamcli compose is not installed (appstream-compose)"

metainfo=share/metainfo/org.dravontile.dravontile.metainfo.xml
icon_sizes=(16 22 24 32 48 64 128 256 512)
# The print module lives in the program's private folder, as the build was
# configured (lib/<multiarch>/dravontile).
module_dir=$(sed -n 's/^DRAVONTILE_PRINT_MODULE_DIR:STRING=//p' "$build/CMakeCache.txt")
[ -n "$module_dir" ] || fail "$build/CMakeCache.txt names no DRAVONTILE_PRINT_MODULE_DIR"
print_module=$module_dir/dravontile-printing.so
expected=(
  bin/dravontile
  bin/dravontile-open
  bin/dravontile-cli
  "$print_module"
  share/applications/dravontile.desktop
  share/kio/servicemenus/dravontile-print.desktop
  share/mime/packages/dravontile.xml
  "$metainfo"
  share/man/man1/dravontile.1.gz
  share/man/man1/dravontile-open.1.gz
  share/man/man1/dravontile-cli.1.gz
  share/doc/dravontile/copyright
  share/doc/dravontile/changelog.gz
  share/icons/hicolor/scalable/apps/dravontile.svg
  share/icons/hicolor/scalable/mimetypes/application-x-dravontile-document.svg
)
for size in "${icon_sizes[@]}"; do
  expected+=(share/icons/hicolor/${size}x${size}/apps/dravontile.png
             share/icons/hicolor/${size}x${size}/mimetypes/application-x-dravontile-document.png)
done

# 1. cmake --install
prefix="$scratch/prefix"
timeout 120 cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
  { cat "$scratch/install.log" >&2; fail "cmake --install failed"; }
for file in "${expected[@]}"; do
  [ -s "$prefix/$file" ] || fail "not installed: $file"
done
for program in dravontile dravontile-open dravontile-cli; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
done
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
[ "$installed" = "$(printf '%s\n' "${expected[@]}" | sort)" ] ||
  fail "installed files differ from the expected list:"$'\n'"$installed"
# Each PNG as large as its folder says, with transparency (colour type 6:
# RGBA); each SVG an SVG document.
for icon in "$prefix"/share/icons/hicolor/*x*/*/*.png; do
  folder=$(basename "$(dirname "$(dirname "$icon")")")
  python3 - "$icon" "$folder" <<'PY' || fail "$icon is not a ${folder} PNG with transparency"
import struct, sys
data = open(sys.argv[1], "rb").read(26)
width, height = struct.unpack(">II", data[16:24])
colour_type = data[25]
sys.exit(0 if data[:8] == b"\x89PNG\r\n\x1a\n" and f"{width}x{height}" == sys.argv[2] and colour_type == 6 else 1)
PY
done
for icon in "$prefix"/share/icons/hicolor/scalable/*/*.svg; do
  python3 -c 'import sys, xml.etree.ElementTree as E; sys.exit(E.parse(sys.argv[1]).getroot().tag != "{http://www.w3.org/2000/svg}svg")' "$icon" ||
    fail "not an SVG document: $icon"
done

# The window program needs no Qt print support at start, and finds its print
# module from its own folder at the path it carries (a UTF-16 literal).
grep -q 'NEEDED.*libQt6PrintSupport' <<<"$(readelf -dW "$prefix/bin/dravontile")" &&
  fail "bin/dravontile needs libQt6PrintSupport at start"
module_path=$(strings -el "$prefix/bin/dravontile" | grep -m1 '/dravontile-printing\.so$')
[ -s "$prefix/bin/$module_path" ] || fail "bin/dravontile looks for its print module at $module_path"

# Hardened programs: position-independent, relocations read-only and bound
# at start, and the C library's fortified calls in use.
for program in dravontile dravontile-open dravontile-cli; do
  file="$prefix/bin/$program"
  # Read whole before grep -q ends early (a pipe would fail with SIGPIPE).
  header=$(readelf -hW "$file") segments=$(readelf -lW "$file") dynamic=$(readelf -dW "$file")
  symbols=$(readelf --dyn-syms -W "$file")
  grep -Eq 'Type: +DYN' <<<"$header" || fail "$program is not position-independent"
  grep -q 'GNU_RELRO' <<<"$segments" || fail "$program has no read-only relocations"
  grep -Eq '\(FLAGS\) +BIND_NOW' <<<"$dynamic" || fail "$program is not bound at start (BIND_NOW)"
  grep -Eq ' __[a-z_]+_chk(@|$)' <<<"$symbols" || fail "$program calls no fortified function"
done

entry="$prefix/share/applications/dravontile.desktop"
grep -qx 'Exec=dravontile-open open %f' "$entry" || fail "desktop entry does not open through the launcher"
grep -qx 'TryExec=dravontile' "$entry" || fail "desktop entry does not name the program"
grep -qx 'MimeType=application/x-dravontile-document;' "$entry" || fail "desktop entry lacks the MIME type"
grep -qx 'GenericName=Homeopathic Repertory' "$entry" || fail "desktop entry lacks its generic name"
grep -q '^Keywords=repertory;.*homeopathy;' "$entry" || fail "desktop entry lacks its keywords"
! grep -q '^Actions=\|^\[Desktop Action' "$entry" || fail "desktop entry has an action, which starts without a file"
grep -qx 'Categories=Science;MedicalSoftware;' "$entry" || fail "desktop entry is not Science;MedicalSoftware;"
hints=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate rejects the entry:"$'\n'"$hints"
[ -z "$hints" ] || fail "desktop-file-validate has remarks:"$'\n'"$hints"
# The print verb is the file manager's, for a file of the document type.
menu="$prefix/share/kio/servicemenus/dravontile-print.desktop"
grep -qx 'MimeType=application/x-dravontile-document;' "$menu" || fail "print verb not for the document type"
grep -qx 'Exec=dravontile-open print %f' "$menu" || fail "print verb does not print through the launcher"
timeout 60 update-mime-database "$prefix/share/mime" >"$scratch/mime.log" 2>&1 ||
  { cat "$scratch/mime.log" >&2; fail "update-mime-database rejects the package"; }
grep -q ':application/x-dravontile-document:\*\.dvn' "$prefix/share/mime/globs2" ||
  fail "compiled MIME database lacks *.dvn"

# AppStream: valid without the network, for the program's desktop entry and
# the document type it opens.
timeout 120 appstreamcli validate --pedantic --no-net "$prefix/$metainfo" >"$scratch/validate.log" 2>&1 ||
  { cat "$scratch/validate.log" >&2; fail "appstreamcli rejects the AppStream metadata"; }
! grep -E '^[EWIP]: ' "$scratch/validate.log" || fail "appstreamcli validate --pedantic has remarks"
for line in '<launchable type="desktop-id">dravontile.desktop</launchable>' \
            '<mediatype>application/x-dravontile-document</mediatype>' '<summary>' '<description>' \
            '<screenshot type="default">' '/screenshots/main-window.png</image>' '<release version=' \
            '<category>Science</category>' '<category>MedicalSoftware</category>'; do
  grep -qF "$line" "$prefix/$metainfo" || fail "AppStream metadata lacks $line"
done
# The web addresses share the package's homepage as their base.
homepage=$(sed -n 's/^DRAVONTILE_HOMEPAGE:STRING=//p' "$build/CMakeCache.txt")
for line in "<url type=\"homepage\">$homepage</url>" "<url type=\"bugtracker\">$homepage/issues</url>" \
            ">$homepage/screenshots/main-window.png</image>"; do
  grep -qF "$line" "$prefix/$metainfo" || fail "AppStream metadata lacks $line"
done

# Manual pages: each renders without a warning and names its exit statuses,
# files and environment.
for page in dravontile dravontile-open dravontile-cli; do
  file="$prefix/share/man/man1/$page.1.gz"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>"$scratch/man.log") ||
    fail "man cannot show $page.1"
  [ ! -s "$scratch/man.log" ] || { cat "$scratch/man.log" >&2; fail "man warns about $page.1"; }
  for section in NAME SYNOPSIS DESCRIPTION "EXIT STATUS" FILES ENVIRONMENT; do
    grep -qx "$section" <<<"$text" || fail "$page.1 has no $section section"
  done
done
grep -Eq '^Copyright: [0-9]{4}(-[0-9]{4})? the Dravontile developers$' "$prefix/share/doc/dravontile/copyright" ||
  fail "copyright file does not name the copyright holder"
grep -qF 'License: MIT' "$prefix/share/doc/dravontile/copyright" || fail "copyright file lacks the licence"
grep -qF 'THE SOFTWARE IS PROVIDED "AS IS"' "$prefix/share/doc/dravontile/copyright" ||
  fail "copyright file lacks the licence text"

# 2. the Debian package
timeout 300 cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
deb=$(find "$scratch/package" -maxdepth 1 -name 'dravontile_*.deb' | head -n 1)
[ -n "$deb" ] || fail "cpack made no dravontile_*.deb"

control=$(dpkg-deb -f "$deb")
grep -qx 'Package: dravontile' <<<"$control" || fail "package name: $control"
grep -q '^Depends:.*libqt6widgets6' <<<"$control" || fail "no dependency on the Qt widgets library: $control"
for package in fonts-liberation shared-mime-info; do
  grep -Eq "^Depends:(.*[ ,])?$package(,|\$| )" <<<"$control" || fail "no dependency on $package: $control"
done
grep -Eq '^Recommends:(.*[ ,])?qt6-wayland(,|$| )' <<<"$control" || fail "does not recommend qt6-wayland: $control"
grep -q '^Version: ' <<<"$control" || fail "no version: $control"
dpkg-deb -I "$deb" >/dev/null || fail "dpkg-deb -I fails"

contents=$(dpkg-deb -c "$deb")
for file in "${expected[@]}"; do
  grep -q " \./usr/$file\$" <<<"$contents" || fail "package lacks /usr/$file"
done
grep -q ' \./usr/bin/dravontile$' <<<"$contents" || fail "package lacks the program"

# A software centre's catalogue, composed from the unpacked package without
# the network: the program, with its icon.
dpkg-deb -x "$deb" "$scratch/unpacked"
timeout 300 appstreamcli compose --no-net --origin=dravontile --result-root="$scratch/catalogue" \
  "$scratch/unpacked" >"$scratch/compose.log" 2>&1 || { cat "$scratch/compose.log" >&2; fail "appstreamcli compose failed"; }
cat "$scratch/compose.log"
! grep -Eiq '^ *E: |error' "$scratch/compose.log" || fail "appstreamcli compose reports an error"
catalogue=$(find "$scratch/catalogue" -name 'dravontile.xml.gz' | head -n 1)
[ -n "$catalogue" ] || fail "appstreamcli compose wrote no catalogue"
listing=$(zcat "$catalogue")
grep -qF '<id>org.dravontile.dravontile</id>' <<<"$listing" || fail "the catalogue does not list the program"
grep -Eq '<icon type="cached"[^>]*>[^<]*dravontile[^<]*\.png</icon>' <<<"$listing" ||
  fail "the catalogue lists the program without its icon:"$'\n'"$listing"
for size in 64x64 128x128; do
  [ -n "$(find "$scratch/catalogue" -path "*icons*/$size/*dravontile*.png")" ] || fail "no $size icon in the catalogue"
done
# No maintainer scripts: the desktop's caches follow dpkg file triggers.
dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -Eq '(postinst|prerm|postrm|preinst)$' &&
  fail "package carries maintainer scripts"

# lintian: no tag at warning level or above but the placeholder maintainer
# address, which whoever builds the package replaces (DRAVONTILE_MAINTAINER);
# lesser tags are shown.
placeholder='dravontile@localhost'
timeout 300 lintian --allow-root --fail-on none --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1 ||
  { cat "$scratch/lintian.log" >&2; fail "lintian did not run"; }
cat "$scratch/lintian.log"
findings=$(grep -E '^[EW]: ' "$scratch/lintian.log" |
  grep -Ev "^E: dravontile: bogus-mail-host(-in-debian-changelog)? .*$placeholder" || true)
[ -z "$findings" ] || fail "lintian errors or warnings:"$'\n'"$findings"
echo "PASS: $(basename "$deb")"
