# Shared by the set-up scripts: install the packages in scripts/deps, configure a build, time a phase.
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

# The program as operators run it: gcc, optimised, in unity batches.
configure_build()
{
  local build="$1"
  shift
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON "$@" >/dev/null
}

# Everything, compiled once for the tests and the fuzz targets alike: clang with AddressSanitizer,
# UBSan and fuzzing instrumentation, unoptimised (the tests run in seconds either way), with line
# tables only, so that a sanitizer's report names its lines.
configure_checked_build()
{
  local build="$1"
  shift
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_C_FLAGS_DEBUG=-gline-tables-only -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
    -DVELTRANE_FUZZ=ON -DCMAKE_UNITY_BUILD=ON "$@" >/dev/null
}

# The CPU time, in clock ticks, of the programs the script ran and waited for.
children_cpu_ticks()
{
  local stat
  read -r stat <"/proc/$$/stat"
  stat=${stat##*) }
  read -r -a fields <<<"$stat"
  echo $((fields[13] + fields[14]))
}

# Runs one phase of a script ("phase NAME COMMAND...") and prints its wall time and the CPU time of
# what it ran.
phase()
{
  local name="$1"
  shift
  local started ended before after
  started=$(date +%s%N)
  before=$(children_cpu_ticks)
  "$@"
  ended=$(date +%s%N)
  after=$(children_cpu_ticks)
  awk -v n="$name" -v w="$(((ended - started) / 1000000))" -v c="$((after - before))" -v t="$(getconf CLK_TCK)" \
    'BEGIN { printf "phase %-10s wall %8.1f s   CPU %9.1f s\n", n, w / 1000, c / t }'
}
