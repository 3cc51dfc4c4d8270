#!/usr/bin/python3
"""A keyboard-only session of the tool under the Orca screen reader.

What the user hears is read from Orca's own debug log (its "SPEECH OUTPUT" lines); what the tool
offers is read through AT-SPI (pyatspi). Keys are typed with xdotool about 0.6 s apart, as a person
would. The session connects to the demo decoder, hears the connection result, reads the status bar,
sets the radio type to Icom with CI-V address 94 and saves, saves the setup to a file, changes a band
limit, compares the decoder with the file and restores it, uses Ctrl+Left and Ctrl+Right in every kind
of single-line field on the way, and closes the port again. On the way it hears the Radio page's lists
with their choices, page keys pressed in the port list, band keys on the Antennas page and the status
bar after the port is closed.

Run by run-orca-test inside its own X server and D-Bus session:
    orca_session.py TOOL OUTPUT_DIR
"""

import os
import re
import subprocess
import sys
import time

import pyatspi

APP, OUT = sys.argv[1], sys.argv[2]
DEBUG_LOG = os.path.join(OUT, "orca-debug.log")
KEY_GAP = 0.6
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\[?\{.*\}\]?)?\s*$")
FOCUS = re.compile(r" - ORCA: Changing locusOfFocus from .* to \[(.*)\]\. Notify")
TARGET_NAMES = ["PC App", "Switch", "Brevin", "Corla", "Feno-4", "Hask-9", "Jurm-3"]

# Orca writes its debug log through an 8 KB buffer, so the log lags behind what was said; the session
# follows the log while Orca runs, so Orca is started with that one file line-buffered.
ORCA_LINE_BUFFERED = ["/usr/bin/python3", "-c", """
import builtins, runpy, sys
debug_log = sys.argv[sys.argv.index("--debug-file") + 1]
plain_open = builtins.open
def open_log_line_buffered(file, mode="r", *args, **kwargs):
    if file == debug_log and "w" in mode:
        return plain_open(file, mode, 1)
    return plain_open(file, mode, *args, **kwargs)
builtins.open = open_log_line_buffered
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""]

results = []
processes = []


def check(name, ok, detail=""):
    results.append(ok)
    print(("PASS: " if ok else "FAIL: ") + name + ("" if ok or not detail else " -- " + detail), flush=True)
    return ok


def start(command, log_name):
    log = open(os.path.join(OUT, log_name), "w")
    process = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT)
    processes.append(process)
    return process


class Speech:
    """What Orca said, from its debug log."""

    def __init__(self, path):
        self.path = path
        self.mark = 0

    def all(self):
        try:
            with open(self.path, errors="replace") as log:
                lines = log.read().splitlines()
        except FileNotFoundError:
            return []
        return [m.group(1) for m in map(SPEECH.search, lines) if m]

    def new(self):
        """Utterances since the last call of new() or skip()."""
        spoken = self.all()
        fresh = spoken[self.mark:]
        self.mark = len(spoken)
        return fresh

    def focus(self):
        """The name of what Orca last took the focus to be."""
        try:
            with open(self.path, errors="replace") as log:
                found = [m.group(1) for m in map(FOCUS.search, log.read().splitlines()) if m]
        except FileNotFoundError:
            return ""
        return found[-1].split(" | ", 1)[-1] if found else ""

    def skip(self):
        self.mark = len(self.all())

    def wait_for(self, pattern, timeout):
        """Waits until an utterance after the mark matches; returns the utterances heard meanwhile."""
        heard = []
        deadline = time.time() + timeout
        while True:
            heard += self.new()
            if any(re.search(pattern, u) for u in heard) or time.time() > deadline:
                return heard
            time.sleep(0.2)


speech = Speech(DEBUG_LOG)


class OrcaStopped(Exception):
    pass


def orca_follows(log_size_before):
    """Orca logs every key it gets: a log that stays still after a key means Orca has stopped (rarely,
    on a loaded machine, Orca and the AT-SPI registry wait on each other for good)."""
    deadline = time.time() + 15
    while os.path.getsize(DEBUG_LOG) == log_size_before:
        if time.time() > deadline:
            raise OrcaStopped("Orca stopped answering; its log ends at %s" % DEBUG_LOG)
        time.sleep(0.5)


def key(*keys):
    before = os.path.getsize(DEBUG_LOG)
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=False)
    time.sleep(KEY_GAP)
    orca_follows(before)


def logged_since(offset, pattern, timeout):
    """Waits until Orca's log, from offset on, has a line that matches."""
    deadline = time.time() + timeout
    while True:
        with open(DEBUG_LOG, errors="replace") as log:
            log.seek(offset)
            if re.search(pattern, log.read()):
                return True
        if time.time() > deadline:
            return False
        time.sleep(0.1)


def word_key(direction):
    """Ctrl+Left or Ctrl+Right with Ctrl held down until Orca has seen the caret move, as a person
    types it: Orca tells word from character navigation by the keys still down when the caret moves,
    and on a loaded machine the move comes late."""
    before = os.path.getsize(DEBUG_LOG)
    subprocess.run(["xdotool", "keydown", "Control_L", "key", direction], check=False)
    # The caret of the field, not of the message log that may grow meanwhile.
    logged_since(before, r"Dequeued object:text-caret-moved \[(?!text \| Messages\])", 5)
    time.sleep(0.3)
    subprocess.run(["xdotool", "keyup", "Control_L"], check=False)
    time.sleep(KEY_GAP)
    orca_follows(before)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "150", text], check=False)
    time.sleep(KEY_GAP)


