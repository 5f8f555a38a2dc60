#!/usr/bin/python3
"""Reads the program's accessibility tree over AT-SPI, as a screen reader does.

    atspi-probe.py PID name ROLE PREFIX     prints the name of the first ROLE whose name starts with PREFIX
    atspi-probe.py PID states ROLE NAME     prints the states of the ROLE named NAME, one a line
    atspi-probe.py PID do ROLE NAME ACTION  runs the accessible action ACTION of the ROLE named NAME
    atspi-probe.py PID description ROLE NAME  prints the accessible description of the ROLE named NAME
    atspi-probe.py PID extents ROLE NAME    prints "X Y WIDTH HEIGHT" of the ROLE named NAME on the screen
    atspi-probe.py PID focused              prints the role and name of the element with the focus (the
                                            innermost: a focused cell rather than its focused table)

ROLE is AT-SPI's role name ("table cell", "page tab", ...). Waits up to ten seconds for the program to
register and for the element to appear; exits 1 when it does not.
"""
import sys
import time

import pyatspi


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find(root, accept):
    """The first element in document order that `accept` takes."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if node is not root and accept(node):
            return node
        stack.extend(reversed([node.getChildAtIndex(i) for i in range(node.childCount)]))
    return None


def states(node):
    return sorted(pyatspi.stateToString(s) for s in node.getState().getStates())


def run(pid, command, args):
    app = application(pid)
    if app is None:
        return None
    if command == "focused":
        node = find(app, lambda n: n.getState().contains(pyatspi.STATE_FOCUSED)
                    and n.getRoleName() != "frame")
        # A focused container holds its focused item, if any, below it.
        while node is not None:
            inner = find(node, lambda n: n.getState().contains(pyatspi.STATE_FOCUSED))
            if inner is None:
                break
            node = inner
        return None if node is None else f"{node.getRoleName()}: {node.name}"
    role, name = args[0], args[1]
    if command == "name":
        node = find(app, lambda n: n.getRoleName() == role and n.name.startswith(name))
        return None if node is None else node.name
    node = find(app, lambda n: n.getRoleName() == role and n.name == name)
    if node is None:
        return None
    if command == "states":
        return "\n".join(states(node))
    if command == "description":
        return node.description
    if command == "extents":
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return f"{box.x} {box.y} {box.width} {box.height}"
    if command == "do":
        action = node.queryAction()
        for i in range(action.nActions):
            if action.getName(i) == args[2]:
                action.doAction(i)
                return "done"
        names = [action.getName(i) for i in range(action.nActions)]
        raise SystemExit(f"{role} {name!r} has no action {args[2]!r}, only {names}")
    raise SystemExit(f"unknown command {command}")


def main():
    pid, command, args = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
    for _ in range(50):
        answer = run(pid, command, args)
        if answer is not None:
            print(answer)
            return 0
        time.sleep(0.2)
    print(f"not found: {command} {' '.join(args)}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
