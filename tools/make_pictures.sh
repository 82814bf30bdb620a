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
# Usage: tools/make_pictures.sh [maps] [robinson] [logo] [icon]     (no argument: all of them)
#   maps      both maps; robinson: the July Earth only
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PICTURES="$ROOT/resources/pictures"
ICON="$ROOT/resources/ventaris.ico"

want_winkel=0 want_robinson=0 want_logo=0 want_icon=0
if [ $# -eq 0 ]; then
    want_winkel=1 want_robinson=1 want_logo=1 want_icon=1
fi
for arg in "$@"; do
    case "$arg" in
        maps) want_winkel=1 want_robinson=1 ;;
        robinson) want_robinson=1 ;;
        logo) want_logo=1 ;;
        icon) want_icon=1 ;;
        *) echo "usage: $0 [maps] [robinson] [logo] [icon]" >&2; exit 2 ;;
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

want_maps=$((want_winkel | want_robinson))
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

# ---------------------------------------------------------------- July clouds
# The cloud cover of a July day, 0..1, for the Earth picture: the clouds of rising air along the
# Intertropical Convergence Zone, north of the equator in July (about 5-15 N over the oceans, further
# north over West Africa and with the monsoon over South Asia), and along the storm tracks of both
# hemispheres (strongest over the Southern Ocean, in its winter); the sinking air of the subtropical
# highs and over the deserts keeps the sky clear. The belts are broken up into patches by smooth
# random fields from fixed seeds, so the picture comes out the same on every run.

# noise_field NAME SEED INC WX WY [YSHIFT]: a smooth random field with mean 0 and standard deviation 1
# on the quarter-degree grid, written to NAME.nc. White noise on an INC-degree grid from the
# Park-Miller generator (exact in any awk's double arithmetic), wrapped round in longitude by a
# margin so that the field joins up across 180 degrees, blurred by a Gaussian WX degrees wide
# east-west and WY north-south (full widths), then resampled; with YSHIFT (a grid of degrees), the
# value at each point is taken from that many degrees further south, which bends the field.
noise_field() {
    local name="$1" seed="$2" inc="$3" wx="$4" wy="$5" yshift="${6:-}"
    local margin=$(( ${wx%.*} + 2 ))
    local east=$(( 180 + margin ))
    awk -v seed="$seed" -v inc="$inc" -v margin="$margin" 'BEGIN {
        s = seed; nx = int(360 / inc + 0.5); ny = int(180 / inc + 0.5); m = int(margin / inc + 0.5)
        for (j = 0; j < ny; j++) {
            for (i = 0; i < nx; i++) { s = (s * 16807) % 2147483647; v[i] = s / 2147483647 }
            for (i = -m; i < nx + m; i++)
                printf "%.4f %.4f %.6f\n", -180 + (i + 0.5) * inc, -90 + (j + 0.5) * inc, v[(i % nx + nx) % nx]
        }
    }' > "$WORK/$name.xyz"
    gmt xyz2grd "$WORK/$name.xyz" -R-$east/$east/-90/90 -I"$inc" -r -G"$WORK/${name}_white.nc"
    gmt grdfilter "$WORK/${name}_white.nc" -D0 -Fg"$wx/$wy" -G"$WORK/${name}_smooth.nc"
    if [ -z "$yshift" ]; then
        gmt grdsample "$WORK/${name}_smooth.nc" "${GRID[@]}" -G"$WORK/${name}_q.nc"
    else
        gmt grdmath -Ve "$yshift" NEG Y ADD -89.9 MAX 89.9 MIN = "$WORK/${name}_y.nc"
        gmt grd2xyz "$WORK/${name}_y.nc" \
            | gmt grdtrack -i0,2,1 -G"$WORK/${name}_smooth.nc" -o0,2,3 \
            | gmt xyz2grd "${GRID[@]}" -G"$WORK/${name}_q.nc"
    fi
    gmt grdmath -Ve "$WORK/${name}_q.nc" DUP MEAN SUB "$WORK/${name}_q.nc" STD DIV = "$WORK/$name.nc"
    rm -f "$WORK/$name.xyz" "$WORK/${name}"_*.nc
}

# lon_bell LON W: exp(-(d/W)^2), d the longitude difference to LON, taken round the globe
lon_bell() { echo "X $1 SUB 540 ADD 360 FMOD 180 SUB $2 DIV SQR NEG EXP"; }

# Clear skies under the subtropical highs, widest on their eastern sides, off the west coasts, in the
# same form as the dry areas: centre, half-widths, strength (1 = no cloud at all).
CLEAR_AREAS='
-138  28   26  9    0.90   North Pacific high, off California
 -35  29   26  9    0.90   Azores high, off north-west Africa
 -98 -25   30  11   0.90   South Pacific high, off Peru and Chile
  -5 -25   22  10   0.90   South Atlantic high, off Namibia
  80 -29   32  9    0.85   South Indian Ocean high, west of Australia
  18  36   16  5    0.70   Mediterranean summer
'

