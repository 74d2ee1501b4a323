#!/usr/bin/env python3
"""The built column-trick as a user meets it: through pipes, driven answer by
answer, on a pseudo-terminal, and with broken or full output streams.

Usage: e2e_test.py PATH_TO_BINARY [unittest arguments]

With COLUMN_TRICK_PLATFORM=windows, PATH_TO_BINARY is the Windows program and
COLUMN_TRICK_RUNNER the wrapper that starts it under wine; the expectations
are then those of Windows, as wine shows them. For a POSIX program built for
another machine, COLUMN_TRICK_RUNNER starts it under qemu-user.

A test that cannot have what it needs (a locale that localedef builds) is
skipped, saying what is missing; with CI set it fails instead, since a skip
counts as a pass.
"""

import os
import pty
import random
import re
import select
import shutil
import subprocess
import sys
import tempfile
import termios
import threading
import time
import unicodedata
import unittest
import zipfile

BINARY = ""
SANITIZED = os.environ.get("COLUMN_TRICK_SANITIZED") == "1"
WINDOWS = os.environ.get("COLUMN_TRICK_PLATFORM") == "windows"
RUNNER = os.environ.get("COLUMN_TRICK_RUNNER", "")
SOURCES = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MODULE = b"column-trick.exe" if WINDOWS else b"column-trick"

START_PROMPT = b"Si vous ete pret appuyiez sur ENTER pour commencer."
FIRST_QUESTION = b"Dans quelle colonne se trouve votre numero ?  :  "
LATER_QUESTION = b"Dans quelle colonne ce trouve votre numero ?  :  "
REPROMPT = b"Entrer un choix correct  :  "
REVEAL = b"Le numero que vous avez choisie est le : "
CLOSING = b"Merci de votre test. Appuyiez sur entrer pour quitter le programme."
# A terminal turns each LF written into CR LF, so a row there ends in CR CR LF.
ROW = re.compile(rb" {32}\|(\d\d)\|  \|(\d\d)\|  \|(\d\d)\|\r+\n")
TIMEOUT = 20


def command(program=None):
    """The argument list that starts program (the one under test by default)."""
    return ([RUNNER] if RUNNER else []) + [program or BINARY]


def report(place, message, module=MODULE):
    """The report; a message given as text is written as in c_locale()."""
    if isinstance(message, str):
        message = in_report_charset(message)
    return (b"Exception EInOutError dans le module " + module + b" dans " + place + b".\r\n" +
            message + b".\r\n\r\n")


def in_report_charset(text):
    """text as the program writes it in c_locale(): without accents on Linux,
    in the OEM code page of a French Windows, 850, under wine."""
    if WINDOWS:
        return text.encode("cp850")
    return unicodedata.normalize("NFKD", text).encode("ascii", "ignore")


def run(stdin_bytes, env=None, **kwargs):
    return subprocess.run(command(), input=stdin_bytes, capture_output=True, timeout=TIMEOUT,
                          env=env, **kwargs)


def lacking(test, what):
    """Skips test for want of what, or under CI fails it."""
    if os.environ.get("CI", "") not in ("", "0", "false"):
        test.fail(f"{what}; CI is set, so the test fails rather than being skipped")
    test.skipTest(what)


def c_locale():
    """The locale the report tests run in: C on Linux; under wine, French, which
    wine turns into the OEM code page 850 (C would give 437)."""
    env = dict(os.environ)
    env["LC_ALL"] = "fr_FR.UTF-8" if WINDOWS else "C"
    return env


def grids(output):
    """Every grid drawn in output, as lists of 9 rows of 3 numbers."""
    rows = [tuple(int(n) for n in match.groups()) for match in ROW.finditer(output)]
    return [rows[i:i + 9] for i in range(0, len(rows), 9)]


def column_of(grid, number):
    for row in grid:
        if number in row:
            return row.index(number) + 1
    raise AssertionError(f"{number} not in grid")


