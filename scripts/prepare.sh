# Shared by run.sh and test.sh: installs the Debian packages the build, the tests and the program
# need when any is missing, then configures and builds into build/.
# Sourced, not run: the caller has set -euo pipefail and is in the repository's top folder.

corvella_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-qpa-plugins qcoro-qt6-dev libicu-dev libxxhash-dev
    libimage-exiftool-perl
    fonts-material-design-icons-iconfont fonts-noto-color-emoji fonts-dejavu-core
    xdg-utils qt6-translations-l10n librsvg2-bin
)
# What the tests need beyond the build: the package test builds, checks (lintian), validates and
# installs the Debian package and starts the installed window on a virtual display, and tries the
# package's shell completions in zsh and fish; strace shows the order of flushes and renames of an import;
# FUSE gives the tests a file system that stores bytes wrong.
corvella_test_packages=(
    dpkg-dev lintian desktop-file-utils appstream man-db xvfb xauth xdotool strace zsh fish dbus-daemon
    libfuse3-dev fuse3
)

corvella_install_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages: ${missing[*]}" >&2
        echo "Install them as root: apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

corvella_build() {
    corvella_install_packages "${corvella_packages[@]}"
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build "$@"
}
