# shellcheck shell=bash
# Sourced by test.sh: the tests run as a user of the calculator would run
# them, in a home that holds a remembered zoom of 300 %, other rates and a
# kept history of 1 000 entries, named by the XDG variables too, with a
# zelto.ini and a list file in every folder a test starts in, all of it
# read-only. No test may read or change any of it, so every test passes as on
# a fresh machine, and at the end every file is as it was.

user=$(mktemp -d "${TMPDIR:-/tmp}/zelto-user.XXXXXX")
# The files planted beside the tests, one a line (a file: a stage may run in a subshell).
planted=$(mktemp "${TMPDIR:-/tmp}/zelto-planted.XXXXXX")
trap 'chmod -R u+rwx "$user"; rm -rf "$user"; xargs -r -d "\n" rm -f <"$planted"; rm -f "$planted"' EXIT
# An interrupted run tidies up too: bash runs no EXIT trap on a signal it does not trap.
trap 'exit 1' INT TERM HUP
mkdir -p "$user/home/.config/zelto" "$user/home/.local/state/zelto" "$user/xdg/zelto" "$user/runtime" "$user/files"
printf '[window]\nzoom=300\n' >"$user/home/.config/zelto/remembered.conf"
printf '9.5\n0.25\n' | tee "$user/home/.config/zelto/zelto.ini" "$user/xdg/zelto/zelto.ini" "$user/files/zelto.ini" >/dev/null
{ echo 'zelto history 1'; for i in $(seq 1000); do printf '1 2 %s\t(1 ; 2 ; %s)\n' "$i" "$i"; done; } \
  >"$user/home/.local/state/zelto/history"
printf '1000 5 10\n' >"$user/files/vlist.dat"
chmod -R a-w,go-rx "$user"
user_tree() { (cd "$user" && find . -printf '%p %y %m %s\n' && find . -type f -exec sha256sum {} +) | sort; }
user_before=$(user_tree)

# as_user COMMAND...: runs a stage as that user, once the files are planted
# in the current folder and beside every test of the build folders named in
# ZELTO_BUILDS. npm's download cache (the page's test tools) is no test's:
# it stays in the build folder.
as_user() {
  local folder name
  for folder in . ${ZELTO_BUILDS:+$(find "$ZELTO_BUILDS" -name CTestTestfile.cmake -printf '%h\n')}; do
    for name in zelto.ini vlist.dat; do
      [ -e "$folder/$name" ] && continue
      cp -p "$user/files/$name" "$folder/$name"
      echo "$folder/$name" >>"$planted"
    done
  done
  HOME=$user/home XDG_CONFIG_HOME=$user/home/.config XDG_STATE_HOME=$user/home/.local/state \
    XDG_CACHE_HOME=$user/home/.cache XDG_DATA_HOME=$user/home/.local/share XDG_CONFIG_DIRS=$user/xdg \
    XDG_RUNTIME_DIR=$user/runtime npm_config_cache=$PWD/build-web/npm-cache npm_config_update_notifier=false "$@"
}

# Fails, with what differs, unless the home and every planted file are as they were.
user_unchanged() {
  local f
  [ "$(user_tree)" = "$user_before" ] || { diff <(echo "$user_before") <(user_tree); return 1; }
  while read -r f; do cmp "$f" "$user/files/${f##*/}" || return 1; done <"$planted"
}
