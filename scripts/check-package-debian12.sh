#!/usr/bin/env bash
# Maintainer's check of the Debian package on a stock Debian 12: builds the
# package (`make deb`, unless a .deb is given), makes a minimal Debian 12 root
# with mmdebstrap from this machine's Debian mirror, installs the package there
# with `apt-get install ./vessaryn_….deb` (which brings its dependencies, as
# for a player), starts `vessaryn` as a player under Xvfb until the page is
# ready and has stored its first save, closes it, starts it again from its
# desktop entry and pictures the application menu's view of it, then removes
# the package (purge) and checks that none of its files, and nothing else,
# is left behind. Prints the result and the time taken; the pictures and logs
# go to build-deb/check/. Not part of `make test`: it downloads about a GB of
# Debian packages.
#
# Usage (as root, with mmdebstrap installed):
#   scripts/check-package-debian12.sh [PACKAGE.deb]     KEEP=1 keeps the root
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "check-package: run as root (chroot and mounts)" >&2; exit 2; }
command -v mmdebstrap >/dev/null || { echo "check-package: apt-get install mmdebstrap" >&2; exit 2; }
start=$(date +%s)
elapsed() { local s=$(($(date +%s) - start)); printf '%dm%02ds' $((s / 60)) $((s % 60)); }