class Pipes(unittest.TestCase):
    def test_scripted_run_writes_the_whole_transcript(self):
        result = run(b"\n2\n2\n2\n\n\n")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr, b"")
        out = result.stdout
        shown = grids(out)
        self.assertEqual(len(shown), 3)
        for grid in shown:
            self.assertEqual(sorted(n for row in grid for n in row), list(range(1, 28)))
        revealed = shown[2][4][1]
        self.assertEqual(len(out), 2760 if revealed < 10 else 2761)
        self.assertEqual(out.count(b"\n"), 62)
        self.assertEqual(out.count(b"\r\n"), 62)
        self.assertTrue(out.endswith(REVEAL + str(revealed).encode() + b"\r\n\r\n" + CLOSING))
        lines = out.split(b"\r\n")
        self.assertEqual(lines[0], b"")
        self.assertTrue(all(len(line) == 60 for line in lines[1:14]))
        self.assertEqual(lines[20], START_PROMPT)

    def test_each_run_deals_a_new_grid(self):
        first_grids = {tuple(grids(run(b"\n1\n1\n1\n\n\n").stdout)[0]) for _ in range(4)}
        self.assertGreater(len(first_grids), 1)

    def test_answers_are_read_as_the_typed_forms_say(self):
        # One script exercising blank lines, re-prompts, hexadecimal forms,
        # trailing text and a Ctrl+Z that ends input before the last waits.
        result = run(b"ignored text\n\n  \n0\n4 x\n$2 tail\n\t+0X3\n-$FFFFFFFF\x1a\n\n")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout.count(REPROMPT), 2)
        self.assertTrue(result.stdout.endswith(CLOSING))

    def test_failures_end_the_run_with_the_report(self):
        cases = [
            (b"\nabc\n2\n2\n", FIRST_QUESTION, report(b"00401201", "Saisie numérique incorrecte")),
            (b"\n2\n2147483648\n", LATER_QUESTION, report(b"00401202", "Saisie numérique incorrecte")),
            (b"\n2\n2\n", LATER_QUESTION, report(b"00401203", "Fin de saisie inattendue")),
            (b"\0" * 1000, FIRST_QUESTION, report(b"00401201", "Fin de saisie inattendue")),
        ]
        for stdin_bytes, last_text, expected_report in cases:
            with self.subTest(stdin=stdin_bytes[:20]):
                result = run(stdin_bytes, env=c_locale())
                self.assertEqual(result.returncode, 1)
                self.assertTrue(result.stdout.endswith(last_text))
                self.assertEqual(result.stderr, expected_report)

    @unittest.skipIf(WINDOWS, "Windows has code pages instead; see the next test")
    def test_report_follows_the_locale_character_set(self):
        locpath = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, locpath)
        cases = [("C", b"Saisie numerique incorrecte"), ("C.UTF-8", b"Saisie num\xc3\xa9rique incorrecte"),
                 ("fr_FR.ISO-8859-1", b"Saisie num\xe9rique incorrecte")]
        for locale, message in cases:
            with self.subTest(locale=locale):
                if "ISO-8859-1" in locale:
                    self.make_locale(locpath, locale, "ISO-8859-1")
                env = dict(os.environ, LC_ALL=locale, LOCPATH=locpath)
                result = run(b"\nx\n", env=env)
                self.assertEqual(result.stderr, report(b"00401201", message))

    @unittest.skipUnless(WINDOWS, "Windows only")
    def test_report_is_in_the_oem_code_page_when_redirected(self):
        # Wine takes the OEM code page from the locale's name: 850 for French
        # (é is 0x82), 866 for Russian, which has no é.
        cases = [("fr_FR.UTF-8", b"Saisie num\x82rique incorrecte"),
                 ("ru_RU.UTF-8", b"Saisie numerique incorrecte")]
        for locale, message in cases:
            with self.subTest(locale=locale):
                result = run(b"\nx\n", env=dict(os.environ, LC_ALL=locale))
                self.assertEqual(result.stderr, report(b"00401201", message))

    def make_locale(self, locpath, name, charset):
        """The French locale in charset, built into locpath as name, or the
        test skipped (failed under CI) saying why it cannot be."""
        if not shutil.which("localedef"):
            lacking(self, f"no localedef to build {name} (Debian package libc-bin)")
        # localedef exits with 1 on mere warnings about the locale's sources.
        made = subprocess.run(["localedef", "-i", "fr_FR", "-f", charset, os.path.join(locpath, name)],
                              capture_output=True)
        if made.returncode not in (0, 1) or not os.path.isdir(os.path.join(locpath, name)):
            said = made.stderr.decode(errors="replace").strip()
            lacking(self, f"localedef cannot build {name}: {said} (its sources come with the Debian package locales)")

    @unittest.skipIf(WINDOWS, "Windows has no non-blocking descriptors")
    def test_non_blocking_output_slow_to_drain_loses_nothing(self):
        # Thousands of re-prompts fill the pipe while nobody reads it; standard
        # output was left non-blocking, so writes answer EAGAIN until it drains.
        reprompts = 20000
        read_end, write_end = os.pipe()
        os.set_blocking(write_end, False)
        with subprocess.Popen(command(), stdin=subprocess.PIPE, stdout=write_end,
                              stderr=subprocess.PIPE) as process:
            os.close(write_end)
            process.stdin.write(b"\n" + b"0\n" * reprompts + b"2\n2\n2\n\n\n")
            process.stdin.close()
            time.sleep(0.5)
            out = b""
            with os.fdopen(read_end, "rb") as reader:
                while chunk := reader.read(65536):
                    out += chunk
            err = process.stderr.read()
            status = process.wait(TIMEOUT)
        self.assertEqual(err, b"")
        self.assertEqual(status, 0)
        self.assertEqual(out.count(REPROMPT), reprompts)
        self.assertEqual(len(grids(out)), 3)
        self.assertTrue(out.endswith(CLOSING))

    @unittest.skipIf(WINDOWS, "Windows has no non-blocking descriptors")
    def test_non_blocking_input_slow_to_come_is_waited_for(self):
        # Standard input was left non-blocking by whoever shares it, and its
        # writer types slowly: reads answer EAGAIN until a line arrives.
        read_end, write_end = os.pipe()
        os.set_blocking(read_end, False)
        with subprocess.Popen(command(), stdin=read_end, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE) as process:
            os.close(read_end)
            with os.fdopen(write_end, "wb", buffering=0) as writer:
                try:
                    for line in [b"\n", b"2\n", b"2\n", b"2\n", b"\n", b"\n"]:
                        time.sleep(0.1)
                        writer.write(line)
                except BrokenPipeError:
                    pass  # the program has ended early; what it wrote tells why
            out, err = process.communicate(timeout=TIMEOUT)
        self.assertEqual(err, b"")
        self.assertEqual(process.returncode, 0)
        self.assertEqual(len(grids(out)), 3)
        self.assertTrue(out.endswith(CLOSING))

    @unittest.skipIf(WINDOWS, "Windows names the program by its file; see the next test")
    def test_report_names_the_program_as_started(self):
        with tempfile.TemporaryDirectory() as folder:
            link = os.path.join(folder, "tour")
            os.symlink(os.path.abspath(BINARY), link)
            for argv0, module in [(link, b"tour"), ("", b"column-trick")]:
                with self.subTest(argv0=argv0):
                    # qemu-user passes on the name it is given with -0.
                    started = dict(args=[RUNNER, "-0", argv0, link], executable=RUNNER) if RUNNER else \
                        dict(args=[argv0], executable=link)
                    result = subprocess.run(**started, input=b"\n?\n", capture_output=True, env=c_locale(),
                                            timeout=TIMEOUT)
                    self.assertEqual(result.returncode, 1)
                    self.assertTrue(result.stderr.startswith(
                        b"Exception EInOutError dans le module " + module + b" dans 00401201.\r\n"))

    @unittest.skipUnless(WINDOWS, "Windows only")
    def test_report_names_the_executable_file_in_the_code_page(self):
        # Wine reads file names in the character set of the locale, so this
        # one must really exist for é to reach the program as é.
        with tempfile.TemporaryDirectory() as folder:
            self.make_locale(folder, "fr_FR.UTF-8", "UTF-8")
            env = dict(os.environ, LC_ALL="fr_FR.UTF-8", LOCPATH=folder)
            for name, module in [("tour.exe", b"tour.exe"), ("tour-été.exe", b"tour-\x82t\x82.exe")]:
                with self.subTest(name=name):
                    copy = os.path.join(folder, name)
                    shutil.copy(BINARY, copy)
                    result = subprocess.run(command(copy), input=b"\n?\n", capture_output=True, env=env,
                                            timeout=TIMEOUT)
                    self.assertEqual(result.returncode, 1)
                    self.assertEqual(result.stderr, report(b"00401201", "Saisie numérique incorrecte", module))


