#!/usr/bin/env bash
# The screen's scale changed while the card runs, as display settings change it, both ways: each
# time the card's window is 400 x 400 logical pixels again, in its size hints too, and drawn
# whole and anew at that size on the screen.
#   openbox: on Xvfb, whose programs learn the scale from the XSETTINGS manager's Xft/DPI
#            (xsettingsd here, as under any X11 window manager that passes it on).
#   mutter:  GNOME's compositor, headless, with the card through XWayland natively scaled
#            (mutter 47 and later; Debian 12's scales XWayland's windows itself), the monitor's
#            scale set through its display configuration and Xft/DPI told as gsd-xsettings tells
#            it: 96 for each pixel of XWayland's per logical pixel.
source "$(dirname "$0")/session.sh"
desktop=${1:?openbox or mutter}
require xsettingsd xdpyinfo xprop xwininfo import convert python3

if [[ $desktop == mutter ]]; then
    # Settings of the test's own (GSettings' key file in its configuration folder).
    mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
    printf '%s\n' '[org/gnome/mutter]' \
        "experimental-features=['scale-monitor-framebuffer', 'xwayland-native-scaling']" \
        >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
    export GSETTINGS_BACKEND=keyfile
    start_mutter 1920x1080
    export DISPLAY=$MUTTER_X_DISPLAY
    set_scale() { /usr/bin/python3 "$(dirname "$0")/monitor_scale.py" "$1"; }
else
    start_session
    set_scale() { :; }
fi
# How many pixels of the X screen a logical pixel of the 1920 x 1080 monitor at scale $1 is, once
# the screen has its new size: 1 on mutter without native scaling, which scales the window.
x_pixels_per_logical() {
    local width
    width=$(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1]}')
    python3 -c "print(round($width / (1920 / $1), 2))"
}

settings=$ARTIFACTS/xsettingsd.conf
echo "Xft/DPI $((96 * 1024))" >"$settings"
: >"$ARTIFACTS/xsettingsd.log" # not the last run's, which the wait below would read
xsettingsd --config="$settings" >"$ARTIFACTS/xsettingsd.log" 2>&1 &
xsettingsd_pid=$!
session_pids+=("$xsettingsd_pid")
# The card learns of later changes only from a manager that was there when it started.
wait_for 5 grep -q 'Took ownership of selection' "$ARTIFACTS/xsettingsd.log" \
    || fail "xsettingsd did not start: $(cat "$ARTIFACTS/xsettingsd.log")"
start_tolvane

size_hints() { xprop -id "$TOLVANE_WINDOW" WM_NORMAL_HINTS | awk '/minimum size/ {print $5 "x" $7} /maximum size/ {print $5 "x" $7}' | paste -sd' '; }
sized() { [[ $(window_size) == "${1}x$1" && $(size_hints) == "${1}x$1 ${1}x$1" ]]; }
# Whole on the screen, and its paper drawn over the whole window.
expect_whole() {
    local side=$1 x y width height
    read -r x y <<<"$(window_position)"
    read -r width height < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
    ((x >= 0 && y >= 0 && x + side <= width && y + side <= height)) \
        || fail "$2: the card at $x,$y is not whole on the ${width}x$height screen"
    import -window "$TOLVANE_WINDOW" "$ARTIFACTS/$3.png"
    local paper
    paper=$(convert "$ARTIFACTS/$3.png" -fuzz 2% -fill black +opaque '#f9edd6' -format '%@' info:)
    [[ $paper == "${side}x$side+0+0" ]] || fail "$2: the card's paper covers $paper of its window, not ${side}x$side"
}

sized 400 || fail "at the start the card is $(window_size) with size hints $(size_hints)"
# Under openbox, where the card was, in device pixels: from (1100, 400) logical pixels, kept in
# view on the 1280 x 720 logical pixels of the screen at 1.5, and of 960 x 540 at 2. mutter
# moves windows itself as it scales.
declare -A kept_at=([1]="1320 480" [2]="1320 480" [3]="1120 280" [4]="1120 280")
step=0
for scale in 1.5 1 2 1; do
    step=$((step + 1))
    set_scale "$scale"
    pixels=$scale
    [[ $desktop == openbox ]] || pixels=$(x_pixels_per_logical "$scale")
    echo "Xft/DPI $(python3 -c "print(round(96 * 1024 * $pixels))")" >"$settings"
    kill -HUP "$xsettingsd_pid"
    side=$(python3 -c "print(round(400 * $pixels))")
    wait_for 5 sized "$side" \
        || fail "at scale $scale the card's window is $(window_size) with size hints $(size_hints), not ${side}x$side"
    expect_whole "$side" "at scale $scale" "$step-at-$scale"
    if [[ $desktop == openbox && $(window_position) != "${kept_at[$step]}" ]]; then
        fail "at scale $scale the card is at $(window_position), not at ${kept_at[$step]}"
    fi
    echo "at scale $scale: ${side}x$side at $(window_position)"
done
exit_tolvane 2
echo "PASS: on $desktop the card is 400 x 400 logical pixels, whole, at each scale it is given"
