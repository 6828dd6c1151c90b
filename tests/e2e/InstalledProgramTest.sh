#!/usr/bin/env bash
# A program started from an installation leaves the user's data folder to
# the installation's files:
#   1. installed (cmake --install into a temporary prefix that plays /usr,
#      its data folder on XDG_DATA_DIRS), a start writes nothing below
#      $XDG_DATA_HOME;
#   2. a per-user registration of ours that names a program gone (left by a
#      removed package or build), and one that names the installed program
#      itself, are removed at its next start, folders and caches included;
#   3. the same program with its data folder off XDG_DATA_DIRS (the desktop
#      would not see the installation's entry) registers for the user, as one
#      from the build folder does (RegistrationTest).
source "$(dirname "$0")/harness.sh"
e2e_begin "$0"
MAIN_WINDOW='^Dravontile( - Dravon1)?$'
e2e_require DRAVONTILE_BUILD_DIR
E2E_TIMEOUT=20

prefix="$E2E_ROOT/usr"
timeout 120 cmake --install "$DRAVONTILE_BUILD_DIR" --prefix "$prefix" >"$E2E_ART/install.log" 2>&1 ||
  e2e_fail "cmake --install failed (log: $E2E_ART/install.log)"
program="$prefix/bin/dravontile"
[ -x "$program" ] || e2e_fail "no $program"
export XDG_DATA_DIRS="$prefix/share:$E2E_ROOT/system"
data=$XDG_DATA_HOME
entry="$data/applications/dravontile.desktop"

# start_and_end: starts the installed program, waits for its window, and
# ends it after the desktop's caches had time to be refreshed.
start_and_end() {
  e2e_start "$program"
  local pid=$E2E_LAST_PID
  e2e_wait_window_matching "$MAIN_WINDOW" >/dev/null
  sleep 3
  kill -TERM "$pid"
  e2e_wait_exit "$pid" >/dev/null
}

data_folder_is_empty() {
  local left
  left=$(cd "$data" && find . -mindepth 1)
  [ -z "$left" ] || e2e_fail "$1: written below the data folder:"$'\n'"$left"
}

# 1.
start_and_end
data_folder_is_empty "installed start"

# 2. A registration as a program in another place wrote it, with every file
# of it and the desktop's caches.
stale_registration() {
  local try_exec=$1
  mkdir -p "$data/applications" "$data/mime/packages" "$data/icons/hicolor/16x16/apps" \
           "$data/icons/hicolor/32x32/mimetypes"
  printf '[Desktop Entry]\nType=Application\nName=Dravontile\nTryExec=%s\nExec=%s-open open %%f\nMimeType=application/x-dravontile-document;\n' \
    "$try_exec" "$try_exec" >"$entry"
  cp "$prefix/share/mime/packages/dravontile.xml" "$data/mime/packages/dravontile.xml"
  cp "$prefix/share/icons/hicolor/16x16/apps/dravontile.png" "$data/icons/hicolor/16x16/apps/"
  cp "$prefix/share/icons/hicolor/32x32/mimetypes/application-x-dravontile-document.png" \
     "$data/icons/hicolor/32x32/mimetypes/"
  if command -v update-mime-database >/dev/null; then
    update-mime-database "$data/mime"
    [ -f "$data/mime/globs2" ] || e2e_fail "no user MIME database to begin with"
  fi
  if command -v update-desktop-database >/dev/null; then
    update-desktop-database "$data/applications"
  fi
}
for stale in "$E2E_ROOT/removed/bin/dravontile" "$program"; do
  stale_registration "$stale"
  start_and_end
  data_folder_is_empty "registration naming $stale"
done

# A registration of another program that exists (a build folder's) stays.
stale_registration "$DRAVONTILE_PROGRAM"
kept=$(cat "$entry")
start_and_end
[ "$(cat "$entry" 2>/dev/null)" = "$kept" ] || e2e_fail "a working program's registration was removed"
rm -rf "${data:?}"/*

# 3.
export XDG_DATA_DIRS="$E2E_ROOT/system"
start_and_end
grep -qxF "TryExec=$program" "$entry" || e2e_fail "off XDG_DATA_DIRS: no registration for the user"
e2e_pass
