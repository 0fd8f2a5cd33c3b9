# Shared by the set-up scripts: install the packages in scripts/deps and configure a build.
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_deps()
{
  mapfile -t packages < <(grep -v '^\s*#' "$top/scripts/deps" | grep -v '^\s*$')
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

configure_build()
{
  local build="$1"
  shift
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}
