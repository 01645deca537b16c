#!/usr/bin/env bash
# Builds the Debian package from a built tree, installs it and runs what it installed: both programs'
# --version and --help, `corvella show` and `corvella import` (with a copy of ExifTool in its bundled
# place), the manual pages, the shell completions of bash, zsh and fish, and the window under Xvfb; lintian must find no error and no warning, the
# desktop entry and the AppStream metadata must pass their validators, and the entry must not make the
# window the opener of plain text. The package goes into a scratch folder; in CI (CI=true, as root) it is also
# installed into the machine with apt-get, checked there and removed again.
# Usage: scripts/package_test.sh BUILD_DIR. Exits 77 (skipped) where dpkg is missing.
set -euo pipefail

build=$(realpath "$1")
repo=$(realpath "$(dirname "$0")/..")
if ! command -v dpkg-deb >/dev/null; then
    echo "Skipped: dpkg is missing, this is no Debian system to build and install the package on."
    exit 77
fi
missing=()
for tool in cpack dpkg-shlibdeps apt-get lintian desktop-file-validate update-desktop-database xdg-mime \
    appstreamcli man xvfb-run xauth xdotool zsh fish; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Missing tools: ${missing[*]} (./test.sh installs them)" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
app_id=com.corvella.desktop
version=$("$build/host/corvella" --version)
version=${version#corvella }
export LC_ALL=C.UTF-8 LANGUAGE=
mkdir -p "$work/lists" "$work/card" "$work/home"
list="$work/lists/list.csv"
cp "$repo/tests/fixtures/lists/semicolon_german_utf8bom.csv" "$list"

# The package, and its dependencies resolved by this system's apt.
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(echo "$work"/package/corvella-desktop_*.deb)
[ -f "$deb" ] || fail "cpack made no corvella-desktop_*.deb"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libimage-exiftool-perl fonts-noto-color-emoji; do
    [[ "$depends" == *"$package"* ]] || fail "Depends lacks $package: $depends"
done
apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1 \
    || { cat "$work/apt.log" >&2; fail "apt-get cannot install the package"; }
[ "$(dpkg-deb -f "$deb" Homepage)" = https://corvella.com/ ] || fail "the package names no Homepage"

# lintian: no error, no warning, and none of the hardening notes (they are only informational).
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 \
    || fail "lintian: $(cat "$work/lintian.log")"
! grep -E '^I: .* hardening-' "$work/lintian.log" || fail "lintian finds the programs without hardening"

root="$work/root"
dpkg-deb -x "$deb" "$root"
share="$root/usr/share"

# Desktop entry, AppStream metadata, icons.
desktop="$share/applications/$app_id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate: $desktop"
for key in Name GenericName Comment; do
    for language in de es fr it nl; do
        grep -q "^$key\[$language\]=." "$desktop" || fail "$key[$language] missing in the desktop entry"
    done
done
appstreamcli validate-tree --no-net --pedantic "$root" >"$work/appstream.log" 2>&1 \
    || { cat "$work/appstream.log" >&2; fail "appstreamcli validate-tree"; }
grep -q "<release version=\"$version\"" "$share/metainfo/$app_id.metainfo.xml" \
    || fail "the AppStream metadata has no release entry for $version"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16 24 32 48 64 128 256 512; do
    [ -f "$share/icons/hicolor/${size}x$size/apps/$icon.png" ] || fail "no ${size}px icon $icon"
done
[ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon"

# Offered for lists, but never made the opener of every text file: on a system without defaults of
# its own, xdg-mime names the window for CSV and JSON files and nothing for plain text.
xdg="$work/xdg"
mkdir -p "$xdg/data/applications" "$xdg/config" "$xdg/dirs"
cp "$desktop" "$xdg/data/applications/"
update-desktop-database "$xdg/data/applications"
mime_default() {
    env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
        XDG_DATA_HOME="$xdg/data" XDG_DATA_DIRS="$xdg/dirs" XDG_CONFIG_HOME="$xdg/config" XDG_CONFIG_DIRS="$xdg/dirs" \
        xdg-mime query default "$1"
}
for type in text/csv application/json; do
    [ "$(mime_default $type)" = "$app_id.desktop" ] || fail "the window is not offered for $type"
done
[ -z "$(mime_default text/plain)" ] || fail "the window would open every plain text file"

# Documentation as Debian keeps it: a machine-readable copyright file and a changelog of this version.
doc="$share/doc/corvella-desktop"
head -n 1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "the copyright file is not machine-readable"
changed=$(zcat "$doc/changelog.Debian.gz" | head -n 1 | sed -n 's/^corvella-desktop (\([^)]*\)).*/\1/p')
[ "$changed" = "$(dpkg-deb -f "$deb" Version)" ] || fail "the changelog's last version is '$changed'"

# The manual pages: no warnings from man, and every word of each program's --help in its page but the
# two headings that manual pages name differently (Usage: SYNOPSIS, Exit codes: EXIT STATUS). The
# window's program answers --help without a display.
words() { tr -cs '[:alnum:]-' '\n' | tr '[:upper:]' '[:lower:]' | grep -vx 'usage\|codes' | sort -u; }
for program in corvella corvella-desktop; do
    manual="$share/man/man1/$program.1.gz"
    MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" >"$work/manual.txt" 2>"$work/manual.err"
    [ ! -s "$work/manual.err" ] || { cat "$work/manual.err" >&2; fail "man warns about $program.1"; }
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$build/host/$program" --help >"$work/help.txt" \
        || fail "$program --help ended with $?"
    absent=$(comm -23 <(words <"$work/help.txt") <(words <"$work/manual.txt"))
    [ -z "$absent" ] || fail "words of $program --help missing in its manual page: $absent"
done

# The completions of corvella, where bash, zsh and fish look for those of packages: bash and fish
# complete the commands, the options, the values of --copy-mode, folders after --card and selection
# lists; zsh reads its script.
bash_completion="$share/bash-completion/completions/corvella"
zsh_completion="$share/zsh/vendor-completions/_corvella"
fish_completion="$share/fish/vendor_completions.d/corvella.fish"
for file in "$bash_completion" "$zsh_completion" "$fish_completion"; do
    [ -f "$file" ] || fail "no completion $file"
done
mkdir -p "$work/complete/CARD_A" "$work/complete/CARD_B"
touch "$work/complete/a.csv" "$work/complete/b.TXT" "$work/complete/c.json" "$work/complete/photo.jpg"
# The candidates bash offers for the words $2..., the last one being completed; sorted, one line.
bash_offers() {
    (cd "$work/complete" && bash --norc -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
        _corvella; printf "%s\n" "${COMPREPLY[@]}"' _ "$bash_completion" "$@") | sort | paste -sd ' '
}
fish_offers() {
    (cd "$work/complete" && fish --no-config -c "source '$fish_completion'; complete -C '$1'") | cut -f1 | sort | paste -sd ' '
}
check_offers() {
    [ "$2" = "$3" ] || fail "the $1 completion offers '$2', not '$3'"
}
check_offers bash "$(bash_offers corvella '')" "--help --version import show verify"
check_offers bash "$(bash_offers corvella import list.csv --copy-mode '')" "auto both imageOnly rawOnly"
check_offers bash "$(bash_offers corvella import list.csv --dr)" "--dry-run"
check_offers bash "$(bash_offers corvella import list.csv --card CA)" "CARD_A CARD_B"
check_offers bash "$(bash_offers corvella show '')" "CARD_A CARD_B a.csv b.TXT c.json"
check_offers fish "$(fish_offers 'corvella ')" "import show verify"
check_offers fish "$(fish_offers 'corvella import list.csv --copy-mode ')" "auto both imageOnly rawOnly"
check_offers fish "$(fish_offers 'corvella import list.csv --q')" "--quiet"
check_offers fish "$(fish_offers 'corvella import list.csv --target CA')" "CARD_A/ CARD_B/"
check_offers fish "$(fish_offers 'corvella show ')" "CARD_A/ CARD_B/ a.csv b.TXT c.json"
zsh -n "$zsh_completion" || fail "zsh cannot read $zsh_completion"
head -n 1 "$zsh_completion" | grep -qx '#compdef corvella' || fail "$zsh_completion names no command"
grep -qF '(rawOnly imageOnly auto both)' "$zsh_completion" || fail "$zsh_completion lacks the copy modes"

# Runs the installed programs under the prefix $1 (the scratch root's usr, or /usr).
check_programs() {
    local prefix=$1
    [ "$("$prefix/bin/corvella" --version)" = "corvella $version" ] || fail "$prefix/bin/corvella --version"
    [ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/corvella-desktop" --version)" = "corvella-desktop $version" ] \
        || fail "$prefix/bin/corvella-desktop --version"
    # The installed program reads the list as the built one does.
    diff <("$build/host/corvella" show "$list") <("$prefix/bin/corvella" show "$list") \
        || fail "$prefix/bin/corvella show differs from the build's"
    check_window "$prefix"
}

# The window under Xvfb: it opens from the installed files, loads the list named on its command line
# (which it records in the settings file), prints nothing, and ends on Ctrl+Q.
check_window() {
    local prefix=$1 settings="$work/home/.config/Corvella/Corvella Desktop.ini"
    rm -rf "$work/home/.config" "$work/tmp" && mkdir "$work/tmp"
    cat >"$work/window.sh" <<'EOF'
set -u
prefix=$1 work=$2 list=$3 settings=$4
env -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM HOME="$work/home" TMPDIR="$work/tmp" \
    "$prefix/bin/corvella-desktop" "$list" 2>"$work/window.err" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Corvella Desktop$' | head -n 1)
[ -n "$window" ] || { echo "no window appeared"; exit 1; }
library=$(grep -o '/[^ ]*/libApp\.so$' "/proc/$pid/maps" | head -n 1)
[ "$library" = "$(echo "$prefix"/lib/*/corvella-desktop/libApp.so)" ] || { echo "loaded the library '$library'"; exit 1; }
deadline=$((SECONDS + 60))
until grep -qxF "listFolder=$(dirname "$list")" "$settings" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || { echo "the list was not loaded"; exit 1; }
    sleep 0.1
done
xdotool windowfocus --sync "$window" key ctrl+q
wait "$pid" || { echo "the window ended with status $?"; exit 1; }
EOF
    xvfb-run -a -s "-screen 0 1400x900x24" bash "$work/window.sh" "$prefix" "$work" "$list" "$settings" \
        || fail "the window from $prefix: $(cat "$work/window.err")"
    [ ! -s "$work/window.err" ] || fail "the window from $prefix printed: $(cat "$work/window.err")"
    [ -z "$(ls -A "$work/tmp")" ] || fail "the window left $(ls -A "$work/tmp") behind"
}

check_programs "$root/usr"

# A copy of ExifTool in the bundled place comes first.
bundled="$share/corvella-desktop/exiftool/exiftool"
mkdir -p "$(dirname "$bundled")"
printf '#!/bin/sh\n[ "$1" = -ver ] && echo 99.01\n' >"$bundled"
chmod +x "$bundled"
"$root/usr/bin/corvella" import "$list" --card "$work/card" --target "$work/out" >"$work/import.log" || true
grep -qF "🔧 ExifTool 99.01 found" "$work/import.log" \
    || fail "the installed corvella did not find the bundled ExifTool: $(cat "$work/import.log")"

if [ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    trap 'apt-get purge -y -qq -o DPkg::Lock::Timeout=120 corvella-desktop >/dev/null 2>&1; rm -rf "$work"' EXIT
    apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=120 "$deb" >"$work/apt.log" 2>&1 \
        || { cat "$work/apt.log" >&2; fail "apt-get install $deb"; }
    check_programs /usr
fi
echo "The package $(basename "$deb") installs and runs."