def move_focus_to(pattern, backwards=False, limit=30):
    """Tabs until the focus is on something whose name, or what Orca said of it, matches, unless it
    is there already; returns what Orca said on the way."""
    heard = speech.new()
    for _ in range(limit + 1):
        if re.search(pattern, speech.focus()) or said(heard, pattern):
            return heard + [speech.focus()]
        key("shift+Tab" if backwards else "Tab")
        heard += speech.wait_for(pattern, 1.0)
    return []


def find_app(timeout):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "tolvane-setup":
                return app
        time.sleep(0.5)
    return None


def descendants(root, predicate):
    found = []
    stack = [root]
    while stack:
        node = stack.pop()
        try:
            if predicate(node):
                found.append(node)
            stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        except Exception:  # an object that went away while walking
            continue
    return found


def is_single_line_field(node):
    if node.getRole() not in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_SPIN_BUTTON,
                              pyatspi.ROLE_PASSWORD_TEXT):
        return False
    return not node.getState().contains(pyatspi.STATE_MULTI_LINE)


def word_navigation_does_not_hang(fields):
    """The word query that Ctrl+Left/Right leads to, at the end of each field's text."""
    slow = []
    for field in fields:
        text = field.queryText()
        count = text.characterCount
        started = time.time()
        word, start, end = text.getTextAtOffset(count, pyatspi.TEXT_BOUNDARY_WORD_START)
        took = time.time() - started
        whole = text.getText(0, -1)
        if took > 1.0 or end != count or (count and not word) or whole[start:end] != word:
            slow.append("%s: %r %d-%d in %.2fs" % (field.name, word, start, end, took))
    check("word query at the end of each of %d single-line fields answers promptly" % len(fields),
          # At least the 12 limits, the 12 antennas, CI-V and the switch.
          not slow and len(fields) >= 26, "; ".join(slow))


def limit_fields_read_whole(app):
    """Each limit field's text, read as Orca reads it, character by character and by attribute runs."""
    fields = descendants(app, lambda n: n.name.startswith("Upper limit for ") and is_single_line_field(n))
    wrong = []
    for field in fields:
        text = field.queryText()
        whole = text.getText(0, -1)
        chars = "".join(text.getTextAtOffset(i, pyatspi.TEXT_BOUNDARY_CHAR)[0] for i in range(len(whole)))
        covered, offset = "", 0
        while offset < len(whole):
            _, start, end = text.getAttributeRun(offset, False)
            covered += whole[max(start, offset):end]
            offset = max(end, offset + 1)
        if not whole.isdigit() or chars != whole or covered != whole:
            wrong.append("%s: %r chars %r runs %r" % (field.name, whole, chars, covered))
    check("all 12 limit fields read whole", len(fields) == 12 and not wrong, "; ".join(wrong))


