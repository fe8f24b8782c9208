#!/usr/bin/python3
# A screen reader's view of the demo, over the accessibility bus: finds the
# application, walks its tree, works its controls through the bus's
# interfaces and hears their events. Run by accessibility.sh, which starts the
# buses and the demo.
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def settle(seconds=0.3):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        context.iteration(False)
        time.sleep(0.01)


def find_application(name, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                return app
        time.sleep(0.1)
    return None


def walk(node, depth=0, found=None):
    found = [] if found is None else found
    found.append((depth, node))
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, depth + 1, found)
    return found


def role(node):
    return node.get_role_name()


def has(node, state):
    return node.get_state_set().contains(state)


def appearing(role_name, seconds=5):
    """The first node of the role under the application, waited for."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        settle(0.1)
        node = next((n for _, n in walk(app) if role(n) == role_name), None)
        if node is not None:
            return node
    return None


def related(node, relation_type):
    """The targets of the node's relation of that type."""
    targets = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() == relation_type:
            targets += [relation.get_target(i) for i in range(relation.get_n_targets())]
    return targets


events = []


def on_event(event):
    try:
        source_role = event.source.get_role_name() if event.source else ""
    except GLib.GError:  # The source is gone by now (a closed menu).
        source_role = ""
    events.append((event.type, source_role, event.source))


listener = Atspi.EventListener.new(on_event)
for kind in ("object:state-changed:focused", "object:selection-changed", "object:children-changed",
             "object:text-changed", "object:state-changed:showing", "focus:"):
    listener.register(kind)

app = find_application("slatline-demo")
check(app is not None, "the desktop lists the application slatline-demo")
if app is None:
    sys.exit(1)
if "--find-only" in sys.argv:
    sys.exit(0)
settle()

tree = walk(app)
for depth, node in tree:
    print("  " * depth + "%s %r" % (role(node), node.get_name()))

frames = [n for _, n in tree if role(n) in ("frame", "dialog")]
check(any(n.get_name() == "Slatline Demo" for n in frames), "the demo's dialog is a frame named Slatline Demo")
dialog = next(n for n in frames if n.get_name() == "Slatline Demo")
check(has(dialog, Atspi.StateType.ACTIVE), "the dialog is active")
buttons = [n for _, n in tree if role(n) == "push button"]
names = [b.get_name() for b in buttons]
for name in ("OK", "Cancel", "New", "Delete", "Move Up", "Move Down"):
    check(name in names, "a push button named %s" % name)
toolbars = [n for _, n in tree if role(n) == "tool bar"]
check(len(toolbars) == 1 and toolbars[0].get_child_count() == 4, "one tool bar with four buttons")
lists = [n for _, n in tree if role(n) == "list"]
check(len(lists) == 1, "one list")
rows = [lists[0].get_child_at_index(i) for i in range(lists[0].get_child_count())]
rows = [r for r in rows if r is not None and role(r) == "list item"]
check(len(rows) == 3, "the list holds three rows")
check(all(r.get_name() for r in rows), "each row is named by its text")
labels = related(lists[0], Atspi.RelationType.LABELLED_BY)
check([(role(n), n.get_name()) for n in labels] == [("tool bar", "Directories:")],
      "the list is labelled by the tool bar that names it")
check(lists[0] in related(toolbars[0], Atspi.RelationType.LABEL_FOR), "the tool bar is the list's label")

# The list: focus it, select a row through the selection interface.
events.clear()
lists[0].get_component_iface().grab_focus()
settle()
check(has(lists[0], Atspi.StateType.FOCUSED), "the list takes the focus")
selection = lists[0].get_selection_iface()
check(selection.select_child(1), "the selection selects row 1")
settle()
check(selection.is_child_selected(1) and has(rows[1], Atspi.StateType.SELECTED), "row 1 is selected")
check(any(t == "object:selection-changed" for t, _, _ in events), "a selection-changed event came")
check(any(t.startswith("object:state-changed:focused") or t == "focus:" for t, _, _ in events),
      "a focus event came")

# New through the action interface: a fourth row.
events.clear()
new = next(b for b in buttons if b.get_name() == "New")
action = new.get_action_iface()
check(action.get_n_actions() >= 1 and action.get_action_name(0) == "click", "New has the click action")
check(action.do_action(0), "New is pressed through its action")
settle(0.5)
count = sum(1 for i in range(lists[0].get_child_count())
            if role(lists[0].get_child_at_index(i)) == "list item")
check(count == 4, "a fourth row appears (%d rows)" % count)
check(any(t.startswith("object:children-changed:add") for t, _, _ in events), "a children-changed:add event came")

# The edit: set its text through editable text and read it back.
edit = None
for _, n in walk(app):
    if role(n) == "text" and has(n, Atspi.StateType.EDITABLE) and has(n, Atspi.StateType.SHOWING):
        edit = n
        break
