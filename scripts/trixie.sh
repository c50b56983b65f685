#!/usr/bin/env bash
# Runs a command of the project's in a Debian 13 (trixie) system, from a Debian 12 machine:
# a chroot made with debootstrap on first use, from the Debian mirror this machine's apt uses,
# and kept for the next
# (in $TOLVANE_TRIXIE, /var/cache/tolvane/trixie unless set). The project is copied in afresh
# to /root/tolvane, a folder no other user can enter, as a newcomer's clone in a home folder is:
# what the users some tests add run must be copied where they can read it. The command runs there
# as root, with /proc, /sys, /dev, /dev/pts, /dev/shm, /run and /tmp of its own, mounted in a
# mount namespace of this script's that ends with it.
# Usage: scripts/trixie.sh COMMAND [ARGUMENT...]   e.g. scripts/trixie.sh scripts/test.sh
set -euo pipefail
cd "$(dirname "$0")/.."
((EUID == 0)) || exec sudo "$0" "$@"
(($#)) || { echo "usage: $0 COMMAND [ARGUMENT...]" >&2; exit 2; }
source scripts/packages.sh
install_packages debootstrap
root=${TOLVANE_TRIXIE:-/var/cache/tolvane/trixie}

# Made whole or made again: the mark is written last.
if [[ ! -e $root/.tolvane-made ]]; then
    rm -rf "$root"
    mkdir -p "$root"
    mirror=$(scripts/debian_mirror.sh)
    echo "Debian 13 from $mirror"
    debootstrap --variant=minbase trixie "$root" "$mirror"
    touch "$root/.tolvane-made"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
chmod 700 "$root/root"
rm -rf "$root/root/tolvane"
mkdir -p "$root/root/tolvane"
tar --exclude=./.git --exclude='./build*' -cf - . | tar -C "$root/root/tolvane" -xf -

unshare --mount --propagation private /usr/bin/env ROOT="$root" bash -euc '
    # The root is a mount point, as on a running system: the tests make mount namespaces there.
    mount --bind "$ROOT" "$ROOT"
    mount -t proc proc "$ROOT/proc"
    mount -t sysfs sysfs "$ROOT/sys"
    mount --bind /dev "$ROOT/dev"
    mount --bind /dev/pts "$ROOT/dev/pts"
    for folder in dev/shm run tmp; do mount -t tmpfs tmpfs "$ROOT/$folder"; done
    chmod 1777 "$ROOT/dev/shm" "$ROOT/tmp"
    # As systemd-tmpfiles makes it at boot, for X servers that do not make it themselves.
    mkdir -m 1777 "$ROOT/tmp/.X11-unix"
    exec chroot "$ROOT" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        bash -c "cd /root/tolvane && exec \"\$@\"" bash "$@"
' bash "$@"