if [ $# -gt 0 ]; then
  deb=$(realpath "$1")
else
  make -C "$repo" deb
  deb=$repo/build-deb/vessaryn_$(cd "$repo" && dpkg-parsechangelog -S Version)_amd64.deb
fi
[ -f "$deb" ] || { echo "check-package: no package $deb" >&2; exit 2; }
out=$repo/build-deb/check
rm -rf "$out"
mkdir -p "$out"
echo "check-package: $(basename "$deb") built or given after $(elapsed)"

# The mirror as this machine's apt is set up (deb822 or one-line sources).
sources=()
for file in /etc/apt/sources.list.d/*.sources /etc/apt/sources.list; do
  [ -s "$file" ] && grep -q "bookworm" "$file" && sources+=("$file")
done
[ ${#sources[@]} -gt 0 ] || { echo "check-package: no bookworm sources in /etc/apt" >&2; exit 2; }

root=$(mktemp -d /var/tmp/vessaryn-package.XXXXXX)
mounts=()
cleanup() {
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -R -l "${mounts[i]}" 2>/dev/null || true; done
  if [ "${KEEP:-0}" = 1 ]; then echo "check-package: root kept in $root"; else rm -rf --one-file-system "$root"; fi
}
trap cleanup EXIT

echo "check-package: building a minimal Debian 12 root in $root"
mmdebstrap --quiet --variant=minbase bookworm "$root" "${sources[@]}"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# Where this machine reaches the mirror through a proxy with a certificate
# authority of its own, the root trusts the same local authorities.
if compgen -G "/usr/local/share/ca-certificates/*.crt" >/dev/null; then
  mkdir -p "$root/usr/local/share/ca-certificates"
  cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
fi
mount -t proc proc "$root/proc" && mounts+=("$root/proc")
for fs in sys dev; do
  # Slaves: nothing unmounted in the root reaches this machine's own mounts.
  mount --rbind "/$fs" "$root/$fs" && mounts+=("$root/$fs")
  mount --make-rslave "$root/$fs"
done
mount -t tmpfs tmpfs "$root/dev/shm" && mounts+=("$root/dev/shm")
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp" && mounts+=("$root/tmp")
mkdir -p "$root/opt/check/out"
cp "$deb" "$repo"/scripts/package-check/{session.sh,menu.py} "$root/opt/check/"
in_root() { chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"; }

# What the check itself uses, installed first so that it is not counted as the package's:
# a display, a window manager, the menu's view, pictures, the database's reader.
echo "check-package: installing the check's own tools"
in_root apt-get update -q >"$out/update.log" 2>&1 || { tail -20 "$out/update.log"; exit 1; }
in_root apt-get install -y -q --no-install-recommends ca-certificates xvfb xauth x11-utils openbox wmctrl \
  imagemagick sqlite3 python3-gi gir1.2-gtk-3.0 libgtk-3-bin procps >"$out/tools.log" 2>&1 ||
  { tail -20 "$out/tools.log"; exit 1; }
in_root update-ca-certificates >/dev/null 2>&1 || true
in_root useradd --create-home --shell /bin/bash player

# The file names the package may touch, before and after: the system's
# folders, less apt's and dpkg's own records and caches.
snapshot() {
  in_root find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /tmp -o -path /run \
    -o -path /var/lib/dpkg -o -path /var/lib/apt -o -path /var/cache -o -path /var/log -o -path /opt/check \
    -o -path /home -o -path /root \) -prune -o -print | LC_ALL=C sort
}
snapshot >"$out/files-before-install.txt"

failures=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then echo "ok - $1"; else echo "not ok - $1"; failures=$((failures + 1)); fi
}
echo "check-package: apt-get install ./$(basename "$deb") after $(elapsed)"
install_start=$(date +%s)
check "apt-get installs the package and its dependencies" \
  in_root bash -c "cd /opt/check && apt-get install -y -q ./$(basename "$deb") >/opt/check/out/install.log 2>&1"
echo "check-package: installed in $(($(date +%s) - install_start)) s; $(grep -c '^Setting up' "$root/opt/check/out/install.log") packages set up"
in_root dpkg -L vessaryn | LC_ALL=C sort >"$out/package-files.txt"
snapshot >"$out/files-installed.txt"
check "every file of the package is under /usr" bash -c "! grep -v -e '^/\.$' -e '^/usr$' -e '^/usr/' '$out/package-files.txt'"

echo "check-package: the game under Xvfb, as a player, after $(elapsed)"
in_root chown -R player /opt/check/out
set +e
in_root su - player -c "xvfb-run -a -s '-screen 0 1700x880x24' /opt/check/session.sh /opt/check/out" \
  >"$out/session.txt" 2>&1
session=$?
set -e
cat "$out/session.txt" | grep -E '^(ok|not ok|session:|entry=|icon )'
failures=$((failures + $(grep -c '^not ok' "$out/session.txt" || true)))
check "the session ran to its end" test "$session" -le 1
check "the player's progress is in the data folder" \
  test -d "$root/home/player/.local/share/app.lumenfold.kindredvault"

echo "check-package: apt-get purge vessaryn after $(elapsed)"
check "apt-get removes the package" \
  in_root bash -c "apt-get purge -y -q vessaryn >/opt/check/out/remove.log 2>&1"
snapshot >"$out/files-removed.txt"
# Gone: every file the package held; nothing new; nothing else missing.
LC_ALL=C comm -13 "$out/files-installed.txt" "$out/files-removed.txt" >"$out/left-new.txt"
LC_ALL=C comm -23 "$out/files-installed.txt" "$out/files-removed.txt" >"$out/removed.txt"
LC_ALL=C comm -12 "$out/package-files.txt" "$out/files-removed.txt" | while read -r path; do
  [ -d "$root$path" ] || echo "$path"
done >"$out/left-behind.txt"
check "no file of the package is left" test ! -s "$out/left-behind.txt"
check "the removal adds no file" test ! -s "$out/left-new.txt"
check "the removal takes only the package's own files and folders" \
  bash -c "! LC_ALL=C comm -23 '$out/removed.txt' '$out/package-files.txt' | grep ."
check "the player's progress stays after the removal" \
  test -d "$root/home/player/.local/share/app.lumenfold.kindredvault"
cat "$out/left-behind.txt" "$out/left-new.txt"

cp "$root"/opt/check/out/* "$out/" 2>/dev/null || true
printf 'check-package: %s in a clean Debian 12 root after %s (%d failed); pictures and logs in %s\n' \
  "$([ $failures -eq 0 ] && echo passed || echo FAILED)" "$(elapsed)" "$failures" "$out"
[ "$failures" -eq 0 ]
