"""Reads the accessible names of the program's card pictures through AT-SPI, as a
screen reader does, and checks them against the layout text the program copies;
or checks that every control of one window that takes the focus has a name of
its own and a role.

usage: accessible_names.py LAYOUT-TEXT-FILE [magic]
       accessible_names.py --controls WINDOW-TITLE
       accessible_names.py --keys NAME=KEY...   (each named control announces its key)
       accessible_names.py --blossom NUMBER     (the blossom group describes its number)
       accessible_names.py --blossom            (prints the number the blossom group describes)
"""
import sys
import time

import pyatspi


def find_app(name, timeout=15.0):
    end = time.time() + timeout
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def names_of(node, found):
    try:
        name, role = node.name, node.getRoleName()
    except Exception:
        return
    found.append((role, name))
    for child in node:
        if child is not None:
            names_of(child, found)


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def check_controls(app, title):
    """Every showing control that takes the focus: a name, not shared, and a role."""
    window = None
    for _ in range(50):
        window = next((w for w in app if w is not None and w.name == title), None)
        if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
            break
        time.sleep(0.1)
    else:
        fail(f"no window {title!r} showing")
    seen = {}

    def spoken_name(node, role):
        # As Orca says it: the label it is labelled by (a radio item's group),
        # then its name. A combo box on Linux has its current text for a name,
        # which tells nothing of what it is for: it must have a label.
        parts = []
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets():
                parts.append(relation.getTarget(0).name.strip())
        if role == "combo box":
            return parts[0] if parts else ""
        if node.name.strip() and node.name.strip() not in parts:
            parts.append(node.name.strip())
        return " ".join(parts)

    def walk(node, inside_combo):
        try:
            role, state = node.getRoleName(), node.getState()
            name = spoken_name(node, role)
        except Exception:
            return
        showing = state.contains(pyatspi.STATE_SHOWING)
        if not showing:
            return
        if state.contains(pyatspi.STATE_FOCUSABLE) and not inside_combo:
            if not name.strip():
                fail(f"a focusable {role} in {title!r} has no name")
            if name in seen:
                fail(f"{name!r} names both a {seen[name]} and a {role} in {title!r}")
            if role in ("unknown", "invalid", "filler", "redundant object"):
                fail(f"{name!r} in {title!r} has no role a screen reader can say ({role})")
            seen[name] = role
        for child in node:
            if child is not None:
                walk(child, inside_combo or role == "combo box")

    walk(window, False)
    if len(seen) < 4:
        fail(f"only {sorted(seen)} found focusable in {title!r}")
    return seen


app = find_app("Velomira36")
if app is None:
    fail("the program is not on the accessibility bus")
if sys.argv[1] == "--controls":
    check_controls(app, sys.argv[2])
    print(1)
    sys.exit(0)


def nodes_named(node, name, found):
    try:
        if node.name == name:
            found.append(node)
        for child in node:
            if child is not None:
                nodes_named(child, name, found)
    except Exception:
        return


def one_named(name):
    found = []
    for _ in range(50):
        found = []
        nodes_named(app, name, found)
        if found:
            return found[0]
        time.sleep(0.1)
    fail(f"no control named {name!r}")


if sys.argv[1] == "--keys":
    # What Orca reads after a button's name: its key binding, the shortcut Qt reports.
    for pair in sys.argv[2:]:
        name, key = pair.split("=", 1)
        node = one_named(name)
        action = node.queryAction()
        # A check box's toggle has no binding in Qt: its description names the key.
        bindings = [action.getKeyBinding(i) for i in range(action.nActions)] + [node.description]
        wanted = key.lower().replace("+", "")
        if not any(wanted in b.lower().replace("<", "").replace(">", "").replace("+", "") for b in bindings):
            fail(f"{name!r} announces the keys {bindings}, not {key}")
    print(1)
    sys.exit(0)
if sys.argv[1] == "--blossom" and len(sys.argv) == 2:
    # The group's title is not on the bus (its name is "Bloesemgetal"); its description
    # is set with the title, from the same number.
    description = one_named("Bloesemgetal").description
    if not description.startswith("Bloesemgetal ") or ":" not in description:
        fail(f"the blossom group describes itself as {description!r}")
    print(description[len("Bloesemgetal "):description.index(":")])
    sys.exit(0)
if sys.argv[1] == "--blossom":
    wanted = f"Bloesemgetal {sys.argv[2]}: "
    description = ""
    for _ in range(50):
        description = one_named("Bloesemgetal").description
        if description.startswith(wanted):
            print(1)
            sys.exit(0)
        time.sleep(0.1)
    fail(f"the blossom group describes itself as {description!r}, not {wanted!r}...")
found = []
names_of(app, found)

captions = {}
for role, name in found:
    if name.startswith("Positie ") and ": " in name:
        number, caption = name[len("Positie "):].split(": ", 1)
        if role != "image":
            fail(f"position {number} is a {role}, not an image")
        captions[int(number)] = caption
if sorted(captions) != list(range(1, 11)):
    fail(f"named positions: {sorted(captions)}")

with open(sys.argv[1], encoding="utf-8", newline="") as f:
    lines = f.read().split("\r")
c = captions
expected = [
    f"{c[1]} + {c[2]} + {c[3]} = {c[4]}",
    f"{c[5]} - {c[6]} - {c[7]}",
    f"{c[8]} - {c[9]}",
    f"{c[10]}",
]
if lines[1:5] != expected:
    fail(f"names {expected} do not match the layout text {lines[1:5]}")
passed = 1

roles = dict((name, role) for role, name in found)
if roles.get("Bloesemgetal") is None or roles.get("Eigen getal") != "text":
    fail("the blossom group or the own-number field has no name that says what it is")
passed += 1

if len(sys.argv) > 2:
    magic = [name for _, name in found if name.startswith("Magic Card: ")]
    mc_line = [line for line in lines if line.startswith("MC = ")]
    if not mc_line or magic != ["Magic Card: " + mc_line[0][len("MC = "):]]:
        fail(f"Magic card picture named {magic}, layout text says {mc_line}")
    passed += 1
print(passed)
