"""Reads the program's windows through the accessibility bus (AT-SPI), the
way a screen reader sees them; for the end-to-end tests, on X11 and Wayland.

    a11y.py PID frame TITLE         waits for a top-level window TITLE
    a11y.py PID text NAME           the text of the text box NAME
    a11y.py PID document NAME       the text of the document NAME (such as
                                    the print preview's pages), line by line
    a11y.py PID checked NAME        "checked" or "unchecked", check box NAME
    a11y.py PID focused             "ROLE<tab>NAME" of the focused control
    a11y.py PID place ROLE NAME     "X Y W H" of a control, in pixels of its
                                    top-level window's content (no frame),
                                    then "<tab>W H" of that content
    a11y.py PID action ROLE NAME ACTION
                                    does the control's action ACTION
                                    ("Toggle", "Press"), as a screen reader
                                    does on the user's command
    a11y.py PID inview ROLE NAME    "X Y W H<tab>X Y W H": the control and
                                    the part of the screen that its
                                    ancestors leave in sight; status 1
                                    unless the control lies wholly inside
    a11y.py PID keys ROLE NAME      the key bindings of the control's actions,
                                    one a line
    a11y.py PID bars                every scroll bar showing, one a line:
                                    "horizontal" or "vertical", a tab and
                                    "X Y W H" on the screen
    a11y.py PID dump                every object showing, one a line:
                                    "ROLE<tab>NAME<tab>DESCRIPTION<tab>STATES"
                                    (focused, checked) in tree order
    a11y.py PID listen FILE         as a screen reader: listens to the
                                    program's events and to the keyboard
                                    (every key passed on), and writes one
                                    line per event to FILE until stopped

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


def by_role_and_name(pid, role, name):
    return wait_for(f'{role} "{name}"',
                    lambda: find(pid, lambda n: n.get_role_name() == role
                                 and n.get_name() == name))


def states(node):
    shown = []
    state_set = node.get_state_set()
    for state, word in ((Atspi.StateType.FOCUSED, "focused"),
                        (Atspi.StateType.CHECKED, "checked")):
        if state_set.contains(state):
            shown.append(word)
    return ",".join(shown)


def one_line(text):
    return (text or "").replace("\r", "").replace("\n", "\\n").replace("\t", "\\t")


def dump(pid):
    app = wait_for("application", lambda: application(pid))
    for node in walk(app):
        try:
            if not node.get_state_set().contains(Atspi.StateType.SHOWING) and \
                    node.get_role() != Atspi.Role.APPLICATION:
                continue
            print(f"{node.get_role_name()}\t{one_line(node.get_name())}\t"
                  f"{one_line(node.get_description())}\t{states(node)}")
        except gi.repository.GLib.Error:
            continue


def listen(pid, path):
    out = open(path, "a", buffering=1)

    def describe(node):
        try:
            return f"{node.get_role_name()} \"{one_line(node.get_name())}\""
        except gi.repository.GLib.Error:
            return "(gone)"

    def on_event(event):
        try:
            if event.source is None or event.source.get_process_id() != pid:
                return
        except gi.repository.GLib.Error:
            return
        data = event.any_data
        if isinstance(data, Atspi.Accessible):
            data = describe(data)
        detail = f"{event.detail1}" if event.type.startswith("object:state-changed") else ""
        out.write(f"{time.monotonic():.3f}\t{event.type}\t{describe(event.source)}\t"
                  f"{detail}\t{one_line(str(data) if data is not None else '')}\n")

    listener = Atspi.EventListener.new(on_event)
    for kind in ("object:state-changed:focused", "object:state-changed:checked",
                 "object:state-changed:showing",
                 "object:property-change:accessible-name",
                 "object:property-change:accessible-description",
                 "object:text-changed", "window:activate", "object:children-changed"):
        listener.register(kind)

    def on_key(event):
        out.write(f"{time.monotonic():.3f}\tkey\t{event.event_string}\t{event.modifiers}\n")
        return False  # passed on, as a screen reader passes keys it does not use

    keys = Atspi.DeviceListener.new(on_key)
    for mask in range(256):  # every modifier state, as a screen reader listens
        Atspi.register_keystroke_listener(
            keys, None, mask,
            (1 << Atspi.EventType.KEY_PRESSED_EVENT) | (1 << Atspi.EventType.KEY_RELEASED_EVENT),
            Atspi.KeyListenerSyncType.SYNCHRONOUS)
    out.write(f"{time.monotonic():.3f}\tlistening\n")
    Atspi.event_main()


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
    elif command == "document":
        doc = wait_for(f'document "{args[0]}"',
                       lambda: find(pid, lambda n: n.get_role() in (
                           Atspi.Role.DOCUMENT_FRAME, Atspi.Role.DOCUMENT_TEXT)
                           and n.get_name() == args[0]))
        # Line by line, as a screen reader reads it (Qt 6.4 answers the
        # boundary form of the question, not the granularity one).
        count = Atspi.Text.get_character_count(doc)
        offset = 0
        while offset < count:
            line = Atspi.Text.get_text_at_offset(doc, offset, Atspi.TextBoundaryType.LINE_START)
            print(line.content.rstrip("\n"))
            if line.end_offset <= offset:
                break
            offset = line.end_offset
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
    elif command == "action":
        role, name, action = args
        node = by_role_and_name(pid, role, name)
        for i in range(Atspi.Action.get_n_actions(node)):
            if Atspi.Action.get_action_name(node, i) == action:
                Atspi.Action.do_action(node, i)
                return
        sys.exit(f'a11y: {role} "{name}" has no action {action}')
    elif command == "keys":
        role, name = args
        node = by_role_and_name(pid, role, name)
        for i in range(Atspi.Action.get_n_actions(node)):
            print(Atspi.Action.get_key_binding(node, i))
    elif command == "inview":
        role, name = args
        node = by_role_and_name(pid, role, name)
        box = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
        # What the ancestors leave in sight: the scroll area's viewport clips
        # the form, the document window and the frame clip that.
        left, top = -10**6, -10**6
        right, bottom = 10**6, 10**6
        parent = node.get_parent()
        while parent is not None and parent.get_role() != Atspi.Role.APPLICATION:
            r = Atspi.Component.get_extents(parent, Atspi.CoordType.SCREEN)
            if r.width > 0 and r.height > 0:
                left, top = max(left, r.x), max(top, r.y)
                right, bottom = min(right, r.x + r.width), min(bottom, r.y + r.height)
            parent = parent.get_parent()
        print(f"{box.x} {box.y} {box.width} {box.height}\t"
              f"{left} {top} {right - left} {bottom - top}")
        inside = (box.x >= left and box.y >= top and
                  box.x + box.width <= right and box.y + box.height <= bottom)
        sys.exit(0 if inside else 1)
    elif command == "bars":
        app = wait_for(f"program {pid}", lambda: application(pid))
        for node in walk(app):
            try:
                if node.get_role() != Atspi.Role.SCROLL_BAR:
                    continue
                states = node.get_state_set()
                if not (states.contains(Atspi.StateType.SHOWING)
                        and states.contains(Atspi.StateType.VISIBLE)):
                    continue
                box = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
            except gi.repository.GLib.Error:
                continue
            kind = "horizontal" if box.width > box.height else "vertical"
            print(f"{kind}\t{box.x} {box.y} {box.width} {box.height}")
    elif command == "dump":
        dump(pid)
    elif command == "listen":
        listen(pid, args[0])
    else:
        sys.exit(f"a11y: unknown command {command}")


if __name__ == "__main__":
    main()
