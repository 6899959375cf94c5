#!/usr/bin/env bash
# Checks of the Debian package made from a build tree.
#
#   package_check.sh build    BUILD_DIR VERSION           makes the package (cpack)
#   package_check.sh lintian  BUILD_DIR VERSION           lintian finds no error
#   package_check.sh contents BUILD_DIR VERSION HAS_CALC  the files and control fields
#   package_check.sh run      BUILD_DIR VERSION HAS_CALC PROBE
#                                       unpacked: the programs work from the packaged files
#
# HAS_CALC is 1 when the tree builds zelmora-calc. PROBE is the library that the test
# preloads into the packaged window to see what it shows and to close it (window_probe.cpp).
set -euo pipefail
step=$1
build_dir=$(cd "$2" && pwd)
version=$3
has_calc=${4:-0}
probe=${5:-}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

package_dir=$build_dir/package
deb=$package_dir/zelmora_${version}_$(dpkg --print-architecture).deb

if [ "$step" = build ]; then
    rm -rf "$package_dir"
    (cd "$build_dir" && cpack -G DEB) || fail "cpack could not make the package"
    [ -f "$deb" ] || fail "cpack made no $deb: $(ls "$package_dir" 2>/dev/null)"
    echo "package: $deb"
    exit 0
fi

[ -f "$deb" ] || fail "no package $deb: run the package_build test first"

case $step in
lintian)
    # Errors fail; warnings are printed and listed with their reasons in the README.
    lintian --fail-on error --display-info --tag-display-limit 0 "$deb" \
        || fail "lintian reports errors"
    echo "lintian: no errors"
    ;;

