#!/usr/bin/env bash
# Maintainer's check that the README's set-up works on a stock Debian 12: builds
# a minimal Debian 12 root with mmdebstrap from this machine's Debian mirror,
# clones this repository's committed HEAD (or REV) into it, and runs
# `make test JOBS=$JOBS` there as root. Prints the result and the time taken.
# Not part of `make test`: it downloads a few GB of Debian packages and takes long.
#
# Usage (as root, with mmdebstrap installed):
#   scripts/check-debian12.sh [REV]     KEEP=1 keeps the root; JOBS=3 by default
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
rev=${1:-HEAD}
jobs=${JOBS:-3}
[ "$(id -u)" -eq 0 ] || { echo "check-debian12: run as root (chroot and mounts)" >&2; exit 2; }
command -v mmdebstrap >/dev/null || { echo "check-debian12: apt-get install mmdebstrap" >&2; exit 2; }

# The mirror as this machine's apt is set up (deb822 or one-line sources).
sources=()
for file in /etc/apt/sources.list.d/*.sources /etc/apt/sources.list; do
  [ -s "$file" ] && grep -q "bookworm" "$file" && sources+=("$file")
done
[ ${#sources[@]} -gt 0 ] || { echo "check-debian12: no bookworm sources in /etc/apt" >&2; exit 2; }

root=$(mktemp -d /var/tmp/vessaryn-debian12.XXXXXX)
mounts=()
cleanup() {
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -R -l "${mounts[i]}" 2>/dev/null || true; done
  if [ "${KEEP:-0}" = 1 ]; then echo "check-debian12: root kept in $root"; else rm -rf --one-file-system "$root"; fi
}
trap cleanup EXIT

start=$(date +%s)
echo "check-debian12: building a minimal Debian 12 root in $root"
mmdebstrap --variant=minbase --include=ca-certificates,git,make bookworm "$root" "${sources[@]}"

echo "check-debian12: cloning $rev"
git clone --quiet --no-local "$repo" "$root/opt/vessaryn"
git -C "$root/opt/vessaryn" checkout --quiet --detach "$(git -C "$repo" rev-parse "$rev")"

cp /etc/resolv.conf "$root/etc/resolv.conf"
# Where this machine reaches the registries through a proxy with a certificate
# authority of its own, the root trusts the same local authorities (public
# certificates only), and Node.js and npm are pointed at the system's bundle.
extra_ca=()
if compgen -G "/usr/local/share/ca-certificates/*.crt" >/dev/null; then
  cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
  chroot "$root" update-ca-certificates >/dev/null
  extra_ca=(NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt npm_config_cafile=/etc/ssl/certs/ca-certificates.crt)
fi
mount -t proc proc "$root/proc" && mounts+=("$root/proc")
for fs in sys dev; do
  # Slaves: nothing unmounted in the root reaches this machine's own mounts.
  mount --rbind "/$fs" "$root/$fs" && mounts+=("$root/$fs")
  mount --make-rslave "$root/$fs"
done
mount -t tmpfs tmpfs "$root/dev/shm" && mounts+=("$root/dev/shm")
mount -t tmpfs tmpfs "$root/tmp" && mounts+=("$root/tmp")

set +e
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  LANG=C.UTF-8 CI=true "${extra_ca[@]}" bash -c "cd /opt/vessaryn && make test JOBS=$jobs </dev/null"
status=$?
set -e
elapsed=$(($(date +%s) - start))
printf 'check-debian12: make test in a clean Debian 12 root %s (exit %d) after %dm%02ds\n' \
  "$([ $status -eq 0 ] && echo passed || echo FAILED)" "$status" $((elapsed / 60)) $((elapsed % 60))
exit $status
