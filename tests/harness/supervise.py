#!/usr/bin/python3
# Runs a command as the parent of all that it starts, and answers for all of
# it. As a child subreaper it inherits every orphan of the command (a daemon
# that double-forks, the bus that at-spi-bus-launcher starts, the
# speech-dispatcher that Orca spawns, a browser's helpers) and reaps each one
# as it ends: the machine's init may not reap orphans. What runs below it is
# exactly what this command started, so other people's browsers and displays
# on the machine are never looked at.
#
# Everything left is ended the same way in both uses: SIGTERM, then SIGKILL
# once a grace has passed, at every pass to whatever is there then, so that a
# process reparented here late is ended too. A process that outlives SIGKILL
# (stuck in the kernel, on a file system that does not answer) is named on
# stderr.
#
#   supervise.py --part NAME -- COMMAND...
#       A part's tests (make test-web, make test-reader). Ctrl+C or a stop
#       goes on to the command, which ends its tests its own way; once it has
#       exited, each process that it left running is named by pid and command
#       line, ended and reaped, and the part fails. Exits with the command's
#       status otherwise (128 + the signal if one killed it).
#
#   supervise.py [--pty] -- COMMAND...
#       One program of a browser or screen reader test, started in a group of
#       its own. When it ends, or on SIGTERM, SIGINT or SIGHUP, all that is
#       left is ended: its group and every process below. Exits once none is
#       left, with the command's status, or by the signal that killed the
#       command, so that a crash is not taken for an exit; 124 if some process
#       outlived SIGKILL. With --pty, each {pty} in the command is replaced by
#       the slave of a new pseudo-terminal whose output is copied to standard
#       output: Orca writes its --debug-file with Python's open(), which
#       buffers a file by blocks but a terminal by lines, so that each line of
#       speech arrives as it is spoken.
import ctypes
import os
import pty
import resource
import signal
import sys
import threading
import time
import tty

PR_SET_CHILD_SUBREAPER = 36
GRACE_SECONDS = 5
LIMIT_SECONDS = 10
OUTLIVED_KILL = 124
USAGE = "usage: supervise.py --part NAME -- COMMAND...  or  supervise.py [--pty] -- COMMAND..."

args = sys.argv[1:]
part = None
use_pty = False
while args[:1] in (["--part"], ["--pty"]):
    if args[0] == "--pty":
        use_pty, args = True, args[1:]
    elif len(args) > 1:
        part, args = args[1], args[2:]
    else:
        sys.exit(USAGE)
if args[:1] == ["--"]:
    args = args[1:]
if not args:
    sys.exit(USAGE)
me = part or "supervise.py"

if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
    sys.exit(f"{me}: cannot adopt the command's orphans (prctl: {os.strerror(ctypes.get_errno())})")

# The stops and SIGCHLD are taken by sigtimedwait below, never by a handler;
# the command and the relay thread start with the mask as it was.
STOPS = {signal.SIGTERM, signal.SIGINT, signal.SIGHUP}
WATCHED = STOPS | {signal.SIGCHLD}
before = signal.pthread_sigmask(signal.SIG_BLOCK, WATCHED)

if use_pty:
    master, slave = pty.openpty()
    tty.setraw(slave)
    args = [arg.replace("{pty}", os.ttyname(slave)) for arg in args]

    def relay():
        while True:
            try:
                data = os.read(master, 65536)
            except OSError:
                return
            if not data:
                return
            os.write(1, data)

    relay_thread = threading.Thread(target=relay, daemon=True)
    relay_thread.start()

command = os.fork()
if command == 0:
    # A part's tests stay in the terminal's group, where Ctrl+C reaches them.
    if part is None:
        os.setpgid(0, 0)
    signal.pthread_sigmask(signal.SIG_SETMASK, before)
    try:
        os.execvp(args[0], args)
    finally:
        os._exit(127)


def descendants():
    """The live processes below this one, as (pid, command line)."""
    table = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                words = cmdline.read().rstrip(b"\0").replace(b"\0", b" ").decode(errors="replace")
        except OSError:
            continue
        table[int(entry)] = (int(fields[1]), fields[0], words)
    mine, found = {os.getpid()}, []
    grew = True
    while grew:
        grew = False
        for pid, (parent, state, words) in table.items():
            if parent in mine and pid not in mine:
                mine.add(pid)
                grew = True
                if state != "Z":
                    found.append((pid, words or f"[{pid}]"))
    return sorted(found)


status = None  # the command's wait status, once it has been reaped


def reap():
    """Reaps the children that have ended; False once there is none left."""
    global status
    while True:
        try:
            pid, code = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return False
        if pid == 0:
            return True
        if pid == command:
            status = code


def end_everything(group=None):
    """Ends every process below this one, and the group if given; returns
    those still there at the limit."""
    started, signalled = time.monotonic(), set()
    while reap():
        waited = time.monotonic() - started
        if waited > LIMIT_SECONDS:
            return descendants()
        kill = waited > GRACE_SECONDS
        targets = ([-group] if group else []) + [pid for pid, _ in descendants()]
        for target in targets:
            if kill or target not in signalled:
                signalled.add(target)
                try:
                    os.kill(target, signal.SIGKILL if kill else signal.SIGTERM)
                except (ProcessLookupError, PermissionError):
                    pass
        signal.sigtimedwait({signal.SIGCHLD}, 0.1)
    return []


def name_each(heading, processes):
    print(f"{me}: {heading}", file=sys.stderr)
    for pid, words in processes:
        print(f"  {pid} {words}", file=sys.stderr)


# The command runs, its orphans reaped as they end meanwhile.
while True:
    reap()
    if status is not None:
        break
    got = signal.sigtimedwait(WATCHED, 1)
    if got is None or got.si_signo not in STOPS:
        continue
    if part is None:
        break
    try:
        os.kill(command, got.si_signo)
    except ProcessLookupError:
        pass

if part is None:
    outlived = end_everything(command)
else:
    left = descendants()
    if left:
        name_each(f"{len(left)} process(es) started by the tests still running:", left)
    outlived = end_everything()

if use_pty:
    # The terminal's queue holds what the command wrote last; the relay ends
    # on reading past it once no process has the slave open.
    os.close(slave)
    relay_thread.join(2)
if outlived:
    name_each("still running after SIGKILL:", outlived)

if part is not None:
    code = 128 + os.WTERMSIG(status) if os.WIFSIGNALED(status) else os.WEXITSTATUS(status)
    if left or outlived:
        print(f"FAIL {part}: the tests left processes running", file=sys.stderr)
        code = code or 1
    sys.exit(code)
if outlived:
    sys.exit(OUTLIVED_KILL)
if os.WIFSIGNALED(status):
    number = os.WTERMSIG(status)
    # The same death, without a core file of this script.
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
    sys.stdout.flush()
    signal.signal(number, signal.SIG_DFL)
    signal.pthread_sigmask(signal.SIG_UNBLOCK, {number})
    os.kill(os.getpid(), number)
sys.exit(os.waitstatus_to_exitcode(status))