class BrokenStreams(unittest.TestCase):
    def test_output_that_cannot_be_written_is_reported(self):
        cases = [
            ("full disk", {"stdout": "/dev/full"}, b"Erreur E/S 28"),
            ("closed pipe", {"stdout": "closed-pipe"}, b"Erreur E/S 32"),
            ("closed descriptor", {"stdout": "closed"}, b"Erreur E/S 9"),
        ]
        if WINDOWS:
            cases = [
                ("full disk", {"stdout": "/dev/full"}, b"Erreur E/S 112"),  # ERROR_DISK_FULL
                # Windows says 232 (ERROR_NO_DATA, the pipe is being closed);
                # wine turns the write's EPIPE into 233 (ERROR_PIPE_NOT_CONNECTED).
                # Either way it is a failure with its number: there is no
                # SIGPIPE on Windows, and wine blocks it.
                ("closed pipe", {"stdout": "closed-pipe"}, b"Erreur E/S 233"),
                # Wine opens a directory of its own on the freed descriptor,
                # which refuses the write as ERROR_INVALID_HANDLE; Windows
                # gives a process started without standard output a null
                # handle, with the same number.
                ("closed descriptor", {"stdout": "closed"}, b"Erreur E/S 6"),
            ]
        for name, how, message in cases:
            with self.subTest(name):
                status, err = self.run_with(how, b"\n2\n2\n2\n\n\n")
                self.assertEqual(status, 1, "must not die of SIGPIPE")
                self.assertEqual(err, report(b"00401100", message))

    def test_input_that_cannot_be_read_is_reported(self):
        cases = [
            ("directory", {"stdin": "directory"}, b"Erreur E/S 21"),
            ("closed descriptor", {"stdin": "closed"}, b"Erreur E/S 9"),
        ]
        if WINDOWS:
            # Reading a directory is ERROR_INVALID_FUNCTION (1) under wine;
            # cmd on Windows refuses to redirect one before the program runs.
            # 1 is EPERM elsewhere: it must not read as refused access. Wine
            # puts its working directory on a freed descriptor 0, so a closed
            # input is such a directory too; Windows would give a null handle
            # and ERROR_INVALID_HANDLE (6).
            cases = [
                ("directory", {"stdin": "directory"}, b"Erreur E/S 1"),
                ("closed descriptor", {"stdin": "closed"}, b"Erreur E/S 1"),
            ]
        for name, how, message in cases:
            with self.subTest(name):
                status, err = self.run_with(how, None)
                self.assertEqual(status, 1)
                self.assertEqual(err, report(b"00401100", message))

    def test_a_report_that_cannot_be_written_still_ends_with_status_1(self):
        with open("/dev/full", "wb") as full:
            result = subprocess.run(command(), input=b"\nabc\n", stdout=subprocess.DEVNULL, stderr=full,
                                    timeout=TIMEOUT)
        self.assertEqual(result.returncode, 1)

    def test_input_pipe_closed_by_its_writer_is_the_end_of_input(self):
        # Windows fails the read with ERROR_BROKEN_PIPE; wine reads 0 bytes.
        status, err = self.run_with({"stdin": "empty-pipe"}, None)
        self.assertEqual(status, 1)
        self.assertEqual(err, report(b"00401201", b"Fin de saisie inattendue"))

    def run_with(self, how, stdin_bytes):
        """Runs the program with stdin/stdout bound as how says; returns
        (exit status, stderr)."""
        stdin, stdout = subprocess.PIPE, subprocess.DEVNULL
        close_in_child = []
        opened = []
        if how.get("stdout") == "/dev/full":
            stdout = open("/dev/full", "wb")
            opened.append(stdout)
        elif how.get("stdout") == "closed-pipe":
            read_end, write_end = os.pipe()
            os.close(read_end)
            stdout = write_end
            opened.append(write_end)
        elif how.get("stdout") == "closed":
            close_in_child.append(1)
        if how.get("stdin") == "directory":
            stdin = os.open("/", os.O_RDONLY)
            opened.append(stdin)
        elif how.get("stdin") == "closed":
            close_in_child.append(0)
            stdin = subprocess.DEVNULL
        elif how.get("stdin") == "empty-pipe":
            read_end, write_end = os.pipe()
            os.close(write_end)
            stdin = read_end
            opened.append(read_end)

        def close_fds():
            for fd in close_in_child:
                os.close(fd)

        feed = {"input": stdin_bytes} if stdin == subprocess.PIPE else {"stdin": stdin}
        try:
            result = subprocess.run(command(), stdout=stdout, stderr=subprocess.PIPE, preexec_fn=close_fds,
                                    env=c_locale(), timeout=TIMEOUT, **feed)
        finally:
            for item in opened:
                item.close() if hasattr(item, "close") else os.close(item)
        return result.returncode, result.stderr


