#!/usr/bin/env bash
# Redraws the keypad's own pictures into assets/Standard/ next to this script.
#
# The pictures are committed, so building never needs this script or ImageMagick;
# run it only after changing a picture's look or size. Running it again gives
# the same files.
#
#   OK_<res>.gif      green check mark for the OK key
#   ESC_<res>.gif     red cross for the ESC key
#   warn_25_<res>.bmp yellow warning triangle shown while entry is locked
#
# <res> is the screen width the keypad is laid out for: 800, 1024 or 1280.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$here/Standard"

# Only real ImageMagick can draw these. A shell wrapper called "convert" earlier
# in PATH may be something else, so look for the real tool by name and refuse
# anything that does not report itself as ImageMagick or is itself a script.
is_imagemagick() {
    local tool="$1" path
    path="$(command -v "$tool" 2>/dev/null)" || return 1
    path="$(readlink -f "$path")"
    [[ -x "$path" ]] || return 1
    [[ "$(head -c 2 "$path")" != "#!" ]] || return 1
    "$path" -version 2>/dev/null | head -n 1 | grep -q '^Version: ImageMagick'
}

IM=""
for candidate in ${IMAGEMAGICK:-} magick /usr/bin/convert; do
    if is_imagemagick "$candidate"; then
        IM="$(readlink -f "$(command -v "$candidate")")"
        break
    fi
done
if [[ -z "$IM" ]]; then
    echo "draw-pictures.sh: real ImageMagick not found (tried: ${IMAGEMAGICK:+$IMAGEMAGICK }magick /usr/bin/convert)." >&2
    echo "Install it, e.g. 'apt-get install imagemagick', or set IMAGEMAGICK=/path/to/convert." >&2
    exit 1
fi

mkdir -p "$out"

# The key face colour: pictures are drawn straight onto it, so smoothed edges
# blend into the button instead of leaving a halo around a transparent cut-out.
KEY_GREY="#C0C0C0"

# Shapes are drawn this many times larger and then scaled down, which gives
# smooth edges even on the 800 pixel layout.
SS=4

# Prints the value of the expression $1, worked out in floating point by awk.
calc() { awk "BEGIN { printf \"%.2f\", $1 }"; }

# Check mark on the OK key. $1 = width, $2 = height of the picture.
draw_ok() {
    local w=$1 h=$2 file=$3
    local W H s cx cy outline core x1 y1 x2 y2 x3 y3
    W=$((w * SS)); H=$((h * SS))
    # The key is wide and low, so the mark is sized by the height and centred.
    s=$(calc "$H * 0.80")
    cx=$(calc "$W / 2"); cy=$(calc "$H / 2")
    x1=$(calc "$cx - $s * 0.58"); y1=$(calc "$cy + $s * 0.02")
    x2=$(calc "$cx - $s * 0.18"); y2=$(calc "$cy + $s * 0.40")
    x3=$(calc "$cx + $s * 0.62"); y3=$(calc "$cy - $s * 0.42")
    # A dark rim under the green keeps the mark readable on the grey key.
    outline=$(calc "$H * 0.22"); core=$(calc "$H * 0.15")
    "$IM" -size "${W}x${H}" "xc:$KEY_GREY" \
        -fill none -stroke "#0B4D12" -strokewidth "$outline" \
        -draw "stroke-linecap round stroke-linejoin round polyline $x1,$y1 $x2,$y2 $x3,$y3" \
        -stroke "#1FA52E" -strokewidth "$core" \
        -draw "stroke-linecap round stroke-linejoin round polyline $x1,$y1 $x2,$y2 $x3,$y3" \
        -filter Triangle -resize "${w}x${h}!" \
        -strip -colors 64 "GIF:$file"
}

