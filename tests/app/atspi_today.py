#!/usr/bin/python3
"""The today window as a screen reader reads it, through AT-SPI.

Starts the accessibility bus (at-spi-bus-launcher, with at-spi2-registryd) on a session bus of
its own, starts Wendle on it over a day file in a private home, and reads the tree with pyatspi:
roles, names and states for a pinned, a highlighted and a repeating task, and one it ticks; the
selection after Down; the event of the tick, and the ticked task leaving the list.

    atspi_today.py WENDLE_EXECUTABLE

Needs DISPLAY (tests/on-test-display gives the run's X server). Every process it starts is
ended by its pid before it exits, with whatever those processes started.
"""
import datetime
import json
import os
import signal
import subprocess
import sys
import tempfile
import time
import uuid

DEADLINE = 30.0  # seconds for anything to happen; nothing waits this long when all is well


class Failure(Exception):
    pass


def wait_for(what, condition, pump=None, deadline=DEADLINE):
    """Polls condition (pumping events in between) until it holds or the deadline passes."""
    end = time.monotonic() + deadline
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > end:
            raise Failure(f"timed out waiting for {what}")
        if pump:
            pump()
        else:
            time.sleep(0.02)


def descendants(pid):
    """The pids of the live processes below pid."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                stat = f.read()
        except OSError:
            continue
        ppid = int(stat[stat.rindex(")") + 2:].split()[1])
        children.setdefault(ppid, []).append(int(entry))
    found, todo = [], [pid]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


class Processes:
    """What this test started, ended by pid with everything below it."""

    def __init__(self):
        self.started = []

    def start(self, args, env, **kw):
        process = subprocess.Popen(args, env=env, **kw)
        self.started.append(process)
        return process

    def stop_all(self):
        for process in reversed(self.started):
            below = descendants(process.pid)
            for pid in [process.pid] + below:
                try:
                    os.kill(pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
            for pid in below:
                end = time.monotonic() + 10
                while os.path.exists(f"/proc/{pid}") and time.monotonic() < end:
                    time.sleep(0.02)
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass


def task(text, **fields):
    item = {"id": str(uuid.uuid4()).upper(), "text": text, "done": False, "repeats": False,
            "pinnedTop": False, "schedule": "everyDay", "highlighted": False, "notes": [],
            "clearedToday": False}
    item.update(fields)
    return item


def write_day(data_home):
    # The day file is today's, in the time zone Wendle runs in, so that it does not roll over.
    # No task is ticked in it: the sweep would file it away at once; the test ticks one.
    today = datetime.datetime.now().date().isoformat()
    day = {"version": 1, "date": today, "archive": [], "tomorrow": [], "scheduled": [],
           "items": [task("Pay rent", pinnedTop=True, notes=["by transfer"]),
                     task("Water plants"),
                     task("Call Sam", highlighted=True),
                     task("Stretch", repeats=True),
                     task("Buy bread")]}
    folder = os.path.join(data_home, "Wendle")
    os.makedirs(folder)
    with open(os.path.join(folder, "today.json"), "w") as f:
        json.dump(day, f)


def start_session_bus(processes, work, env):
    config = os.path.join(work, "session.conf")
    with open(config, "w") as f:
        f.write(f"""<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>session</type><listen>unix:dir={work}</listen><auth>EXTERNAL</auth>
