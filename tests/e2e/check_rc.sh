#!/usr/bin/env bash
# Checks the Windows resources and the pictures that ship with Ventaris.
#
#   tests/e2e/check_rc.sh REPO_ROOT
#
# 1. resources/ventaris.rc compiles with the MinGW resource compiler to a COFF object; the object,
#    read back as a resource script, holds the seven icon images (48/32/16 px at 8 bits, then
#    256/48/32/16 px at 32 bits), the version block with its numbers and texts, and the manifest.
# 2. resources/ventaris.manifest is well-formed XML (when python3 is there to parse it) and says
#    what the program needs: asInvoker, common controls 6.0.0.0, Windows 7/8/8.1/10, DPI awareness.
# 3. The three pictures are PNG files; the logo is exactly 150 x 55, the maps are full-size.
#
# Exits non-zero when any check fails.
set -uo pipefail

if [ $# -ne 1 ] || [ ! -d "$1" ]; then
    echo "usage: $0 REPO_ROOT" >&2
    exit 2
fi
ROOT="$(cd "$1" && pwd)"
cd "$ROOT" || exit 2

TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT

passed=0
failed=0
ok() { echo "ok   $*"; passed=$((passed + 1)); }
bad() { echo "FAIL $*"; failed=$((failed + 1)); }
check() { # check DESCRIPTION COMMAND...
    local what="$1"; shift
    if "$@"; then ok "$what"; else bad "$what"; fi
}

WINDRES=x86_64-w64-mingw32-windres
if ! command -v "$WINDRES" >/dev/null; then
    echo "FAIL $WINDRES not found (package binutils-mingw-w64-x86-64)"
    exit 1
fi

# ------------------------------------------------------------------ resource script
# The resource compiler preprocesses with the MinGW C compiler when there is one; the script
# includes no Windows headers, so the host's preprocessor does as well.
PREPROCESS=()
if ! command -v x86_64-w64-mingw32-gcc >/dev/null; then
    if command -v cpp >/dev/null; then
        PREPROCESS=(--preprocessor=cpp --preprocessor-arg=-DRC_INVOKED)
    else
        echo "FAIL no C preprocessor for $WINDRES (neither x86_64-w64-mingw32-gcc nor cpp)"
        exit 1
    fi
fi

if "$WINDRES" "${PREPROCESS[@]}" resources/ventaris.rc -O coff -o "$TMP/ventaris.res" 2>"$TMP/windres.err"; then
    ok "resources/ventaris.rc compiles to a COFF object"
else
    bad "resources/ventaris.rc compiles to a COFF object"
    sed 's/^/     /' "$TMP/windres.err"
    echo "$passed passed, $failed failed"
    exit 1
fi

if "$WINDRES" -J coff -i "$TMP/ventaris.res" -O rc -o "$TMP/back.rc" 2>"$TMP/back.err"; then
    ok "the COFF object reads back"
else
    bad "the COFF object reads back"
    sed 's/^/     /' "$TMP/back.err"
    echo "$passed passed, $failed failed"
    exit 1
fi

# icon group: "width height colours pad", planes, bits, bytes, index, one row per image, in order
got_icons="$(grep 'Element no' "$TMP/back.rc" | sed -E 's/^ *"([^"]*)", *1, *([0-9]+),.*/\1 \2/')"
want_icons='\060\060\000\000 8
\040\040\000\000 8
\020\020\000\000 8
\000\000\000\000 32
\060\060\000\000 32
\040\040\000\000 32
\020\020\000\000 32'
if [ "$got_icons" = "$want_icons" ]; then
    ok "icon group: 48/32/16 px at 8 bits, 256/48/32/16 px at 32 bits"
else
    bad "icon group: 48/32/16 px at 8 bits, 256/48/32/16 px at 32 bits"
    printf '     got:\n%s\n' "$got_icons" | sed 's/^/     /'
fi
check "seven icon images" test "$(grep -c 'RT_ICON' "$TMP/back.rc")" -eq 7

has_line() { grep -qxF -- "$1" "$TMP/back.rc"; }
check "FILEVERSION 1.1.1.0" has_line " FILEVERSION 1, 1, 1, 0"
check "PRODUCTVERSION 1.1.1.0" has_line " PRODUCTVERSION 1, 1, 1, 0"
check "string table 040904B0" has_line '    BLOCK "040904B0"'
check "translation U.S. English, Unicode" has_line '    VALUE "Translation", 0x409, 1200'
while IFS='|' read -r key value; do
    check "version text $key = \"$value\"" has_line "      VALUE \"$key\", \"$value\""
done <<'EOF'
ProductVersion|1-1
FileDescription|Explore how force vectors create Earth's wind
PackageInfo|Explore vectors, forces, and Earth's wind.
Release|Final
ProductName|Ventaris
InternalName|Ventaris
EOF
for key in CompanyName LegalCopyright LongVersion OriginalFilename; do
    check "version text $key names the maker or the file" \
        grep -qE "^      VALUE \"$key\", \"[^\"]*(Quillmoor|Ventaris\\.exe)[^\"]*\"\$" "$TMP/back.rc"
done
check "manifest as resource 1 of type 24" grep -q '^1 24 /\* RT_MANIFEST \*/' "$TMP/back.rc"
check "manifest resource carries asInvoker" grep -q 'level=""asInvoker""' "$TMP/back.rc"

# ------------------------------------------------------------------ manifest
MANIFEST=resources/ventaris.manifest
if command -v python3 >/dev/null; then
    check "manifest is well-formed XML" python3 -c 'import sys, xml.etree.ElementTree as E; E.parse(sys.argv[1])' "$MANIFEST"
else
    echo "skip manifest XML parse (no python3)"
fi
while IFS='|' read -r what pattern; do
    check "manifest: $what" grep -qF -- "$pattern" "$MANIFEST"
done <<'EOF'
execution level asInvoker|<requestedExecutionLevel level="asInvoker"
common controls 6.0.0.0|name="Microsoft.Windows.Common-Controls" version="6.0.0.0"
Windows 7|{35138b9a-5d96-4fbd-8e2d-a2440225f93a}
Windows 8|{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}
Windows 8.1|{1f676c76-80e1-4239-95bb-83d0f6d0da78}
Windows 10|{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}
dpiAware True/pm|>True/pm</dpiAware>
dpiAwareness permonitorv2,permonitor|>permonitorv2,permonitor</dpiAwareness>
EOF

# ------------------------------------------------------------------ pictures
# Prints "WIDTH HEIGHT" from a PNG's IHDR chunk, or nothing when the file is not a PNG.
png_size() {
    local f="$1" sig ihdr
    [ -f "$f" ] || return 1
    sig="$(od -An -tx1 -N8 "$f" | tr -d ' \n')"
    [ "$sig" = "89504e470d0a1a0a" ] || return 1
    ihdr="$(od -An -c -j12 -N4 "$f" | tr -d ' \n')"
    [ "$ihdr" = "IHDR" ] || return 1
    od -An -tu1 -j16 -N8 "$f" | awk '{ printf "%d %d\n", ((($1*256)+$2)*256+$3)*256+$4, ((($5*256)+$6)*256+$7)*256+$8 }'
}

while read -r name min_w max_w min_h max_h; do
    f="resources/pictures/$name"
    size="$(png_size "$f")"
    if [ -z "$size" ]; then
        bad "$name is a PNG file"
        continue
    fi
    read -r w h <<< "$size"
    if [ "$w" -ge "$min_w" ] && [ "$w" -le "$max_w" ] && [ "$h" -ge "$min_h" ] && [ "$h" -le "$max_h" ]; then
        ok "$name is a PNG of ${w} x ${h}"
    else
        bad "$name is ${w} x ${h}, wanted ${min_w}..${max_w} x ${min_h}..${max_h}"
    fi
done <<'EOF'
Quillmoorsmall.png                  150 150  55  55
Winkel_triple_projection_SWtrim.png 800 1200 450 800
robinson_1440July.png               1400 1480 650 800
EOF

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
