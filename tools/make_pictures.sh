#!/usr/bin/env bash
# Regenerates the pictures and the icon that Ventaris ships:
#   resources/pictures/Winkel_triple_projection_SWtrim.png  world map, arid land brown, vegetated land green
#   resources/pictures/robinson_1440July.png                the Earth in July, as seen from space
#   resources/pictures/Quillmoorsmall.png                   the maker's wordmark, 150 x 55
#   resources/ventaris.ico                                  the program icon
#
# The maps are drawn with GMT from the GSHHG coastlines (low resolution) and the DCW country outlines
# (Greenland and Antarctica). Coastlines alone do not say where land is dry, so the dry belts are laid
# over the land as a smooth field built from a table of desert and steppe areas below, clipped to the
# coastlines. The logo and the icon are drawn with QPainter by tools/make_logo_icon.cpp.
#
# The build never runs this script: the files it writes are committed.
#
# Usage: tools/make_pictures.sh [maps] [logo] [icon]     (no argument: all of them)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PICTURES="$ROOT/resources/pictures"
ICON="$ROOT/resources/ventaris.ico"

want_maps=0 want_logo=0 want_icon=0
if [ $# -eq 0 ]; then
    want_maps=1 want_logo=1 want_icon=1
fi
for arg in "$@"; do
    case "$arg" in
        maps) want_maps=1 ;;
        logo) want_logo=1 ;;
        icon) want_icon=1 ;;
        *) echo "usage: $0 [maps] [logo] [icon]" >&2; exit 2 ;;
    esac
done

# ---------------------------------------------------------------- packages
missing_packages() {
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            echo "$p"
        fi
    done
}

