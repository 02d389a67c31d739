# Shared by the scripts: moves to the project's root and offers set-up and build steps.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

fail() {
    echo "$*" >&2
    exit 1
}

# Installs the Debian packages that the project needs, and any that are named, if this machine lacks them.
install_missing() {
    command -v dpkg-query >/dev/null && command -v apt-get >/dev/null ||
        fail "These scripts set up Debian 12 only. Elsewhere, install the equivalents of scripts/lib/packages.txt and use the CMake presets."

    local package missing=() as_root=()
    for package in $(<scripts/lib/packages.txt) "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "Install these packages as root first: ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build <preset> [target...]
build() {
    local preset=$1
    shift
    install_missing
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    ninja -C "build/$preset" "$@"
}

# The browser engine refuses to start its sandbox as root.
if ((EUID == 0)); then
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi
