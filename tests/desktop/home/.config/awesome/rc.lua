-- awesome as the tests run it: as Debian's configuration has it, every window floats in the
-- default theme's border, placed clear of others and of the screen's edges unless it asks.
local awful = require("awful")
require("awful.autofocus")
local beautiful = require("beautiful")
beautiful.init(require("gears").filesystem.get_themes_dir() .. "default/theme.lua")
awful.layout.layouts = { awful.layout.suit.floating }
awful.screen.connect_for_each_screen(function(s)
    awful.tag({ "1" }, s, awful.layout.layouts[1])
end)
awful.rules.rules = {
    { rule = {}, properties = {
        border_width = beautiful.border_width,
        border_color = beautiful.border_normal,
        focus = awful.client.focus.filter,
        raise = true,
        screen = awful.screen.preferred,
        placement = awful.placement.no_overlap + awful.placement.no_offscreen,
    } },
}