def status_bar_values(app):
    bars = descendants(app, lambda n: n.getRole() == pyatspi.ROLE_STATUS_BAR)
    names = [c.name for c in bars[0]] if bars else []
    ok = len(names) == 3 and re.fullmatch(r"Band: \S+", names[0]) \
        and re.fullmatch(r"Frequency: \d+ KHz", names[1]) and names[2].startswith("Tolvane Firmware Version:")
    check("status bar panels carry their values", bool(ok), repr(names))


def target_group(app):
    buttons = descendants(app, lambda n: n.getRole() == pyatspi.ROLE_RADIO_BUTTON)
    names = [b.name for b in buttons]
    group_ok = len(buttons) == 7 and sorted(names) == sorted(TARGET_NAMES)
    if group_ok:
        for button in buttons:
            members = [t for r in button.getRelationSet() if r.getRelationType() == pyatspi.RELATION_MEMBER_OF
                       for t in (r.getTarget(i) for i in range(r.getNTargets()))]
            parent = button.parent
            if len(members) != 7 and not (parent and parent.name == "Target"):
                group_ok = False
    check("the seven targets are radio buttons of one group named Target", group_ok, repr(names))


def windows_showing(app):
    """Names of the tool's windows on screen."""
    names = []
    for i in range(app.childCount):
        try:
            window = app.getChildAtIndex(i)
            if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
                names.append(window.name)
        except Exception:  # a window that went away meanwhile
            continue
    return names


def only_main_window_left(app):
    """Waits a little for closed windows to go; true once the main window is the only one showing."""
    deadline = time.time() + 5
    while len(windows_showing(app)) != 1 and time.time() < deadline:
        time.sleep(0.3)
    return len(windows_showing(app)) == 1


def choose_file(app, shortcut, title, path):
    """Opens a File action by its key and names the file in its file window. (Under a screen reader,
    Qt 6.4's file window empties a whole path typed into an open window at Enter; a name in the folder
    the window opens in is taken.)"""
    speech.skip()
    key(shortcut)
    heard = speech.wait_for(title, 10)
    check("%s opens its file window" % shortcut, said(heard, title), repr(heard))
    key("ctrl+a")
    type_text(path)
    speech.skip()
    key("Return")


def save_setup(app, path):
    choose_file(app, "ctrl+s", r"Save Setup to File", path)
    heard = speech.wait_for(r"Setup saved to", 20)
    check("the save is heard", said(heard, r"Setup saved to station\.json"), repr(heard))
    check("nothing is left over the main window after the save", only_main_window_left(app),
          repr(windows_showing(app)))


def compare_with(app, path):
    choose_file(app, "ctrl+d", r"Compare with File", path)
    heard = speech.wait_for(r"Compared with station\.json", 20)
    check("the comparison's result is heard", said(heard, r"Compared with station\.json: 1 difference\b"),
          repr(heard))
    heard = move_focus_to(r"^Close$", limit=4)
    check("Tab reaches the comparison's Close button", bool(heard), repr(heard))
    key("Escape")
    check("Escape closes the comparison and nothing is left over the main window",
          only_main_window_left(app), repr(windows_showing(app)))


def restore_from(app, path):
    choose_file(app, "ctrl+o", r"Restore Setup from File", path)
    # Orca 43 speaks the main window coming back between the file window and the question, then only
    # the focused answer ("Cancel push button"), not the question's window: the question must at least
    # have the focus, on the safe answer.
    deadline = time.time() + 20
    while speech.focus() != "Cancel" and time.time() < deadline:
        time.sleep(0.3)
    check("the restore question has the focus, on the safe answer", speech.focus() == "Cancel",
          speech.focus())
    heard = move_focus_to(r"^Restore$", limit=4)
    check("Tab reaches the Restore button", bool(heard), repr(heard))
    speech.skip()
    key("Return")
    heard = speech.wait_for(r"verified", 30)
    check("the restore's verdict is heard", said(heard, r"Restored from station\.json: .*; verified\b"),
          repr(heard))
    check("nothing is left over the main window after the restore", only_main_window_left(app),
          repr(windows_showing(app)))


