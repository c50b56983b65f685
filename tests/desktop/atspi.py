"""Reads tolvane's accessibility tree over AT-SPI, as a screen reader does.

Usage: atspi.py tree             prints the tree, one object a line
       atspi.py check            checks the window, the quest and the two buttons
       atspi.py press-new-quest  does "New quest"'s press action and waits for the new quest
                                 to be announced: with Qt 6.4, an object of role
                                 notification, holding a label with the quest, being shown;
                                 from Qt 6.8 on, the card's description changing to it
       atspi.py quest            prints the quest on show
       atspi.py buttons          prints each button's name and the key of its press action,
                                 one button a line, tab-separated
       atspi.py place            prints where the window is on the screen: "X,Y WxH"
Exits 1 with a message when something is not as it should be.
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def application():
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == "tolvane":
                return app
        time.sleep(0.1)
    fail("no application named tolvane on the accessibility bus")


def walk(node, depth=0):
    yield node, depth
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child, depth + 1)


def describe(node):
    extent = node.get_extents(Atspi.CoordType.SCREEN)
    return (f"{node.get_role_name()} \"{node.get_name()}\" "
            f"description \"{node.get_description()}\" "
            f"at {extent.x},{extent.y} {extent.width}x{extent.height}")


def find(role, name=None):
    for node, _ in walk(application()):
        if node.get_role() == role and (name is None or node.get_name() == name):
            return node
    fail(f"no {role.value_nick} named {name!r}")


def quest():
    return find(Atspi.Role.LABEL).get_name()


def check():
    window = find(Atspi.Role.FRAME)
    if window.get_name() != "Tolvane":
        fail(f"window named {window.get_name()!r}")
    shown = quest()
    if not shown:
        fail("the quest has no text")
    refresh = find(Atspi.Role.PUSH_BUTTON, "New quest")
    if refresh.get_description() != shown:
        fail(f"New quest describes {refresh.get_description()!r}, the quest is {shown!r}")
    actions = [refresh.get_action_name(i) for i in range(refresh.get_n_actions())]
    if "Press" not in actions:
        fail(f"New quest has actions {actions}")
    keys = refresh.get_key_binding(actions.index("Press"))
    if keys != "F5":
        fail(f"New quest's key binding is {keys!r}")
    find(Atspi.Role.PUSH_BUTTON, "Exit")
    card = find(Atspi.Role.SECTION)
    if card.get_description() != shown:
        fail(f"the card describes {card.get_description()!r}, the quest is {shown!r}")
    nodes = [node for node, _ in walk(application())]
    if any(node.get_role() == Atspi.Role.FILLER for node in nodes):
        fail("a filler in the tree")
    named = [node for node in nodes if node.get_name() == shown]
    if len(named) != 1:
        fail(f"{len(named)} objects named with the quest")
    if find(Atspi.Role.NOTIFICATION).get_name() == shown:
        fail("the announcement is named with the quest as well as holding it")
    extent = refresh.get_extents(Atspi.CoordType.SCREEN)
    if (extent.width, extent.height) != (60, 60):
        fail(f"New quest is {extent.width}x{extent.height}")


def buttons():
    for node, _ in walk(application()):
        if node.get_role() == Atspi.Role.PUSH_BUTTON:
            actions = [node.get_action_name(i) for i in range(node.get_n_actions())]
            keys = node.get_key_binding(actions.index("Press")) if "Press" in actions else ""
            print(f"{node.get_name()}\t{keys}")


def press_new_quest():
    """With Qt 6.4 a new quest is announced by a notification shown, holding it; from Qt 6.8 on,
    whose screen readers speak the focused card's new description, by that description alone."""
    by_notification = tuple(map(int, application().get_toolkit_version().split(".")[:2])) < (6, 8)
    before = quest()
    announced, described = [], []

    def on_showing(event):
        source = event.source
        if event.detail1 == 1 and source.get_role() == Atspi.Role.NOTIFICATION:
            announced.append(" ".join(source.get_child_at_index(i).get_name()
                                      for i in range(source.get_child_count())))

    def on_description(event):
        if event.source.get_role() == Atspi.Role.SECTION:
            described.append(event.source.get_description())

    listeners = {"object:state-changed:showing": Atspi.EventListener.new(on_showing),
                 "object:property-change:accessible-description":
                     Atspi.EventListener.new(on_description)}
    for kind, listener in listeners.items():
        listener.register(kind)
    refresh = find(Atspi.Role.PUSH_BUTTON, "New quest")
    actions = [refresh.get_action_name(i) for i in range(refresh.get_n_actions())]
    refresh.do_action(actions.index("Press"))
    awaited = announced if by_notification else described
    context = GLib.MainContext.default()
    deadline = time.monotonic() + 5
    while not awaited and time.monotonic() < deadline:
        context.iteration(False)
        time.sleep(0.01)
    for _ in range(10):  # whatever else comes at once
        context.iteration(False)
    for kind, listener in listeners.items():
        listener.deregister(kind)
    after = quest()
    if not awaited:
        fail("the new quest was not announced")
    if awaited[-1] != after:
        fail(f"announced {awaited[-1]!r}, the quest is {after!r}")
    if not by_notification and announced:
        fail(f"a notification besides the description: {announced}")
    print(f"announced: {after} (was: {before})")


def main():
    command = sys.argv[1]
    if command == "tree":
        for node, depth in walk(application()):
            print("  " * depth + describe(node))
    elif command == "check":
        check()
    elif command == "press-new-quest":
        press_new_quest()
    elif command == "quest":
        print(quest())
    elif command == "buttons":
        buttons()
    elif command == "place":
        extent = find(Atspi.Role.FRAME).get_extents(Atspi.CoordType.SCREEN)
        print(f"{extent.x},{extent.y} {extent.width}x{extent.height}")
    else:
        fail(f"unknown command {command}")


main()