make_clouds() {
    local yw="$WORK/yw.nc" n
    # The convergence zone: its latitude and half-width change along the globe.
    gmt grdmath -Ve "${GRID[@]}" 7 $(lon_bell 0 28) 8 MUL ADD $(lon_bell 82 20) 12 MUL ADD \
        $(lon_bell 125 18) 6 MUL ADD $(lon_bell -95 15) 3 MUL ADD = "$WORK/itcz_lat.nc"
    gmt grdmath -Ve "${GRID[@]}" 4.5 $(lon_bell 5 25) 2 MUL ADD $(lon_bell 85 22) 4 MUL ADD = "$WORK/itcz_w.nc"
    gmt grdmath -Ve "$yw" "$WORK/itcz_lat.nc" SUB "$WORK/itcz_w.nc" DIV SQR NEG EXP 1.3 MUL = "$WORK/itcz.nc"
    # Storm tracks (the southern one the stronger), the summer Arctic stratus, scattered cloud
    # elsewhere; all of these thinned over the subtropical belts and the southern trade winds.
    gmt grdmath -Ve "$yw" 52 ADD 10 DIV SQR NEG EXP 0.9 MUL "$yw" 55 SUB 8 DIV SQR NEG EXP 0.6 MUL ADD \
        $(ramp "$yw" 62 74) 0.3 MUL ADD 0.18 ADD \
        1 "$yw" 20 ADD 15 DIV 4 POW NEG EXP "$yw" 27 SUB 9 DIV 4 POW NEG EXP MAX 0.8 MUL SUB MUL \
        = "$WORK/extratropical.nc"
    local expr="1" lon lat sx sy w name
    while read -r lon lat sx sy w name; do
        [ -z "$lon" ] && continue
        expr="$expr 1 X $lon SUB $sx DIV SQR $yw $lat SUB $sy DIV SQR ADD 1.6 POW NEG EXP $w MUL SUB MUL"
    done <<< "$CLEAR_AREAS"
    gmt grdmath -Ve $expr NEG 1 ADD 0 MAX 1 MIN = "$WORK/clear.nc"
    gmt grdmath -Ve "$WORK/itcz.nc" "$WORK/extratropical.nc" MAX 1 "$WORK/clear.nc" SUB MUL \
        1 $(ramp "$WORK/dry.nc" 0.4 0.9) SUB MUL = "$WORK/cloud_belts.nc"
    # Patches on three scales: weather systems, cloud clusters, small cells. The tropics are mostly
    # clusters; beyond 35 degrees the weather systems weigh more and the middle scale is drawn out
    # into bands along the waves of the westerlies, as the fronts are.
    noise_field cloud_large 20240713 2 24 16
    noise_field cloud_middle 4711 0.5 7 6
    gmt grdmath -Ve "${GRID[@]}" X 6 MUL 30 ADD SIND 3 MUL X 10 MUL 200 ADD SIND 1.5 MUL ADD = "$WORK/cloud_waves.nc"
    noise_field cloud_streaks 1871 0.5 20 6 "$WORK/cloud_waves.nc"
    noise_field cloud_small 90210 0.25 2.5 2
    gmt grdmath -Ve $(ramp "$WORK/abslat.nc" 30 42) = "$WORK/midlat.nc"
    gmt grdmath -Ve "$WORK/cloud_large.nc" "$WORK/midlat.nc" 0.25 MUL 0.35 ADD MUL \
        "$WORK/cloud_middle.nc" "$WORK/cloud_streaks.nc" "$WORK/cloud_middle.nc" SUB "$WORK/midlat.nc" 0.65 MUL MUL ADD \
        "$WORK/midlat.nc" -0.15 MUL 0.6 ADD MUL ADD \
        "$WORK/cloud_small.nc" 0.15 MUL ADD = "$WORK/cloud_noise.nc"
    n="$WORK/cloud_noise.nc"
    gmt grdmath -Ve "$WORK/cloud_belts.nc" 0.95 SUB 2.2 MUL $n ADD = "$WORK/cloud_t.nc"
    gmt grdmath -Ve $(ramp "$WORK/cloud_t.nc" -0.95 0.4) 0.55 MUL $(ramp "$WORK/cloud_t.nc" -0.2 0.7) 0.45 MUL ADD \
        = "$WORK/cloud.nc"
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
    # The clouds over land and water alike: white, thinner ones a little grey and seen through.
    make_clouds
    local -a cloud_white=(248 250 253)
    k=0
    for ch in r g b; do
        gmt grdmath -Ve "$WORK/cloud.nc" 0.12 MUL 0.88 ADD ${cloud_white[$k]} MUL = "$WORK/cloud_$ch.nc"
        gmt grdmath -Ve "$WORK/cloud.nc" 0.92 MUL = "$WORK/cloud_alpha.nc"
        local layer
        for layer in water land; do
            gmt grdmath -Ve "$WORK/${layer}_$ch.nc" "$WORK/cloud_$ch.nc" "$WORK/${layer}_$ch.nc" SUB \
                "$WORK/cloud_alpha.nc" MUL ADD 0 MAX 255 MIN = "$WORK/${layer}_c_$ch.nc"
        done
        k=$((k + 1))
    done
    gmt grdmix "$WORK/water_c_r.nc" "$WORK/water_c_g.nc" "$WORK/water_c_b.nc" -C -Ni -G"$WORK/water.tif"
    gmt grdmix "$WORK/land_c_r.nc" "$WORK/land_c_g.nc" "$WORK/land_c_b.nc" -C -Ni -G"$WORK/land.tif"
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
    if [ "$want_winkel" -eq 1 ]; then draw_winkel; fi
    if [ "$want_robinson" -eq 1 ]; then draw_robinson; fi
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
