#!/usr/bin/python3
# Runs one command for the screen reader tests and answers for all that it
# starts. As a child subreaper it inherits the command's orphans (the bus that
# at-spi-bus-launcher starts, the speech-dispatcher that Orca spawns as a
# daemon, a browser's helpers) and reaps every one of them: the machine's
# init does not reap orphans. On SIGTERM it ends them all, and exits once
# none is left, with the command's status.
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
import signal
import sys
import threading
import tty

PR_SET_CHILD_SUBREAPER = 36
GRACE_SECONDS = 5

args = sys.argv[1:]
use_pty = args[:1] == ["--pty"]
if use_pty:
    args = args[1:]
if args[:1] == ["--"]:
    args = args[1:]

ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)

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
    try:
        os.execvp(args[0], args)
    finally:
        os._exit(127)


def children():
    """The pids whose parent is this process: the command, and the orphans."""
    found = []
    for name in os.listdir("/proc"):
        if name.isdigit():
            try:
                with open(f"/proc/{name}/stat") as stat:
                    fields = stat.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            if int(fields[1]) == os.getpid():
                found.append(int(name))
    return found


def signal_all(number):
    for pid in [-child] + children():
        try:
            os.kill(pid, number)
        except ProcessLookupError:
            pass


stopping = False


def stop(*_):
    global stopping
    if not stopping:
        stopping = True
        signal_all(signal.SIGTERM)
        signal.alarm(GRACE_SECONDS)


signal.signal(signal.SIGTERM, stop)
signal.signal(signal.SIGALRM, lambda *_: signal_all(signal.SIGKILL))

status = 1
while True:
    try:
        pid, code = os.waitpid(-1, 0)
    except ChildProcessError:
        break
    if pid == child:
        status = max(os.waitstatus_to_exitcode(code), 0) if code else 0
        stop()

if use_pty:
    # The terminal's queue holds what the command wrote last; the relay ends
    # on reading past it once no process has the slave open.
    os.close(slave)
    relay_thread.join(2)
sys.exit(status)
