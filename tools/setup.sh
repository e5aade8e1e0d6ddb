# Shared by ./play and ./check, from the project's root: installs what is missing, and builds.

fail() {
    echo "quellspire: $*" >&2
    exit 1
}

install_missing_packages() {
    local wanted missing=() package as_root=()
    mapfile -t wanted < <(grep -vE '^(#|$)' packages.txt)

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        command -v clang++-19 >/dev/null ||
            fail "this is not Debian. Install your system's equivalents of these packages, then try again: ${wanted[*]}"
        echo "This is not Debian, so nothing is installed. Should the build fail, install your system's equivalents" \
            "of these packages: ${wanted[*]}" >&2
        return 0
    fi

    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq || echo "Could not refresh the package lists; trying with the old ones." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "could not install the packages above. Check the network and try again."
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null ||
        fail "could not configure the build; the reason is above."
    ninja -C "build/$preset" "$@" || fail "the build failed; the reason is above."
}