def list_value(app, label):
    """The current choice of the list named label, as the tool offers it to Orca."""
    boxes = descendants(app, lambda n: n.getRole() == pyatspi.ROLE_COMBO_BOX and n.name == label)
    if not boxes or "Text" not in pyatspi.listInterfaces(boxes[0]):
        return ""
    text = boxes[0].queryText()
    return text.getText(0, text.characterCount)


def lists_heard_with_values(app):
    """The Radio page's four lists, each heard with its label and its choice on Tab and where-am-I."""
    for label in ("Number", "Type", "Baud", "Aux RS-232"):
        heard = move_focus_to("^" + re.escape(label))
        value = list_value(app, label)
        heard += speech.wait_for(re.escape(value) if value else r"$^", 2)
        spoken = " ".join(heard)
        check("Tab to the %s list says its choice" % label,
              bool(value and re.search(re.escape(label) + r".*combo box.*" + re.escape(value), spoken)),
              "choice %r, heard %r" % (value, heard))
        speech.skip()
        key("KP_Enter")
        heard = speech.wait_for(re.escape(value) if value else r"$^", 5)
        check("where-am-I in the %s list says its choice" % label, bool(value) and said(heard, re.escape(value)),
              "choice %r, heard %r" % (value, heard))


def page_key_from_port_list(app):
    """Alt and a page's letter, pressed in the port list, take the focus to that page and say so; the
    next Return acts on the page, not on the port list (which would drop the decoder)."""
    heard = move_focus_to(r"Serial ports", backwards=True, limit=40)
    speech.skip()
    key("alt+a")
    heard = speech.wait_for(r"Antennas", 5)
    check("Alt+A in the port list is heard as the Antennas page", said(heard, r"Antennas.*page tab|Antennas"),
          repr(heard))
    check("Alt+A in the port list takes the focus to the page", speech.focus() == "Antennas", speech.focus())
    speech.skip()
    key("alt+r")
    heard = speech.wait_for(r"Radio", 5)
    check("Alt+R takes the focus to the Radio page", speech.focus() == "Radio" and said(heard, r"Radio"),
          "%s: %r" % (speech.focus(), heard))


def band_keys_land_on_their_fields():
    """Alt+6 reaches the 6M field and stays there when pressed again; 60M has a key of its own."""
    reached = []
    for keys, field in (("alt+6", "Antenna for 6M"), ("alt+6", "Antenna for 6M"), ("alt+0", "Antenna for 60M")):
        speech.skip()
        key(keys)
        heard = speech.wait_for(re.escape(field), 3)
        reached.append((keys, speech.focus(), heard))
        check("%s lands on %s" % (keys, field), speech.focus() == field, repr(reached[-1]))
    heard = reached[-1][2]
    check("a band field is heard by its own name, not its label", said(heard, r"Antenna for 60M"), repr(heard))


def status_after_disconnect(app):
    bars = descendants(app, lambda n: n.getRole() == pyatspi.ROLE_STATUS_BAR)
    names = [c.name for c in bars[0]] if bars else []
    check("after the port is closed the status bar holds no band or frequency",
          names[:2] == ["Band", "Frequency"] and len(names) == 3 and names[2].endswith("(last known)"),
          repr(names))
    speech.skip()
    key("KP_Insert+KP_Enter", "KP_Insert+KP_Enter")
    heard = speech.wait_for(r"last known", 5)
    check("Orca reads no stale frequency from the status bar",
          not said(heard, r"Frequency: \d+") and said(heard, r"last known"), repr(heard))


def said(heard, pattern):
    return any(re.search(pattern, u) for u in heard)


def count_said(heard, text):
    return sum(u.count(text) for u in heard)


def start_speech_server():
    """The speech server runs in the foreground, as a child of the session, so it ends with it (one that
    Orca spawned would live on as a daemon). run-orca-test points its sound at ALSA's null device."""
    start(["speech-dispatcher", "--run-single", "--timeout", "0", "--log-dir", OUT], "speech-dispatcher.out")
    socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    deadline = time.time() + 30
    while not os.path.exists(socket) and time.time() < deadline:
        time.sleep(0.2)
    return check("the speech server started", os.path.exists(socket), "no socket at " + socket)


