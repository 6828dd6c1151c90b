#!/usr/bin/env bash
# Installation and Debian package check, without touching the machine:
#   1. cmake --install into a temporary prefix: every file where the
#      file-system hierarchy expects it, the MIME package accepted by
#      update-mime-database, the desktop entry naming the launcher;
#   2. cpack builds the .deb into a temporary folder: its control data
#      (dpkg-deb -I) and its file list (dpkg-deb -c).
# Installing and removing the package for real (dpkg -i / dpkg -r) is a
# manual step, described in the README.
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

expected=(
  bin/dravontile
  bin/dravontile-open
  share/applications/dravontile.desktop
  share/mime/packages/dravontile.xml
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
for program in dravontile dravontile-open; do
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
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
fi
if command -v update-mime-database >/dev/null; then
  timeout 60 update-mime-database "$prefix/share/mime" >"$scratch/mime.log" 2>&1 ||
    { cat "$scratch/mime.log" >&2; fail "update-mime-database rejects the package"; }
  grep -q ':application/x-dravontile-document:\*\.dvn' "$prefix/share/mime/globs2" ||
    fail "compiled MIME database lacks *.dvn"
fi

# 2. the Debian package
command -v dpkg-deb >/dev/null || { echo "dpkg-deb not found: package not checked"; exit 0; }
timeout 300 cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
deb=$(find "$scratch/package" -maxdepth 1 -name 'dravontile_*.deb' | head -n 1)
[ -n "$deb" ] || fail "cpack made no dravontile_*.deb"

control=$(dpkg-deb -f "$deb")
grep -qx 'Package: dravontile' <<<"$control" || fail "package name: $control"
grep -q '^Depends:.*libqt6widgets6' <<<"$control" || fail "no dependency on the Qt widgets library: $control"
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
echo "PASS: $(basename "$deb")"
