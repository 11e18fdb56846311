# Shared by the scripts beside this file.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages [test]: installs what is missing from packages.txt.
install_packages() {
    local missing=() name use
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of scripts/packages.txt yourself." >&2
        return
    fi
    while read -r name use; do
        [[ -z $name || $name == \#* || (-n $use && $use != "${1:-}") ]] && continue
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$name" 2>/dev/null) == installed ]] || missing+=("$name")
    done <"$root/scripts/packages.txt"
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET]
build() (
    cd "$root"
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" >&2
    cmake --build --preset "$1" ${2:+--target "$2"} >&2
)