# Cross on the ESC key. $1 = width, $2 = height of the picture.
draw_esc() {
    local w=$1 h=$2 file=$3
    local W H s cx cy outline core a b c d
    W=$((w * SS)); H=$((h * SS))
    # The key is nearly square: size the cross by the smaller side.
    if (( W < H )); then s=$W; else s=$H; fi
    s=$(calc "$s * 0.62")
    cx=$(calc "$W / 2"); cy=$(calc "$H / 2")
    a=$(calc "$cx - $s / 2"); b=$(calc "$cx + $s / 2")
    c=$(calc "$cy - $s / 2"); d=$(calc "$cy + $s / 2")
    outline=$(calc "$s * 0.30"); core=$(calc "$s * 0.21")
    "$IM" -size "${W}x${H}" "xc:$KEY_GREY" \
        -fill none -stroke "#5C0A0A" -strokewidth "$outline" \
        -draw "stroke-linecap round line $a,$c $b,$d" \
        -draw "stroke-linecap round line $b,$c $a,$d" \
        -stroke "#E01B1B" -strokewidth "$core" \
        -draw "stroke-linecap round line $a,$c $b,$d" \
        -draw "stroke-linecap round line $b,$c $a,$d" \
        -filter Triangle -resize "${w}x${h}!" \
        -strip -colors 64 "GIF:$file"
}

# Warning triangle for the "entry locked" box. $1 = width, $2 = height.
draw_warn() {
    local w=$1 h=$2 file=$3
    local W H th tw cx top bot lx rx border bar_w bar_top bar_bot dot_y dot_r
    W=$((w * SS)); H=$((h * SS))
    # Fill the box: the triangle is as tall as it can be while staying
    # equilateral, with a small margin so the rounded border is not clipped.
    th=$(calc "$H * 0.88")
    tw=$(calc "$th * 1.1547")
    if awk "BEGIN { exit !($tw > $W * 0.92) }"; then
        tw=$(calc "$W * 0.92"); th=$(calc "$tw / 1.1547")
    fi
    cx=$(calc "$W / 2")
    top=$(calc "($H - $th) / 2"); bot=$(calc "$top + $th")
    lx=$(calc "$cx - $tw / 2"); rx=$(calc "$cx + $tw / 2")
    border=$(calc "$th * 0.085")
    # Exclamation mark: a tapered bar and a round dot, sized to the triangle.
    bar_w=$(calc "$th * 0.085")
    bar_top=$(calc "$top + $th * 0.32"); bar_bot=$(calc "$top + $th * 0.68")
    dot_y=$(calc "$top + $th * 0.81"); dot_r=$(calc "$th * 0.065")
    "$IM" -size "${W}x${H}" "xc:$KEY_GREY" \
        -fill "#FFD21F" -stroke "#1A1A1A" -strokewidth "$border" \
        -draw "stroke-linejoin round polygon $cx,$top $rx,$bot $lx,$bot" \
        -stroke none -fill "#1A1A1A" \
        -draw "polygon $(calc "$cx - $bar_w * 0.75"),$bar_top $(calc "$cx + $bar_w * 0.75"),$bar_top $(calc "$cx + $bar_w * 0.45"),$bar_bot $(calc "$cx - $bar_w * 0.45"),$bar_bot" \
        -draw "circle $cx,$(calc "$bar_top") $(calc "$cx + $bar_w * 0.75"),$(calc "$bar_top")" \
        -draw "circle $cx,$dot_y $(calc "$cx + $dot_r"),$dot_y" \
        -filter Triangle -resize "${w}x${h}!" \
        -strip -alpha off -type TrueColor -compress none "BMP3:$file"
}

# Sizes per layout. OK and ESC pictures are a few pixels smaller than their
# keys (1280: OK key 166x75, ESC key 74x75; 1024: 132x56, 59x56; 800: 103x43,
# 46x43) so the button's own border stays visible. The warning picture fills
# its box.
draw_ok  158 67 "$out/OK_1280.gif"
draw_ok  126 50 "$out/OK_1024.gif"
draw_ok   98 38 "$out/OK_800.gif"

draw_esc  66 67 "$out/ESC_1280.gif"
draw_esc  53 50 "$out/ESC_1024.gif"
draw_esc  41 38 "$out/ESC_800.gif"

draw_warn 139 106 "$out/warn_25_1280.bmp"
draw_warn 111  79 "$out/warn_25_1024.bmp"
draw_warn  86  62 "$out/warn_25_800.bmp"

echo "Pictures written to $out"
