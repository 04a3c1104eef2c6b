#!/usr/bin/env bash
# Folders of a test's own, so that no test reads or writes the settings, the
# remembered window or the kept history of the user who runs it.
#
# Sourced: isolated_home DIR makes DIR (created if need be) hold a home, the
# XDG folders (the runtime folder private, as Qt and D-Bus want it) and a
# current folder, exports them and changes into that current folder. No
# display of the user's stays named: a test that needs one (and a clipboard)
# starts a virtual X server of its own.
#
# Run: isolated_home.sh COMMAND ARGS... runs the command in such a tree, made
# fresh in the temporary folder and removed afterwards; its status is the
# command's.

isolated_home() {
  local root
  root=$(mkdir -p "$1" && cd "$1" && pwd) || return 1
  mkdir -p "$root/home" "$root/config" "$root/config-dirs" "$root/state" "$root/cache" "$root/data" \
    "$root/work" || return 1
  mkdir -p "$root/runtime" && chmod 700 "$root/runtime" || return 1
  export HOME=$root/home XDG_CONFIG_HOME=$root/config XDG_CONFIG_DIRS=$root/config-dirs \
    XDG_STATE_HOME=$root/state XDG_CACHE_HOME=$root/cache XDG_DATA_HOME=$root/data \
    XDG_RUNTIME_DIR=$root/runtime
  unset DISPLAY WAYLAND_DISPLAY
  cd "$root/work" || return 1
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -u
  tree=$(mktemp -d "${TMPDIR:-/tmp}/zelto-test.XXXXXX") || exit 1
  # A test may have left a folder unwritable to see a write fail.
  trap 'chmod -R u+rwx "$tree" 2>/dev/null; rm -rf "$tree"' EXIT
  trap 'exit 1' INT TERM HUP  # bash runs no EXIT trap on a signal it does not trap
  isolated_home "$tree" || exit 1
  "$@"
  exit $?
fi
