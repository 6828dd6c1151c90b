#!/usr/bin/env bash
# The hand-off needs no network library: neither the window program nor its
# launcher loads QtNetwork or what it pulls in (Kerberos, GSS-API, libproxy,
# the resolver), which a start would otherwise pay for in loading time.
set -euo pipefail
: "${DRAVONTILE_PROGRAM:?}" "${DRAVONTILE_LAUNCHER:?}"
status=0
for binary in "$DRAVONTILE_PROGRAM" "$DRAVONTILE_LAUNCHER"; do
  libraries=$(ldd "$binary") || { echo "FAIL: ldd $binary failed"; exit 1; }
  unwanted=$(grep -E -o '^\s*lib(Qt6Network|krb5|krb5support|gssapi_krb5|k5crypto|com_err|keyutils|proxy|resolv)\.so[^ ]*' \
               <<<"$libraries" | tr -d '[:blank:]' || true)
  if [ -n "$unwanted" ]; then
    echo "FAIL: $(basename "$binary") loads $(echo $unwanted)"
    status=1
  else
    echo "$(basename "$binary"): $(grep -c '=>' <<<"$libraries") libraries, none of the network's"
  fi
done
[ "$status" = 0 ] && echo PASS
exit "$status"