check(edit is not None, "a shown editable text")
if edit is not None:
    events.clear()
    check(edit.get_editable_text_iface().set_text_contents("written by a screen reader"),
          "the edit takes text through editable text")
    settle()
    text = edit.get_text_iface()
    check(text.get_text(0, -1) == "written by a screen reader", "the edit's text reads back")
    check(any(t == "object:text-changed:insert" for t, _, _ in events), "a text-changed:insert event came")

# The edit's context menu, opened with the right button: a menu of named
# items; Select All is chosen through its action.
if edit is not None:
    extents = edit.get_component_iface().get_extents(Atspi.CoordType.SCREEN)
    subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2),
                    str(extents.y + extents.height // 2), "click", "3"], check=True)
    menu = appearing("menu")
    check(menu is not None, "the edit's context menu is a menu")
    if menu is not None:
        items = [menu.get_child_at_index(i) for i in range(menu.get_child_count())]
        print("menu items %r" % [(i.get_name(), has(i, Atspi.StateType.ENABLED)) for i in items])
        check(all(role(i) == "menu item" for i in items), "its items are menu items")
        check([i.get_name() for i in items] == ["Undo", "Cut", "Copy", "Paste", "Delete", "Select All"],
              "the items are named without their mnemonic marks")
        # Nothing is selected after the text was set: Cut is unavailable.
        check(not has(items[1], Atspi.StateType.ENABLED), "Cut is unavailable")
        select_all = items[-1]
        check(has(select_all, Atspi.StateType.ENABLED), "Select All is available")
        events.clear()
        check(select_all.get_action_iface().do_action(0), "Select All is chosen through its action")
        settle(0.5)
        check(not any(role(n) == "menu" for _, n in walk(app)), "the menu is gone")
        check(any(t == "object:state-changed:showing" and s is not None and s.path == menu.path
                  for t, _, s in events),
              "the menu's hiding is announced")
        length = edit.get_text_iface().get_character_count()
        selected = edit.get_text_iface().get_selection(0)
        check((selected.start_offset, selected.end_offset) == (0, length), "the edit's whole text is selected")

# The "..." button opens the browse dialog; a folder of its tree expands
# through the item's action.
browse = next((n for _, n in walk(app) if role(n) == "push button" and n.get_name() == "..."), None)
check(browse is not None, "the edit's ... button")
if browse is not None:
    check(browse.get_action_iface().do_action(0), "the ... button is pressed through its action")
    dialog = appearing("dialog")
    check(dialog is not None, "the browse dialog is a dialog")
    if dialog is not None:
        print("browse dialog %r" % dialog.get_name())
        check(has(dialog, Atspi.StateType.MODAL), "the browse dialog is modal")
        trees = [n for _, n in walk(dialog) if role(n) == "tree"]
        check(len(trees) == 1, "the browse dialog holds a tree")
        status_line = related(trees[0], Atspi.RelationType.LABELLED_BY)
        check(len(status_line) == 1 and role(status_line[0]) == "label", "the tree is labelled by the status line")
        if status_line:
            print("status line %r" % status_line[0].get_name())
        items = [n for _, n in walk(trees[0]) if role(n) == "tree item"]
        for item in items[:6]:
            print("  tree item %r level=%s expandable=%s expanded=%s" % (
                item.get_name(), item.get_attributes().get("level"), has(item, Atspi.StateType.EXPANDABLE),
                has(item, Atspi.StateType.EXPANDED)))
        folder = next((i for i in items if has(i, Atspi.StateType.EXPANDABLE)
                       and not has(i, Atspi.StateType.EXPANDED)), None)
        check(folder is not None, "a collapsed folder in the tree")
        if folder is not None:
            events.clear()
            expand = folder.get_action_iface()
            check(expand.get_action_name(0) == "expand", "the folder's first action is expand")
            check(expand.do_action(0), "the folder is expanded through its action")
            settle(0.5)
            check(has(folder, Atspi.StateType.EXPANDED), "the folder is expanded")
            check(folder.get_child_count() > 0, "the expanded folder holds items (%d)" % folder.get_child_count())
            level = folder.get_attributes().get("level")
            child = folder.get_child_at_index(0)
            check(child is not None and int(child.get_attributes().get("level")) == int(level) + 1,
                  "its items are one level deeper")
        cancel = next((n for _, n in walk(dialog) if role(n) == "push button" and n.get_name() == "Cancel"), None)
        check(cancel is not None and cancel.get_action_iface().do_action(0), "Cancel closes the browse dialog")
        settle(0.5)
        check(not any(role(n) == "dialog" for _, n in walk(app)), "the browse dialog is gone")

print("%d failures" % len(failures))
sys.exit(1 if failures else 0)
