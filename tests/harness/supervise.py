#!/usr/bin/python3
# Runs one command for the browser and screen reader tests and answers for all
# that it starts. As a child subreaper it inherits the command's orphans (the
# bus that at-spi-bus-launcher starts, the speech-dispatcher that Orca spawns
# as a daemon, a browser's helpers) and reaps every one of them: the machine's
# init may not reap orphans. When the command ends, or on SIGTERM, it ends
# them all: SIGTERM to the command's group and to each orphan, SIGKILL after a
# grace, again at every pass, so that a process reparented here late is
# still ended. It exits once none is left, with the command's status, or by
# the signal that killed the command, so that a crash is not taken for an
# exit. A process that outlives SIGKILL (stuck in the kernel, on a file
# system that does not answer) is named on stderr, and the status is 124.
#
# With --pty, each {pty} in the command is replaced by the slave of a new
# pseudo-terminal whose output is copied to standard output: Orca writes its
# --debug-file with Python's open(), which buffers a file by blocks but a
# terminal by lines, so that each line of speech arrives as it is spoken.
#
#   supervise.py [--pty] -- COMMAND...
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

args = sys.argv[1:]
use_pty = args[:1] == ["--pty"]
if use_pty:
    args = args[1:]
if args[:1] == ["--"]:
    args = args[1:]

ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)

# SIGTERM and SIGCHLD are taken by sigtimedwait below, never by a handler;
# the command and the relay thread start with the mask as it was.
WATCHED = {signal.SIGTERM, signal.SIGCHLD}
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

child = os.fork()
if child == 0:
    os.setpgid(0, 0)
    signal.pthread_sigmask(signal.SIG_SETMASK, before)
    try:
        os.execvp(args[0], args)
    finally:
        os._exit(127)


def children():
    """The live processes whose parent is this one: the command, the orphans."""
    found = []
    for name in os.listdir("/proc"):
        if name.isdigit():
            try:
                with open(f"/proc/{name}/stat") as stat:
                    fields = stat.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            if int(fields[1]) == os.getpid() and fields[0] != "Z":
                found.append(int(name))
    return found


def command_line(pid):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
            return cmdline.read().rstrip(b"\0").replace(b"\0", b" ").decode(errors="replace")
    except OSError:
        return "?"


status = None  # the command's wait status
stopping_since = None
termed = set()
outlived = []
while True:
    while True:
        try:
            pid, code = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            pid = None
            break
        if pid == 0:
            break
        if pid == child:
            status = code
    if pid is None:
        break  # no child left
    if status is not None and stopping_since is None:
        stopping_since = time.monotonic()
    if stopping_since is not None:
        waited = time.monotonic() - stopping_since
        if waited > GRACE_SECONDS + LIMIT_SECONDS:
            outlived = children()
            break
        kill = waited > GRACE_SECONDS
        for target in [-child] + children():
            if kill or target not in termed:
                termed.add(target)
                try:
                    os.kill(target, signal.SIGKILL if kill else signal.SIGTERM)
                except (ProcessLookupError, PermissionError):
                    pass
    got = signal.sigtimedwait(WATCHED, 0.1 if stopping_since is not None else 1)
    if got is not None and got.si_signo == signal.SIGTERM and stopping_since is None:
        stopping_since = time.monotonic()

if use_pty:
    # The terminal's queue holds what the command wrote last; the relay ends
    # on reading past it once no process has the slave open.
    os.close(slave)
    relay_thread.join(2)
if outlived:
    print("supervise.py: still running after SIGKILL:", file=sys.stderr)
    for pid in outlived:
        print(f"  {pid} {command_line(pid)}", file=sys.stderr)
    sys.exit(OUTLIVED_KILL)
if status is not None and os.WIFSIGNALED(status):
    number = os.WTERMSIG(status)
    # The same death, without a core file of this script.
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
    sys.stdout.flush()
    signal.signal(number, signal.SIG_DFL)
    signal.pthread_sigmask(signal.SIG_UNBLOCK, {number})
    os.kill(os.getpid(), number)
sys.exit(os.waitstatus_to_exitcode(status) if status is not None else 1)
