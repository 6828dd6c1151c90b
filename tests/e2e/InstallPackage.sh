#!/usr/bin/env bash
# Installation and Debian package check, without touching the machine:
#   1. cmake --install into a temporary prefix: every file where the
#      file-system hierarchy expects it, the MIME package accepted by
#      update-mime-database, the desktop entry naming the launcher and
#      accepted by desktop-file-validate, the AppStream metadata accepted by
#      appstreamcli, the manual pages readable by man without a warning;
#   2. cpack builds the .deb into a temporary folder: its control data
#      (dpkg-deb -f: name, version, dependencies), its file list
#      (dpkg-deb -c), and lintian finds no error but the placeholder
#      maintainer address (warnings are shown).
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

for tool in cmake cpack dpkg-deb desktop-file-validate appstreamcli lintian update-mime-database man; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh)"
done

metainfo=share/metainfo/org.dravontile.Dravontile.metainfo.xml
expected=(
  bin/dravontile
  bin/dravontile-open
  bin/dravontile-cli
  share/applications/dravontile.desktop
  share/mime/packages/dravontile.xml
  "$metainfo"
  share/man/man1/dravontile.1.gz
  share/man/man1/dravontile-open.1.gz
  share/man/man1/dravontile-cli.1.gz
  share/doc/dravontile/copyright
  share/doc/dravontile/changelog.gz
  share/icons/hicolor/16x16/apps/dravontile.png
  share/icons/hicolor/32x32/apps/dravontile.png
  share/icons/hicolor/16x16/mimetypes/application-x-dravontile-document.png
  share/icons/hicolor/32x32/mimetypes/application-x-dravontile-document.png
)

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
for icon in "$prefix"/share/icons/hicolor/*/*/*.png; do
  head -c 8 "$icon" | od -An -tx1 | grep -q '89 50 4e 47 0d 0a 1a 0a' || fail "not a PNG: $icon"
done

entry="$prefix/share/applications/dravontile.desktop"
grep -qx 'Exec=dravontile-open open %f' "$entry" || fail "desktop entry does not open through the launcher"
grep -qx 'TryExec=dravontile' "$entry" || fail "desktop entry does not name the program"
grep -qx 'MimeType=application/x-dravontile-document;' "$entry" || fail "desktop entry lacks the MIME type"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
timeout 60 update-mime-database "$prefix/share/mime" >"$scratch/mime.log" 2>&1 ||
  { cat "$scratch/mime.log" >&2; fail "update-mime-database rejects the package"; }
grep -q ':application/x-dravontile-document:\*\.dvn' "$prefix/share/mime/globs2" ||
  fail "compiled MIME database lacks *.dvn"

# AppStream: valid without the network, for the program's desktop entry and
# the document type it opens.
timeout 120 appstreamcli validate --no-net "$prefix/$metainfo" ||
  fail "appstreamcli rejects the AppStream metadata"
for line in '<launchable type="desktop-id">dravontile.desktop</launchable>' \
            '<mediatype>application/x-dravontile-document</mediatype>' '<summary>' '<description>' \
            '<screenshot type="default">'; do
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
# No maintainer scripts: the desktop's caches follow dpkg file triggers.
dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -Eq '(postinst|prerm|postrm|preinst)$' &&
  fail "package carries maintainer scripts"

# lintian: no error but the placeholder maintainer address, which whoever
# builds the package replaces (DRAVONTILE_MAINTAINER); warnings are shown.
placeholder='dravontile@localhost'
timeout 300 lintian --allow-root --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1 ||
  grep -q '^E: ' "$scratch/lintian.log" || { cat "$scratch/lintian.log" >&2; fail "lintian did not run"; }
cat "$scratch/lintian.log"
errors=$(grep '^E: ' "$scratch/lintian.log" |
  grep -Ev "^E: dravontile: bogus-mail-host(-in-debian-changelog)? .*$placeholder" || true)
[ -z "$errors" ] || fail "lintian errors:"$'\n'"$errors"
echo "PASS: $(basename "$deb")"
