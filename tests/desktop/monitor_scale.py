"""Sets the scale of mutter's first monitor through org.gnome.Mutter.DisplayConfig, as GNOME's
display settings do, to the supported scale nearest the one asked for.

Usage: monitor_scale.py SCALE
"""
import sys

from gi.repository import Gio, GLib

bus = Gio.bus_get_sync(Gio.BusType.SESSION)
display_config = Gio.DBusProxy.new_sync(
    bus, 0, None, "org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig",
    "org.gnome.Mutter.DisplayConfig")
serial, monitors, _, _ = display_config.call_sync("GetCurrentState", None, 0, -1).unpack()
(connector, _, _, _), modes, _ = monitors[0]
mode = next(m for m in modes if m[6].get("is-current"))
scale = min(mode[5], key=lambda supported: abs(supported - float(sys.argv[1])))
# One logical monitor at (0, 0), primary, not rotated; applied for this session only.
layout = [(0, 0, scale, 0, True, [(connector, mode[0], {})])]
display_config.call_sync(
    "ApplyMonitorsConfig",
    GLib.Variant("(uua(iiduba(ssa{sv}))a{sv})", (serial, 1, layout, {})), 0, -1)