<policy context="default"><allow send_destination="*" eavesdrop="true"/>
<allow eavesdrop="true"/><allow own="*"/></policy></busconfig>
""")
    daemon = processes.start(["dbus-daemon", "--nofork", f"--config-file={config}",
                              "--print-address=1"], env, stdout=subprocess.PIPE, text=True)
    return daemon.stdout.readline().strip()


def a11y_address(env):
    """The accessibility bus's address, once at-spi-bus-launcher gives it."""
    out = subprocess.run(["dbus-send", "--session", "--print-reply=literal",
                          "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                         env=env, capture_output=True, text=True)
    return out.stdout.strip() if out.returncode == 0 else None


LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class Session:
    """Wendle on a session bus of its own with the accessibility bus, read through pyatspi."""

    def __init__(self, env, pyatspi, pump, frame):
        self.env, self.pyatspi, self.pump, self.frame = env, pyatspi, pump, frame


def can_run():
    import importlib.util
    return os.path.exists(LAUNCHER) and importlib.util.find_spec("pyatspi") is not None


def start(wendle, processes, work, write_files):
    """Starts the buses and Wendle over the files write_files(data_home) writes, in a private
    home below work; the session once Wendle's main window is on the accessibility bus."""
    home = os.path.join(work, "home")
    runtime = os.path.join(work, "runtime")
    os.makedirs(home)
    os.makedirs(runtime, mode=0o700)
    env = dict(os.environ)
    env.update(HOME=home, XDG_DATA_HOME=os.path.join(home, "data"),
               XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_CACHE_HOME=os.path.join(home, "cache"), XDG_RUNTIME_DIR=runtime,
               LANG="en_GB.UTF-8", LANGUAGE="en_GB", TZ=os.environ.get("TZ", "Europe/London"),
               QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               NO_AT_BRIDGE="1", GTK_A11Y="none")
    for name in ("AT_SPI_BUS_ADDRESS", "LC_ALL", "LC_TIME", "LC_MESSAGES",
                 "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "SESSION_MANAGER"):
        env.pop(name, None)
    os.environ["TZ"] = env["TZ"]
    time.tzset()
    write_files(env["XDG_DATA_HOME"])

    env["DBUS_SESSION_BUS_ADDRESS"] = start_session_bus(processes, work, env)
    processes.start([LAUNCHER, "--launch-immediately"], env,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    address = wait_for("the accessibility bus", lambda: a11y_address(env))

    # pyatspi reads its bus at import.
    os.environ["AT_SPI_BUS_ADDRESS"] = address
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = env["DBUS_SESSION_BUS_ADDRESS"]
    import pyatspi
    from gi.repository import GLib

    context = GLib.MainContext.default()

    def pump():
        deadline = time.monotonic() + 0.05
        while time.monotonic() < deadline:
            if not context.iteration(False):
                time.sleep(0.005)

    processes.start([wendle], env)
    desktop = pyatspi.Registry.getDesktop(0)

    def application():
        for app in desktop:
            if app is not None and app.name == "Wendle":
                return app
        return None

    app = wait_for("Wendle on the accessibility bus", application, pump)
    frame = wait_for("the main window", lambda: next(
        (w for w in app if w is not None and w.getRoleName() == "frame"), None), pump)
    return Session(env, pyatspi, pump, frame)


def find(root, match, enters=lambda a: True):
    """The first of root and its descendants that match takes, looking only into those that
    enters takes."""
    if match(root):
        return root
    if not enters(root):
        return None
    for child in root:
        if child is not None:
            found = find(child, match, enters)
            if found:
                return found
    return None


def role(name):
    return lambda a: a.getRoleName() == name


def main():
    wendle = sys.argv[1]
    if not can_run():
        print("SKIP: needs at-spi2-core and python3-pyatspi (scripts/install-deps)")
        return 77
    processes = Processes()
    work = tempfile.mkdtemp(prefix="wendle-atspi-")
    try:
        session = start(wendle, processes, work, write_day)
        env, pyatspi, pump, frame = session.env, session.pyatspi, session.pump, session.frame
        check(frame.name == "Wendle", f"frame named {frame.name!r}")

        task_list = wait_for("the list", lambda: find(frame, role("list")), pump)
        names = [item.name for item in task_list]
        check(names == ["Pay rent", "Water plants", "Call Sam", "Stretch", "Buy bread"],
              f"list items {names}")
        items = {item.name: item for item in task_list}
        for item in task_list:
            check(item.getRoleName() == "list item", f"{item.name}: role {item.getRoleName()}")
            states = item.getState()
            check(states.contains(pyatspi.STATE_SELECTABLE), f"{item.name} not selectable")
            check(not states.contains(pyatspi.STATE_SELECTED), f"{item.name} selected")
        expected = {"Pay rent": "by transfer; Pinned", "Water plants": "",
                    "Call Sam": "Highlighted", "Stretch": "Repeats every day", "Buy bread": ""}
        for name, description in expected.items():
            got = items[name].description
            check(got == description, f"{name}: description {got!r}, not {description!r}")
            tick = items[name][0]
            check(tick.getRoleName() == "check box", f"{name}: tick is a {tick.getRoleName()}")
            check(tick.name == f"Tick: {name}", f"{name}: tick named {tick.name!r}")
            check(not tick.getState().contains(pyatspi.STATE_CHECKED), f"{name}: checked")

        field = find(frame, lambda a: a.getRoleName() == "text" and a.name == "Add a task")
        check(field is not None, "no text field named 'Add a task'")
        count = find(frame, lambda a: a.getRoleName() == "label" and a.name == "5 tasks")
        check(count is not None, "no label '5 tasks'")

        # A click on a task selects it; Down selects the next one, and the keyboard is on it.
        events = []

        def heard(event):
            events.append((event.type, event.source, event.detail1))

        for kind in ("object:state-changed:selected", "object:state-changed:checked",
                     "object:state-changed:focused", "focus:", "object:children-changed"):
            pyatspi.Registry.registerEventListener(heard, kind)

        box = items["Call Sam"].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x, y = box.x + box.width - 40, box.y + box.height // 2
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=env,
                       check=True)
        wait_for("Call Sam selected",
                 lambda: items["Call Sam"].getState().contains(pyatspi.STATE_SELECTED), pump)
        subprocess.run(["xdotool", "key", "Down"], env=env, check=True)
        wait_for("Stretch selected after Down",
                 lambda: items["Stretch"].getState().contains(pyatspi.STATE_SELECTED), pump)
        wait_for("Call Sam unselected",
                 lambda: not items["Call Sam"].getState().contains(pyatspi.STATE_SELECTED), pump)
        check(items["Stretch"].getState().contains(pyatspi.STATE_FOCUSED), "Stretch not focused")
        wait_for("the selection heard", lambda: any(
            e[0].startswith("object:state-changed:selected") and e[1] == items["Stretch"]
            and e[2] == 1 for e in events), pump)
        wait_for("the focus heard", lambda: any(
            e[0].startswith("object:state-changed:focused") and e[1] == items["Stretch"]
            and e[2] == 1 for e in events), pump)
        selected = task_list.queryTable().getSelectedRows()
        check(list(selected) == [3], f"selected rows {list(selected)}")

        # Ticked through the check box's action, as a screen reader's user does.
        tick = items["Buy bread"][0]
        action = tick.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        check("Toggle" in names or "toggle" in names, f"tick actions {names}")
        action.doAction(names.index("Toggle") if "Toggle" in names else names.index("toggle"))
        wait_for("the tick heard", lambda: any(
            e[0].startswith("object:state-changed:checked") and e[1] == tick and e[2] == 1
            for e in events), pump)
        states = tick.getState()
        check(items["Buy bread"].getState().contains(pyatspi.STATE_CHECKED),
              "ticked task's item not checked")
        check(items["Buy bread"].description == "Done",
              f"ticked task described {items['Buy bread'].description!r}")
        check(states.contains(pyatspi.STATE_CHECKED),
              f"ticked task not checked: {[pyatspi.stateToString(s) for s in states.getStates()]}")
        # Filed away a moment later: the list loses it.
        wait_for("the ticked task leaving", lambda: any(
            e[0].startswith("object:children-changed:remove") and e[1] == task_list
            for e in events), pump)
        wait_for("four tasks left", lambda: task_list.childCount == 4, pump)
        print("atspi_today: the tree, the selection after Down and the tick are as a screen "
              "reader needs them")
        return 0
    except Failure as failure:
        print(f"atspi_today: FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        processes.stop_all()
        subprocess.run(["rm", "-rf", work])


def check(condition, message):
    if not condition:
        raise Failure(message)


if __name__ == "__main__":
    sys.exit(main())
