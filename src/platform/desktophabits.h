#pragma once

// What compositors and window managers do that their protocols leave open, and the card allows
// for: each habit once, with where it is documented or fixed upstream.
//
// Allowed for everywhere, at no cost where a desktop does otherwise:
// - `frameMadeAtOrigin`: openbox reparents a new window into a frame made at (0, 0) (frame_new()
//   in openbox/frame.c), so Qt's first idea of the window's place is that; the card is fitted to
//   its screen only once the manager has shown it (WindowManagerControl).
// - `newWindowPlacedItsOwnWay`: ICCCM 4.1.2.3 leaves a new window's place to the manager (i3 and
//   herbstluftwm choose one); the card asks again once it is mapped, as ICCCM 4.1.5 has a client
//   move itself (WindowManagerControl).
// - `moveStartedAfterRelease`: a _NET_WM_MOVERESIZE that reaches the manager after the button
//   is up starts a move no release ends (the race EWMH names at _NET_WM_MOVERESIZE_CANCEL), so
//   a drag is handed over at the first motion with the button held (DragGesture).
// - `keyboardMoveByPointer`: EWMH's _NET_WM_MOVERESIZE_MOVE_KEYBOARD asks no keyboard grab, and
//   herbstluftwm and fluxbox move with the pointer until a click; the keys that end a keyboard
//   move then reach the card, which cancels the move (WindowManagerControl).
// - `fixedSizeFloats`: tiling managers float a window whose least and greatest sizes are one
//   (wants_floating() in sway/desktop/xdg_shell.c; i3 likewise), so the card's size is fixed
//   (QtWindowControl).
// - `stateDroppedAtWithdrawal`: EWMH has the manager drop _NET_WM_STATE, skip-taskbar with it,
//   when a window is withdrawn, so the card is not mapped before its flags are final
//   (QtWindowControl).
// - `sizeKeptAtNewScale`: mutter with XWayland's native scaling (mutter 47 and later) takes an X
//   window at a new scale to have the size it asks for while leaving it as it was, and then
//   takes a request for that size as no change (seen with mutter 48.7, in its real and synthetic
//   ConfigureNotify events); Qt leaves a window its old size at a new scale of its screen (Qt
//   6.4 and 6.8). The card asks for a size one pixel smaller first, then for its own, once the
//   window has that or after two seconds (WindowManagerControl).
// - `keyboardPassedOnFromNonExclusive`: labwc gives the keyboard to the topmost window when a
//   layer surface stops taking every key (try_to_focus_next_layer_or_toplevel() in labwc's
//   src/layers.c), so the card takes every key only where `keyboardTakenAtCommits` makes it
//   (LayerShellControl).
// - `outputsMovedBeforeRemoval`: KWin sends the outputs left their new places as it removes
//   one, which Qt takes at wl_output.done after the removal; the card is placed by the layout
//   before, and keeps its margins on the output it goes to (LayerShellControl).
// - `placesRestoredPerOutputLayout`: KWin puts each window, layer surfaces too, back where it was
//   the last time the outputs were laid out as they are now, when they change (PlacementTracker
//   in KWin's src/placementtracker.cpp); the card has its margins taken again then
//   (LayerShellControl).
// - `hiddenSurfaceGetsNoFrames`: wl_surface.frame lets a compositor ask no frames of a surface
//   no one sees, so no commit would bring a card from behind; it is made anew in front
//   (LayerShellControl).
struct DesktopHabits
{
    // Told by the compositor's environment:
    // sway gives a pressed surface's pointer positions as from where it was pressed, however it
    // has moved since (handle_pointer_motion() in sway/input/seatop_down.c).
    bool pointerFromPressedPlace = false;
    // sway 1.10 takes the keyboard from a layer surface that does not take every key at each
    // commit that changes it (arrange_layers() in sway/desktop/layer_shell.c; fixed upstream
    // after 1.10 by 33ae5a92d).
    bool keyboardTakenAtCommits = false;
    // sway puts a floating XWayland window that moves itself back (handle_request_configure()
    // in sway/desktop/xwayland.c), and places and lists native ones as it does X11 ones, so the
    // card is native there.
    bool movesXWaylandWindowsBack = false;

    // sway's where its socket (SWAYSOCK) is set or XDG_CURRENT_DESKTOP names it; none elsewhere.
    static DesktopHabits ofSession();
};