ensure_packages() {
    local missing
    missing="$(missing_packages "$@")"
    [ -z "$missing" ] && return 0
    echo "Installing: $missing" >&2
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    # shellcheck disable=SC2086
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

if [ "$want_maps" -eq 1 ]; then
    ensure_packages gmt gmt-gshhg-low gmt-dcw ghostscript
fi
if [ "$want_logo" -eq 1 ] || [ "$want_icon" -eq 1 ]; then
    ensure_packages g++ pkg-config qt6-base-dev fonts-urw-base35 fontconfig
fi

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
# GMT keys its modern-mode session by the parent process unless told a name; the drawing runs in
# subshells, whose last command bash may exec directly, so name the session.
export GMT_SESSION_NAME="ventaris_pictures_$$"
# Keep GMT's user folder (where its session folders go) and its temporary files in the scratch
# folder, so that nothing is left behind, not even after a failed run.
export GMT_USERDIR="$WORK/gmt_user" GMT_TMPDIR="$WORK"
mkdir -p "$GMT_USERDIR"
mkdir -p "$PICTURES"

# ---------------------------------------------------------------- field helpers
# All fields live on a quarter-degree global grid. Expressions are GMT grdmath reverse Polish notation;
# grdmath runs with -Ve (errors only), as it warns of every long command line it cannot keep in a
# grid's history.
GRID=(-Rd -I0.25 -r)

# ramp V A B: 0 below A, 1 above B, linear between (V is a grid file)
ramp() { echo "$1 $2 SUB $3 $2 SUB DIV 0 MAX 1 MIN"; }

# Dry areas: centre longitude, centre latitude, half-widths in degrees, dryness (1 = true desert).
# Each area is a flattened bell, exp(-r^3.2) in units of its half-widths: a plateau and a soft rim.
DRY_AREAS='
  8   23   25   8    1.00   Sahara
 28   25    8   7    1.00   Libyan desert
  8   15.5 27   3.5  0.45   Sahel
 47   22    9   7    1.00   Arabian peninsula
 41   33    6   3    0.72   Syrian desert
 57   31    8   4.5  0.82   Iranian plateau
 65   29    5   3    0.80   Baluchistan
 71   27    4   3    0.80   Thar
 61   41    8   4    0.88   Karakum and Kyzylkum
 68   48   17   4    0.45   Kazakh steppe
 83   39    7   2.6  1.00   Taklamakan
 88   33    9   3.5  0.55   Tibetan plateau
105   42   11   3.8  0.88   Gobi
105   47   15   4.5  0.42   Mongolian steppe
 46    7    5   4    0.75   Horn of Africa
 21  -24    5   5    0.70   Kalahari
 15  -23    2.5 7    1.00   Namib
 21  -31    5   2.5  0.62   Karoo
 44  -23    1.5 2    0.45   south-west Madagascar
132  -25   13   7    1.00   Australian interior
134  -24   19  10.5  0.55   Australian rangeland
-114  35    5   6    0.95   Great Basin and Mojave
-111  30    3   4    0.85   Sonoran desert
-105  29    4   4    0.80   Chihuahuan desert
-102  40    5   9    0.38   High Plains
-70.5 -21   1.8 9    1.00   Atacama
-75.5 -10   1.5 5    0.80   Peruvian coast
-67  -33    3   5    0.58   Monte
-68.5 -45   3.5 6    0.66   Patagonian steppe
-40   -8    3   3    0.42   Caatinga
'

# Writes the fields that both maps use:
#   xw.nc, yw.nc  longitude and latitude, gently warped, so that shapes built on them look natural
#                 (the longitude terms use whole multiples, so the warp joins up across 180 degrees)
#   dry.nc        dryness 0..1: the dry areas above combined as independent chances, 1 - prod(1 - w g)
#   abslat.nc     |warped latitude|, for the colours that follow the climate belts
#   grain.nc      a fine deterministic grain in -1..1 for the satellite-like texture
make_fields() {
    gmt grdmath -Ve "${GRID[@]}" X Y 9 MUL X 4 MUL ADD SIND 3 MUL ADD X 13 MUL Y 7 MUL SUB 30 ADD SIND 1.5 MUL ADD \
        X 31 MUL Y 23 MUL ADD SIND 0.7 MUL ADD = "$WORK/xw.nc"
    gmt grdmath -Ve "${GRID[@]}" Y X 8 MUL 20 ADD SIND 2 MUL ADD X 5 MUL Y 15 MUL ADD 60 ADD SIND 1.2 MUL ADD \
        X 27 MUL Y 33 MUL SUB SIND 0.6 MUL ADD = "$WORK/yw.nc"
    local expr="1" lon lat sx sy w name
    while read -r lon lat sx sy w name; do
        [ -z "$lon" ] && continue
        expr="$expr 1 $WORK/xw.nc $lon SUB $sx DIV SQR $WORK/yw.nc $lat SUB $sy DIV SQR ADD 1.6 POW NEG EXP $w MUL SUB MUL"
    done <<< "$DRY_AREAS"
    gmt grdmath -Ve $expr NEG 1 ADD 0 MAX 1 MIN = "$WORK/dry.nc"
    gmt grdmath -Ve "$WORK/yw.nc" ABS = "$WORK/abslat.nc"
    gmt grdmath -Ve "$WORK/xw.nc" 23 MUL "$WORK/yw.nc" 17 MUL ADD SIND \
        "$WORK/xw.nc" 41 MUL "$WORK/yw.nc" 29 MUL SUB 50 ADD SIND ADD \
        "$WORK/xw.nc" 67 MUL "$WORK/yw.nc" 61 MUL ADD 10 ADD SIND 0.7 MUL ADD \
        "$WORK/xw.nc" 97 MUL "$WORK/yw.nc" 89 MUL SUB 80 ADD SIND 0.5 MUL ADD 3.2 DIV = "$WORK/grain.nc"
}

# channel_by_latitude C0 L1 C1 L2 C2 ...: piecewise-linear colour channel over |latitude|
channel_by_latitude() {
    local expr="$1" prev_c="$1" prev_l=0
    shift
    while [ $# -ge 2 ]; do
        local l="$1" c="$2"; shift 2
        expr="$expr $(ramp "$WORK/abslat.nc" "$prev_l" "$l") $c $prev_c SUB MUL ADD"
        prev_l="$l" prev_c="$c"
    done
    echo "$expr"
}

# ---------------------------------------------------------------- Winkel tripel world map
# A thematic map: vegetated land green (tundra paler), semi-arid land tan, desert brown, ice white,
# water light blue, a faint graticule under the land.
draw_winkel() {
    local out="$PICTURES/Winkel_triple_projection_SWtrim.png"
    # classes: 0 vegetated, 1 tundra, 2 semi-arid, 3 desert
    gmt grdmath -Ve "$WORK/abslat.nc" 64 GT "$WORK/dry.nc" 0.3 LT MUL \
        "$WORK/dry.nc" 0.36 GE 2 MUL "$WORK/dry.nc" 0.62 GE ADD MAX = "$WORK/class.nc"
    cat > "$WORK/class.cpt" <<'EOF'
0 96/156/72    1 96/156/72
1 150/170/112  2 150/170/112
2 214/190/128  3 214/190/128
3 190/140/80   4 190/140/80
EOF
    (
        cd "$WORK"
        gmt begin winkel png E150
            gmt set MAP_FRAME_PEN 0.8p,70/90/110 MAP_GRID_PEN_PRIMARY 0.3p,165/195/220
            gmt coast -JR0/6.6667i -Rd -Dl -A1000 -S205/228/245 -C205/228/245
            gmt basemap -Bg30 -B+n
            gmt coast -Dl -A1000 -Gc
                gmt grdimage class.nc -Cclass.cpt -nn
            gmt coast -Q
            gmt coast -Dl -A1000 -EGL,AQ+g246/248/250
            gmt coast -Dl -A1000 -W0.25p,80/105/80
            gmt basemap -B0
        gmt end
    )
    cp "$WORK/winkel.png" "$out"
    echo "wrote $out"
}

# ---------------------------------------------------------------- Robinson July Earth
# A satellite-like view of July: deep blue ocean with a lighter coastal shelf, forests dark green,
# dry land sand to bright tan, northern tundra olive, ice sheets white, the small summer Arctic ice
# cap and the large winter sea-ice ring round Antarctica.
draw_robinson() {
    local out="$PICTURES/robinson_1440July.png"
    local ch base_expr
    local -a desert_expr
    # colours of the vegetated land by |latitude|: rain forest, savanna fringe, temperate, boreal, tundra
    local -a veg_r=(30  12 44  28 58  45 66  56 36  64 88  72 122)
    local -a veg_g=(74  12 92  28 102 45 106 56 68  64 92  72 112)
    local -a veg_b=(28  12 36  28 44  45 50  56 34  64 62  72 90)
    # dry land: steppe, sand, bright desert
    local -a dry_r=(140 188 214)
    local -a dry_g=(130 152 182)
    local -a dry_b=(80  100 132)
    gmt grdmath -Ve "${GRID[@]}" Y NEG 59 SUB 2 DIV 0 MAX 1 MIN = "$WORK/land_ice.nc"
    local -a land_ice_colour=(238 242 246)
    local j=0
    for ch in r g b; do
        case $ch in
            r) base_expr="$(channel_by_latitude "${veg_r[@]}")"; desert_expr=("${dry_r[@]}") ;;
            g) base_expr="$(channel_by_latitude "${veg_g[@]}")"; desert_expr=("${dry_g[@]}") ;;
            b) base_expr="$(channel_by_latitude "${veg_b[@]}")"; desert_expr=("${dry_b[@]}") ;;
        esac
        gmt grdmath -Ve $base_expr = "$WORK/veg_$ch.nc"
        local d0="${desert_expr[0]}" d1="${desert_expr[1]}" d2="${desert_expr[2]}"
        # desert colour from dryness, then the mix of vegetation and desert by a smooth step of dryness
        gmt grdmath -Ve $d0 $(ramp "$WORK/dry.nc" 0.35 0.75) $d1 $d0 SUB MUL ADD \
            $(ramp "$WORK/dry.nc" 0.75 1) $d2 $d1 SUB MUL ADD = "$WORK/des_$ch.nc"
        gmt grdmath -Ve $(ramp "$WORK/dry.nc" 0.18 0.62) = "$WORK/t.nc"
        gmt grdmath -Ve "$WORK/t.nc" "$WORK/t.nc" MUL 3 2 "$WORK/t.nc" MUL SUB MUL = "$WORK/mix.nc"
        gmt grdmath -Ve "$WORK/veg_$ch.nc" "$WORK/des_$ch.nc" "$WORK/veg_$ch.nc" SUB "$WORK/mix.nc" MUL ADD \
            "$WORK/grain.nc" 0.08 MUL 1 ADD MUL 0 MAX 255 MIN = "$WORK/land1_$ch.nc"
        gmt grdmath -Ve "$WORK/land1_$ch.nc" ${land_ice_colour[$j]} "$WORK/land1_$ch.nc" SUB "$WORK/land_ice.nc" MUL ADD \
            = "$WORK/land_$ch.nc"
        j=$((j + 1))
    done
    # The water, as one colour field: deep blue, lighter over the shelves (land close by, from a
    # blurred land mask), and sea ice: the small Arctic cap of July near 79 N and the Antarctic
    # winter ring near 61 S, each with a wavy, soft edge.
    gmt grdlandmask "${GRID[@]}" -Dl -A1000 -N0/1 -G"$WORK/landmask.nc"
    gmt grdfilter "$WORK/landmask.nc" -Fg800 -D2 -G"$WORK/near_land.nc"
    gmt grdmath -Ve "$WORK/near_land.nc" 2.5 MUL 0 MAX 1 MIN = "$WORK/shelf.nc"
    gmt grdmath -Ve "$WORK/yw.nc" 79.5 "$WORK/xw.nc" 2 MUL SIND 2 MUL ADD "$WORK/xw.nc" 5 MUL 40 ADD COSD 1.5 MUL ADD \
        "$WORK/xw.nc" 11 MUL 10 ADD SIND 0.8 MUL ADD SUB = "$WORK/north_edge.nc"
    gmt grdmath -Ve -60.5 "$WORK/xw.nc" 3 MUL 20 ADD SIND 2.2 MUL ADD "$WORK/xw.nc" 7 MUL COSD 1.2 MUL ADD \
        "$WORK/xw.nc" 13 MUL 50 ADD SIND 0.7 MUL ADD "$WORK/yw.nc" SUB = "$WORK/south_edge.nc"
    gmt grdmath -Ve $(ramp "$WORK/north_edge.nc" -0.8 0.8) $(ramp "$WORK/south_edge.nc" -1 1) MAX \
        "$WORK/grain.nc" 0.06 MUL 0.92 ADD MUL = "$WORK/ice.nc"
    local -a deep=(12 34 86) shelf=(28 72 138) ice=(236 241 246)
    local k=0
    for ch in r g b; do
        gmt grdmath -Ve ${deep[$k]} "$WORK/shelf.nc" ${shelf[$k]} ${deep[$k]} SUB MUL ADD = "$WORK/water0_$ch.nc"
        gmt grdmath -Ve "$WORK/water0_$ch.nc" ${ice[$k]} "$WORK/water0_$ch.nc" SUB "$WORK/ice.nc" MUL ADD = "$WORK/water_$ch.nc"
        k=$((k + 1))
    done
    gmt grdmix "$WORK/water_r.nc" "$WORK/water_g.nc" "$WORK/water_b.nc" -C -Ni -G"$WORK/water.tif"
    gmt grdmix "$WORK/land_r.nc" "$WORK/land_g.nc" "$WORK/land_b.nc" -C -Ni -G"$WORK/land.tif"
    (
        cd "$WORK"
        gmt begin robinson png E150
            gmt set MAP_FRAME_PEN 0.5p,20/30/60
            gmt grdimage -JN0/9.59i -Rd water.tif
            gmt coast -Dl -A1000 -Gc
                gmt grdimage land.tif
            gmt coast -Q
            gmt coast -Dl -A1000 -EGL,AQ+g244/247/250
            gmt basemap -B0
        gmt end
    )
    cp "$WORK/robinson.png" "$out"
    echo "wrote $out"
}

# ---------------------------------------------------------------- logo and icon
build_logo_tool() {
    local tool="$WORK/make_logo_icon"
    # shellcheck disable=SC2046
    g++ -std=c++20 -O1 -fPIC -o "$tool" "$ROOT/tools/make_logo_icon.cpp" $(pkg-config --cflags --libs Qt6Gui)
    echo "$tool"
}

if [ "$want_maps" -eq 1 ]; then
    make_fields
    draw_winkel
    draw_robinson
fi
if [ "$want_logo" -eq 1 ] || [ "$want_icon" -eq 1 ]; then
    tool="$(build_logo_tool)"
    export XDG_RUNTIME_DIR="$WORK/xdg"
    mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
    if [ "$want_logo" -eq 1 ]; then
        QT_QPA_PLATFORM=offscreen "$tool" logo "$PICTURES/Quillmoorsmall.png"
    fi
    if [ "$want_icon" -eq 1 ]; then
        QT_QPA_PLATFORM=offscreen "$tool" icon "$ICON"
    fi
fi