class Interactive:
    """Drives the program as a person would: waits for each prompt, picks a
    number, and answers from the grid on screen."""

    def __init__(self, test, read_fd, write_fd):
        self.test, self.read_fd, self.write_fd = test, read_fd, write_fd
        self.seen = b""
        self.cursor = 0

    def read_until(self, text):
        deadline = time.monotonic() + TIMEOUT
        while self.seen.find(text, self.cursor) < 0:
            ready, _, _ = select.select([self.read_fd], [], [], max(deadline - time.monotonic(), 0))
            if not ready:
                self.test.fail(f"{text!r} never shown; the screen ends with {self.seen[-200:]!r}")
            try:
                chunk = os.read(self.read_fd, 4096)
            except OSError:  # a pseudo-terminal whose program has ended
                chunk = b""
            if not chunk:
                self.test.fail(f"output ended before {text!r}: {self.seen[-200:]!r}")
            self.seen += chunk
        self.cursor = self.seen.find(text, self.cursor) + len(text)

    def type(self, line):
        os.write(self.write_fd, line)

    def play(self, chosen, enter):
        """Plays one trick and returns the number it names."""
        self.read_until(START_PROMPT)
        self.type(enter)
        for question in (FIRST_QUESTION, LATER_QUESTION, LATER_QUESTION):
            self.read_until(question)
            self.type(str(column_of(grids(self.seen)[-1], chosen)).encode() + enter)
        self.read_until(REVEAL)
        # The number comes in the same write as its text, before any Enter.
        revealed = re.match(rb"\d+", self.seen[self.cursor:])
        self.test.assertIsNotNone(revealed, "the number is on screen before the Enter")
        self.type(enter)
        self.read_until(CLOSING)
        self.type(enter)
        return int(revealed.group())