def session():
    start(["openbox"], "openbox.log")
    if not start_speech_server():
        return
    time.sleep(1)
    start(ORCA_LINE_BUFFERED + ["--debug-file", DEBUG_LOG], "orca.log")
    heard = speech.wait_for(r"Screen reader on", 30)
    # Orca says it is on before it listens to applications; a tool started in between is presented
    # on the way and its later events can be lost.
    ready = logged_since(0, r"ORCA: Startup complete", 60)
    if not check("Orca started", said(heard, r"Screen reader on") and ready):
        return
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    tool = subprocess.Popen([APP, "--demo"], env=env, stdout=open(os.path.join(OUT, "tool.log"), "w"),
                            stderr=subprocess.STDOUT)
    processes.append(tool)
    app = find_app(30)
    heard = speech.wait_for(r"Serial ports", 30)
    if not check("the tool starts with focus on the port list", app is not None and said(heard, r"Serial ports"),
                 repr(heard)):
        return

    # Connect: the demo decoder is the last entry of the port list, once listed.
    ports = descendants(app, lambda n: n.name == "Serial ports" and n.getRole() == pyatspi.ROLE_LIST)
    deadline = time.time() + 10
    while ports and time.time() < deadline:
        if any("/dev/pts/" in item.name for item in ports[0]):
            break
        time.sleep(0.5)
    speech.skip()
    entry = []
    for _ in range(6):
        key("Down")
        entry = speech.wait_for(r"/dev/pts/", 0.5)
        if said(entry, r"/dev/pts/"):
            break
    check("the demo decoder's entry says what it is", said(entry, r"Demo decoder \(/dev/pts/\d+\)"), repr(entry))
    key("Return")
    heard = speech.wait_for(r"Connected at 19200 baud", 20)
    heard += speech.wait_for(r"$^", 3)
    check("the connection result is spoken once", count_said(heard, "Connected at 19200 baud") == 1, repr(heard))

    # Band data arrives every second: it is shown, not spoken.
    speech.skip()
    time.sleep(4)
    quiet = speech.new()
    check("band data is not spoken while it arrives", not said(quiet, r"KHz|Band"), repr(quiet))
    status_bar_values(app)
    key("KP_Insert+KP_Enter", "KP_Insert+KP_Enter")
    heard = speech.wait_for(r"Frequency: \d+ KHz", 5)
    check("Orca reads band and frequency from the status bar",
          said(heard, r"Band: \w+") and said(heard, r"Frequency: \d+ KHz"), repr(heard))

    port_labels = descendants(app, lambda n: n.name.startswith("Using /dev/pts/"))
    check("the port label's description does not repeat its name",
          len(port_labels) == 1 and port_labels[0].description not in ("", port_labels[0].name),
          repr([(n.name, n.description) for n in port_labels]))

    fields = descendants(app, is_single_line_field)
    word_navigation_does_not_hang(fields)
    limit_fields_read_whole(app)
    target_group(app)
    page_key_from_port_list(app)
    lists_heard_with_values(app)
    key("alt+r")

    # Radio page: type Icom; an address of one digit is refused once, then 94 is saved.
    heard = move_focus_to(r"^Type")
    check("Tab reaches the radio type", bool(heard), repr(heard))
    # Only an editable list has a text to walk by words.
    editable = said(heard, r"editable combo box")
    for _ in range(3):
        key("Up")
    speech.skip()
    key("Down")
    key("Down")
    heard = speech.wait_for(r"Icom", 3)
    check("the type list says Icom", said(heard, r"Icom"), repr(heard))
    if editable:
        word_key("Left")
        word_key("Right")
        heard = speech.wait_for(r"Icom", 3)
        check("Ctrl+Left/Right in the type's text reads the word", said(heard, r"Icom"), repr(heard))

    heard = move_focus_to(r"^CI-V")
    check("Tab reaches CI-V", bool(heard), repr(heard))
    type_text("9")
    heard = move_focus_to(r"^Save")
    key("space")
    heard = speech.wait_for(r"must be 2 characters", 5)
    heard += speech.wait_for(r"$^", 2)
    check("a refused CI-V address is spoken once",
          count_said(heard, "Icom CI-V address must be 2 characters (0-9, A-F)") == 1, repr(heard))
    key("Return")
    heard = move_focus_to(r"^CI-V", backwards=True)
    key("ctrl+a")
    type_text("94")
    word_key("Left")
    word_key("Right")
    heard = speech.wait_for(r"94", 3)
    check("Ctrl+Left/Right in CI-V reads 94", said(heard, r"\b94\b"), repr(heard))

    heard = move_focus_to(r"^Switch")
    check("Tab reaches the switch number", bool(heard), repr(heard))
    word_key("Left")
    word_key("Right")
    heard = speech.wait_for(r"^1$", 3)
    check("Ctrl+Left/Right in the spin box reads its value", said(heard, r"^1$"), repr(heard))

    heard = move_focus_to(r"^Save")
    key("space")
    heard = speech.wait_for(r"Radio configuration updated", 10)
    check("saving the radio page is confirmed aloud", said(heard, r"Radio configuration updated"), repr(heard))

    # The setup saved now is compared and restored after the 160M limit has changed.
    setup_file = os.path.join(OUT, "station.json")
    if os.path.exists(setup_file):
        os.remove(setup_file)
    save_setup(app, setup_file)

    # Antennas page: a spin box per band.
    key("ctrl+Tab")
    heard = move_focus_to(r"Antenna for 160M")
    word_key("Right")
    word_key("Left")
    heard += speech.wait_for(r"$^", 1)
    check("Ctrl+Left/Right in an antenna box leaves the tool answering",
          find_app(5) is not None and bool(heard), repr(heard))
    band_keys_land_on_their_fields()

    # Band limits page: the 160M limit is read whole, then changed through its entry dialog.
    key("ctrl+Tab")
    heard = move_focus_to(r"Upper limit for 160M")
    heard += speech.wait_for(r"\b2000\b", 3)  # Orca may speak the field after it took the focus
    check("the 160M limit field is read whole", said(heard, r"\b2000\b"), repr(heard))
    check("the 160M limit field is heard by its name", said(heard, r"Upper limit for 160M in KHz"), repr(heard))
    word_key("Right")
    word_key("Left")
    heard = speech.wait_for(r"2000", 3)
    check("Ctrl+Left/Right in a limit field reads its number", said(heard, r"\b2000\b"), repr(heard))
    key("Return")
    heard = speech.wait_for(r"Enter top limit for 160M", 5)
    heard += speech.wait_for(r"$^", 2)
    check("the limit prompt is spoken once", count_said(heard, "Enter top limit for 160M") == 1, repr(heard))
    type_text("1990")
    word_key("Left")
    word_key("Right")
    heard = speech.wait_for(r"1990", 3)
    check("Ctrl+Left/Right in the entry field reads 1990", said(heard, r"1990"), repr(heard))
    key("Return")
    heard = speech.wait_for(r"Band limit updated", 10)
    check("the new limit is confirmed aloud", said(heard, r"Band limit updated"), repr(heard))

    # The file windows open in the folder of the last save.
    compare_with(app, os.path.basename(setup_file))
    restore_from(app, os.path.basename(setup_file))

    # Disconnect: "Disable", the first entry of the port list.
    heard = move_focus_to(r"Serial ports", backwards=True, limit=40)
    check("Shift+Tab reaches the port list", bool(heard), repr(heard))
    key("Home")
    key("Return")
    heard = speech.wait_for(r"Disconected", 5)
    heard += speech.wait_for(r"$^", 2)
    check("closing the port is spoken once", count_said(heard, "Disconected") == 1, repr(heard))
    status_after_disconnect(app)


def main():
    started = time.time()
    try:
        session()
    except OrcaStopped as stopped:
        check("the session ran to its end", False, str(stopped))
    finally:
        # One after the other, the last started first: Orca is gone before its speech server goes.
        for process in reversed(processes):
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
    passed = sum(results)
    failed = len(results) - passed
    with open(os.path.join(OUT, "speech.txt"), "w") as spoken:
        spoken.writelines(u + "\n" for u in speech.all())
    print("Orca session took %.0f s; what Orca said is in %s" % (time.time() - started,
                                                                 os.path.join(OUT, "speech.txt")))
    print("%d passed, %d failed" % (passed, failed))
    return 0 if results and not failed else 1


if __name__ == "__main__":
    sys.exit(main())
