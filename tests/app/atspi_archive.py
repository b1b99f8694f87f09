#!/usr/bin/python3
"""The archive pane as a screen reader reads it, over ten years of archive, through AT-SPI.

Starts Wendle as atspi_today.py does, over a day file with ten years of archive (eight entries a
day), opens the archive with its button's action, and reads the past days as a list: the whole
count at once, the first and last entries with their days and their done states. Then from the
keyboard, F6 to the entries, Down and Delete: the focus on the first entry, and its leaving.

    atspi_archive.py WENDLE_EXECUTABLE
"""
import datetime
import json
import os
import sys
import tempfile
import uuid

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_today as harness  # noqa: E402

DAYS = 3650
PER_DAY = 8


def entry(day, n):
    # Every third entry was left undone.
    return {"id": str(uuid.uuid4()).upper(), "text": f"Task {n} of day {day}",
            "completed": n % 3 != 0, "notes": ["a note"] if n == 1 else []}


def write_day(data_home):
    today = datetime.datetime.now().date()
    archive = [{"date": (today - datetime.timedelta(days=back)).isoformat(),
                "items": [entry(back, n) for n in range(PER_DAY)]}
               for back in range(1, DAYS + 1)]
    day = {"version": 1, "date": today.isoformat(), "archive": archive, "tomorrow": [],
           "scheduled": [], "items": [harness.task("Pay rent")]}
    folder = os.path.join(data_home, "Wendle")
    os.makedirs(folder)
    with open(os.path.join(folder, "today.json"), "w") as f:
        json.dump(day, f)


def find(root, match):
    """As harness.find, without walking into long lists: years of entries are not read one by
    one."""
    return harness.find(root, match,
                        lambda a: a.getRoleName() != "list" or a.childCount <= 100)


def main():
    wendle = sys.argv[1]
    if not harness.can_run():
        print("SKIP: needs at-spi2-core and python3-pyatspi (scripts/install-deps)")
        return 77
    processes = harness.Processes()
    work = tempfile.mkdtemp(prefix="wendle-atspi-")
    check = harness.check
    try:
        session = harness.start(wendle, processes, work, write_day)
        pyatspi, pump, frame = session.pyatspi, session.pump, session.frame
        button = harness.wait_for("the Archive button", lambda: find(
            frame, lambda a: a.getRoleName() == "push button" and a.name == "Archive"), pump)
        action = button.queryAction()
        action.doAction(0)

        past = harness.wait_for("the past days", lambda: find(
            frame, lambda a: a.getRoleName() == "list" and a.name == "Past days"), pump)
        # The whole count as soon as the list is there: its items are not made one turn at a
        # time, nor all at once; each is made when asked for.
        check(past.childCount == DAYS * PER_DAY, f"{past.childCount} past entries")
        first, done, last = past[0], past[1], past[DAYS * PER_DAY - 1]
        check(first.getRoleName() == "list item", f"an entry is a {first.getRoleName()}")
        check(first.name == "Task 0 of day 1", f"first entry {first.name!r}")
        check(first.description == "Yesterday", f"first entry's day {first.description!r}")
        check(done.description == "Yesterday\na note", f"notes {done.description!r}")
        check(done.getState().contains(pyatspi.STATE_CHECKED), "a done entry not checked")
        check(not first.getState().contains(pyatspi.STATE_CHECKED), "an undone entry checked")
        check(last.name == f"Task {PER_DAY - 1} of day {DAYS}", f"last entry {last.name!r}")
        check(last.getState().contains(pyatspi.STATE_SELECTABLE), "entries not selectable")

        # From the keyboard: F6 to the entries, Down to the first, Delete: the reader hears
        # where the keyboard is and the entry leave.
        events = []
        pyatspi.Registry.registerEventListener(
            lambda e: events.append((e.type, e.source, e.detail1)),
            "object:state-changed:focused", "object:children-changed")
        env = session.env
        search = find(frame, lambda a: a.getRoleName() == "text" and
                                    a.getState().contains(pyatspi.STATE_SHOWING))
        check(search is not None, "no search field")
        box = search.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        harness.subprocess.run(["xdotool", "mousemove", str(box.x + 20),
                                str(box.y + box.height // 2), "click", "1"], env=env, check=True)
        harness.wait_for("the search field focused", lambda: search.getState().contains(
            pyatspi.STATE_FOCUSED), pump)
        harness.subprocess.run(["xdotool", "key", "F6"], env=env, check=True)
        harness.wait_for("the entries focused", lambda: past.getState().contains(
            pyatspi.STATE_FOCUSED), pump)
        harness.subprocess.run(["xdotool", "key", "Down"], env=env, check=True)
        harness.wait_for("the first entry selected", lambda: past[0].getState().contains(
            pyatspi.STATE_SELECTED), pump)
        check(past[0].getState().contains(pyatspi.STATE_FOCUSED), "the first entry not focused")
        harness.subprocess.run(["xdotool", "key", "Delete"], env=env, check=True)
        harness.wait_for("the entry leaving", lambda: any(
            e[0].startswith("object:children-changed:remove") and e[1] == past for e in events),
            pump)
        check(past.childCount == DAYS * PER_DAY - 1, f"{past.childCount} left")
        check(past[0].name == "Task 1 of day 1", f"first entry now {past[0].name!r}")
        print(f"atspi_archive: {DAYS * PER_DAY} past entries, read as a list on demand")
        return 0
    except harness.Failure as failure:
        print(f"atspi_archive: FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        processes.stop_all()
        harness.subprocess.run(["rm", "-rf", work])


if __name__ == "__main__":
    sys.exit(main())