class Dialogue(unittest.TestCase):
    def test_driven_over_pipes_it_names_the_chosen_number(self):
        # The last case leaves standard input non-blocking, as a program
        # sharing the pipe may: reads must wait rather than fail with EAGAIN.
        # Windows has no such thing.
        cases = zip(random.Random(7).sample(range(1, 28), 3), (False, False, not WINDOWS))
        for chosen, non_blocking in cases:
            with self.subTest(chosen=chosen, non_blocking=non_blocking):
                read_end, write_end = os.pipe()
                os.set_blocking(read_end, not non_blocking)
                with subprocess.Popen(command(), stdin=read_end, stdout=subprocess.PIPE, bufsize=0) as process:
                    os.close(read_end)
                    try:
                        driver = Interactive(self, process.stdout.fileno(), write_end)
                        revealed = driver.play(chosen, enter=b"\n")
                        os.close(write_end)
                        self.assertEqual(process.wait(TIMEOUT), 0)
                    finally:
                        process.kill()
                self.assertEqual(revealed, chosen)

    @unittest.skipIf(WINDOWS, "wine's console is not Windows': it draws the screen on the terminal "
                              "with escape sequences of its own, so the program's output cannot be read back "
                              "as a Windows console would show it")
    def test_on_a_terminal_it_names_the_chosen_number(self):
        chosen = 19
        pid, master = pty.fork()
        if pid == 0:
            os.execv(command()[0], command())
        try:
            driver = Interactive(self, master, master)
            revealed = driver.play(chosen, enter=b"\r")
            _, status = os.waitpid(pid, 0)
        finally:
            os.close(master)
        self.assertEqual(revealed, chosen)
        self.assertEqual(os.waitstatus_to_exitcode(status), 0)
        # The terminal echoed each answer right after its question.
        answer = str(column_of(grids(driver.seen)[0], chosen)).encode()
        self.assertIn(FIRST_QUESTION + answer + b"\r\n", driver.seen)

    @unittest.skipUnless(WINDOWS, "Windows only")
    def test_on_a_console_the_report_is_in_its_output_code_page_even_redirected(self):
        # Wine's console on a terminal shows what is written to it in the
        # console's code page, converted to the terminal's UTF-8. chcp sets
        # that code page to 1252 (é is 0xE9), apart from the OEM one, 437 for
        # this locale (é is 0x82). A report redirected to a file is in 1252
        # too: type and PowerShell read the file in the console's code page.
        with tempfile.TemporaryDirectory() as folder:
            shutil.copy(BINARY, os.path.join(folder, "column-trick.exe"))
            with self.subTest("on the console"):
                seen, status = self.fail_on_wine_console(folder, "column-trick.exe", b"incorrecte.")
                self.assertIn(b"Saisie num\xc3\xa9rique incorrecte.", seen)
                self.assertEqual(status, 1)
            with self.subTest("redirected"):
                _, status = self.fail_on_wine_console(folder, "column-trick.exe 2>report.txt", None)
                self.assertEqual(status, 1)
                with open(os.path.join(folder, "report.txt"), "rb") as redirected:
                    self.assertEqual(redirected.read(), report(b"00401201", b"Saisie num\xe9rique incorrecte"))

    def fail_on_wine_console(self, folder, line, shown_last):
        """Runs cmd's line after chcp 1252 in folder, on a pseudo-terminal, and
        answers the first question with letters; returns what the terminal
        showed, up to shown_last, and the exit status."""
        pid, master = pty.fork()
        if pid == 0:
            os.chdir(folder)
            os.environ["LC_ALL"] = "C.UTF-8"
            os.execv(RUNNER, [RUNNER, "cmd", "/c", "chcp 1252 >nul & " + line])
        try:
            driver = Interactive(self, master, master)
            driver.read_until(START_PROMPT)
            # Wine's console puts the terminal in raw mode only once it has
            # drawn something; an Enter typed before would arrive as a LF.
            deadline = time.monotonic() + TIMEOUT
            while termios.tcgetattr(master)[3] & termios.ICANON and time.monotonic() < deadline:
                time.sleep(0.05)
            driver.type(b"\r")
            driver.read_until(b"votre numero ?")
            driver.type(b"abc\r")
            if shown_last:
                driver.read_until(shown_last)
            _, status = os.waitpid(pid, 0)
        finally:
            os.close(master)
        return driver.seen, os.waitstatus_to_exitcode(status)