contents)
    expected=(
        ./usr/bin/zelmora
        ./usr/share/applications/zelmora.desktop
        ./usr/share/doc/zelmora/changelog.gz
        ./usr/share/doc/zelmora/copyright
        ./usr/share/icons/hicolor/scalable/apps/zelmora.svg
        ./usr/share/man/man1/zelmora.1.gz
        ./usr/share/zelmora/kalbor.klb
        "./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/zelmora/zelmora-print.so"
    )
    for size in 16 32 48 64 128 256; do
        expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/zelmora.png")
    done
    if [ "$has_calc" = 1 ]; then
        expected+=(./usr/bin/zelmora-calc ./usr/libexec/zelmora/zelmora-calc-sheet
            ./usr/share/man/man1/zelmora-calc.1.gz)
    fi

    # Every file, nothing more: mode, owner and path of each non-directory entry.
    listing=$(dpkg-deb --contents "$deb")
    actual=$(awk '$1 !~ /^d/ {print $6}' <<<"$listing" | sort)
    wanted=$(printf '%s\n' "${expected[@]}" | sort)
    diff <(echo "$wanted") <(echo "$actual") >&2 \
        || fail "the package's files differ from the list (< missing, > unexpected)"
    while read -r mode owner _ _ _ path; do
        [ "$owner" = root/root ] || fail "$path is owned by $owner"
        case $path in
            */) want=drwxr-xr-x ;;
            ./usr/bin/* | ./usr/libexec/*) want=-rwxr-xr-x ;;
            *) want=-rw-r--r-- ;;
        esac
        [ "$mode" = "$want" ] || fail "$path has mode $mode, expected $want"
    done <<<"$listing"

    field() { dpkg-deb --field "$deb" "$1"; }
    [ "$(field Package)" = zelmora ] || fail "package name $(field Package)"
    [ "$(field Version)" = "$version" ] || fail "version $(field Version), project $version"
    # dpkg-shlibdeps found the Qt libraries in the binaries.
    field Depends | grep -q 'libqt6widgets6' || fail "Depends lacks Qt Widgets: $(field Depends)"
    # Printing's module brings Qt PrintSupport, which the window itself does not link.
    field Depends | grep -q 'libqt6printsupport6' \
        || fail "Depends lacks Qt PrintSupport: $(field Depends)"
    field Depends | grep -q 'libc6' || fail "Depends lacks the C library: $(field Depends)"
    field Depends | grep -q 'qt6-translations-l10n' \
        || fail "Depends lacks Qt's translations for the dialogs: $(field Depends)"
    for name in Maintainer Section Priority Homepage Description; do
        [ -n "$(field "$name")" ] || fail "no $name field"
    done

    # The changelog's newest entry is this version, so a version bump needs an entry.
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    dpkg-deb -x "$deb" "$scratch"
    gunzip -c "$scratch/usr/share/doc/zelmora/changelog.gz" > "$scratch/changelog"
    logged=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)
    [ "$logged" = "$version" ] || fail "changelog's newest entry is $logged, the project is $version"
    # The man pages render without complaint.
    for page in "$scratch"/usr/share/man/man1/*.1.gz; do
        problems=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null || true)
        [ -z "$problems" ] || fail "$(basename "$page"): $problems"
    done
    echo "contents: ${#expected[@]} files as listed"
    ;;

run)
    [ -f "$probe" ] || fail "no window probe library at $probe"
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
    dpkg-deb -x "$deb" "$root"

    # The menu entry's paths are those of the installed system; here they lie under $root.
    entry=$root/usr/share/applications/zelmora.desktop
    entry_path=$(sed -n 's/^Path=//p' "$entry")
    entry_exec=$(sed -n 's/^Exec=//p' "$entry" | sed -E 's/ +%[A-Za-z]//g')
    case $entry_exec in
        /*) program=$root$entry_exec ;;
        *) program=$root/usr/bin/$entry_exec ;;
    esac
    [ -x "$program" ] || fail "the menu entry's program $entry_exec is not in the package"
    [ -d "$root$entry_path" ] || fail "the menu entry's folder $entry_path is not in the package"

    # The window loads printing when the user first prints, from a path relative to its own
    # folder: the module must be there, with every library it needs found.
    module=$(grep -m1 -E '^\.\./.*/zelmora-print\.so$' < <(strings "$program")) \
        || fail "the window names no print module"
    module=$(dirname "$program")/$module
    [ -f "$module" ] || fail "no print module where the window looks: $module"
    missing=$(ldd "$module" | grep 'not found' || true)
    [ -z "$missing" ] || fail "the print module lacks: $missing"

    # Runs the packaged window in a folder, as from a plain root shell (no XDG_RUNTIME_DIR);
    # prints what the probe saw and whatever else reached the terminal.
    run_window() {
        local status=0 output
        output=$(cd "$1" && QT_QPA_PLATFORM=offscreen timeout -s KILL 60 \
            env -u XDG_RUNTIME_DIR -u ZELMORA_QT_MESSAGES LD_PRELOAD="$probe" "$program" 2>&1) \
            || status=$?
        echo "$output"
        [ "$status" -eq 0 ] || { echo "$output" >&2; fail "the window exited with status $status in $1"; }
    }
    title="Zelmora  ::: www.norvask.example :::"

    seen=$(run_window "$root$entry_path")
    echo "$seen"
    grep -q "message box" <<<"$seen" && fail "a message box came up in the menu entry's folder"
    grep -qxF "window-probe: window \"$title\", input enabled, series INP" <<<"$seen" \
        || fail "the window did not come up with the table open"
    stray=$(grep -v '^window-probe: ' <<<"$seen" || true)
    [ -z "$stray" ] || fail "the window wrote to the terminal: $stray"

    # Where the table is missing the probe must see the message, or the check above
    # would prove nothing.
    empty=$root/empty
    mkdir "$empty"
    seen=$(run_window "$empty")
    grep -qxF "window-probe: message box \"Error\": Can't open 'kalbor.klb'" <<<"$seen" \
        || fail "no missing-table message where there is no table: $seen"
    grep -qF "input disabled" <<<"$seen" || fail "the input stayed enabled without a table"

    if [ "$has_calc" = 1 ]; then
        table=$root$entry_path/kalbor.klb
        result=$(cd "$empty" && "$root/usr/bin/zelmora-calc" --table "$table" IPE 300 \
            --format json) || fail "zelmora-calc failed on the packaged table"
        # IPE 300 is 53.81 cm² in the table.
        jq -e '.profile.series == "IPE" and .window.A > 53.80 and .window.A < 53.82' \
            <<<"$result" >/dev/null || fail "zelmora-calc IPE 300 gave: $result"
        echo "zelmora-calc: IPE 300 from the packaged table"
    fi
    echo "run: the packaged window opened the packaged table and closed cleanly"
    ;;

*)
    fail "unknown step $step"
    ;;
esac
