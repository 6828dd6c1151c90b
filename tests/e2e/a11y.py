"""Reads the program's windows through the accessibility bus (AT-SPI), the
way a screen reader sees them; for the end-to-end tests, on X11 and Wayland.

    a11y.py PID frame TITLE         waits for a top-level window TITLE
    a11y.py PID text NAME           the text of the text box NAME
    a11y.py PID checked NAME        "checked" or "unchecked", check box NAME
    a11y.py PID focused             "ROLE<tab>NAME" of the focused control
    a11y.py PID place ROLE NAME     "X Y W H" of a control, in pixels of its
                                    top-level window's content (no frame),
                                    then "<tab>W H" of that content

Each command waits (at most E2E_TIMEOUT seconds, default 10) for what it
looks for and exits with status 1 and a message when it does not appear.
Run with the system's Python, which has the GObject bindings.
"""

import os
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

TIMEOUT = float(os.environ.get("E2E_TIMEOUT", "10"))


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except gi.repository.GLib.Error:
            continue
    return None


def walk(node):
    yield node
    try:
        count = node.get_child_count()
    except gi.repository.GLib.Error:
        return
    for i in range(count):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def find(pid, test):
    app = application(pid)
    if app is None:
        return None
    for node in walk(app):
        try:
            if test(node):
                return node
        except gi.repository.GLib.Error:
            continue
    return None


def wait_for(what, look):
    deadline = time.monotonic() + TIMEOUT
    while True:
        found = look()
        if found is not None:
            return found
        if time.monotonic() > deadline:
            sys.exit(f"a11y: no {what} within {TIMEOUT:g}s")
        time.sleep(0.2)


def top_level(node):
    while True:
        parent = node.get_parent()
        if parent is None or parent.get_role() == Atspi.Role.APPLICATION:
            return node
        node = parent


def main():
    pid, command, args = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
    if command == "frame":
        wait_for(f'window "{args[0]}"',
                 lambda: find(pid, lambda n: n.get_role() == Atspi.Role.FRAME
                              and n.get_name() == args[0]))
    elif command == "text":
        box = wait_for(f'text box "{args[0]}"',
                       lambda: find(pid, lambda n: n.get_role() == Atspi.Role.TEXT
                                    and n.get_name() == args[0]))
        print(Atspi.Text.get_text(box, 0, Atspi.Text.get_character_count(box)))
    elif command == "checked":
        box = wait_for(f'check box "{args[0]}"',
                       lambda: find(pid, lambda n: n.get_role() == Atspi.Role.CHECK_BOX
                                    and n.get_name() == args[0]))
        checked = box.get_state_set().contains(Atspi.StateType.CHECKED)
        print("checked" if checked else "unchecked")
    elif command == "focused":
        node = wait_for("focused control",
                        lambda: find(pid, lambda n: n.get_state_set().contains(
                            Atspi.StateType.FOCUSED)))
        print(f"{node.get_role_name()}\t{node.get_name()}")
    elif command == "place":
        role, name = args
        node = wait_for(f'{role} "{name}"',
                        lambda: find(pid, lambda n: n.get_role_name() == role
                                     and n.get_name() == name))
        # Screen coordinates of both, as Qt knows them (on Wayland it knows
        # no window's place and takes every window to be at 0,0): their
        # difference is the place in the window.
        box = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
        window = Atspi.Component.get_extents(top_level(node), Atspi.CoordType.SCREEN)
        print(f"{box.x - window.x} {box.y - window.y} {box.width} {box.height}"
              f"\t{window.width} {window.height}")
    else:
        sys.exit(f"a11y: unknown command {command}")


if __name__ == "__main__":
    main()