class HugeInput(unittest.TestCase):
    LINE = 100 * 1024 * 1024

    def test_a_hundred_megabyte_line_streams_through_in_constant_memory(self):
        baseline = self.peak_while_waiting_last_enter(b"", b"\n2\n2\n2\n\n", 0)
        for name, before, after in [("before Enter", b"", b"\n2\n2\n2\n\n"),
                                    ("after an answer", b"\n2 ", b"\n2\n2\n\n")]:
            with self.subTest(name):
                peak = self.peak_while_waiting_last_enter(before, after, self.LINE)
                if not SANITIZED:
                    self.assertLess(peak - baseline, 512, f"KiB more than a short run's {baseline} KiB")

    def peak_while_waiting_last_enter(self, before, after, filler):
        """Peak resident KiB of a run fed before, filler bytes of one line and
        after, measured once all of it has been read."""
        with subprocess.Popen(command(), stdin=subprocess.PIPE, stdout=subprocess.PIPE) as process:
            feeder = threading.Thread(target=self.feed, args=(process.stdin, before, filler, after))
            feeder.start()
            driver = Interactive(self, process.stdout.fileno(), None)
            driver.read_until(CLOSING)
            feeder.join()
            peak_kib = self.peak_resident_kib(process.pid)
            process.stdin.close()
            self.assertEqual(process.wait(TIMEOUT), 0)
        return peak_kib

    @staticmethod
    def feed(pipe, before, filler, after):
        block = b"z" * (1024 * 1024)
        pipe.write(before)
        for _ in range(filler // len(block)):
            pipe.write(block)
        pipe.write(after)
        pipe.flush()

    @staticmethod
    def peak_resident_kib(pid):
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        raise AssertionError("no VmHWM")


@unittest.skipUnless(WINDOWS, "the Windows program only")
class Executable(unittest.TestCase):
    def test_is_a_console_program_needing_no_dll_beyond_those_of_windows(self):
        dump = subprocess.run([os.environ["COLUMN_TRICK_OBJDUMP"], "-p", BINARY], capture_output=True,
                              check=True, text=True).stdout
        dlls = {name.lower() for name in re.findall(r"DLL Name: (\S+)", dump)}
        self.assertIn("kernel32.dll", dlls)
        self.assertLessEqual(dlls, {"kernel32.dll", "msvcrt.dll"})
        # A console program runs in the console of the cmd or PowerShell
        # that starts it, and gets one of its own from a double click.
        self.assertRegex(dump, r"Subsystem\s+0*3\s+\(Windows CUI\)")

    def test_is_linked_lean(self):
        # Only what the program uses, stripped: a small file to hand around.
        self.assertLessEqual(os.path.getsize(BINARY), 250 * 1024)


@unittest.skipUnless(WINDOWS, "the Windows program only")
class Package(unittest.TestCase):
    def test_the_zip_holds_the_program_and_a_french_readme_with_windows_line_ends(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        subprocess.run([os.environ["COLUMN_TRICK_CPACK"], "-G", "ZIP", "--config",
                        os.environ["COLUMN_TRICK_CPACK_CONFIG"], "-B", folder], check=True, capture_output=True)
        top = f"column-trick-{os.environ['COLUMN_TRICK_VERSION']}-win64"
        with zipfile.ZipFile(os.path.join(folder, top + ".zip")) as archive:
            files = sorted(name for name in archive.namelist() if not name.endswith("/"))
            self.assertEqual(files, [f"{top}/LISEZMOI.txt", f"{top}/column-trick.exe"])
            archive.extractall(folder)

        with open(os.path.join(folder, top, "LISEZMOI.txt"), "rb") as readme:
            data = readme.read()
        # The byte order mark lets every Notepad take it for UTF-8.
        self.assertTrue(data.startswith(b"\xef\xbb\xbf"))
        self.assertTrue(data.endswith(b"\r\n"))
        self.assertEqual(data.count(b"\n"), data.count(b"\r\n"))
        self.assertEqual(data.count(b"\r"), data.count(b"\r\n"))
        text = data[3:].decode("utf-8")
        for shell in ("cmd", "PowerShell", "%ERRORLEVEL%", "$LASTEXITCODE"):
            self.assertIn(shell, text)
        # Every code and message of the report, as the sources define them.
        with open(os.path.join(SOURCES, "console", "read_place.h")) as header:
            codes = re.findall(r"= 0x([0-9A-Fa-f]{8}),", header.read())
        with open(os.path.join(SOURCES, "console", "error_report.cc"), encoding="utf-8") as source:
            messages = re.findall(r'^ *return "([^"]+)"', source.read(), re.MULTILINE)
        self.assertEqual(len(codes), 7)
        self.assertEqual(len(messages), 4)
        for item in codes + messages:
            self.assertIn(item, text)

        played = subprocess.run(command(os.path.join(folder, top, "column-trick.exe")), input=b"\n2\n2\n2\n\n\n",
                                capture_output=True, timeout=TIMEOUT)
        self.assertEqual(played.returncode, 0)
        self.assertIn(len(played.stdout), (2760, 2761))


if __name__ == "__main__":
    BINARY = os.path.abspath(sys.argv.pop(1))
    unittest.main()
