"""Helpers of the tests that drive programs as a user does, on an X server of their own."""

import os
import subprocess
import time


def start_x_server(log="xvfb.log"):
    """Starts Xvfb on a display it picks itself, so that runs beside this one cannot take it.

    Returns the server's process and its display name; the caller terminates the server.
    """
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write,), stderr=open(log, "w"))
    os.close(write)
    with os.fdopen(read) as pipe:
        display = pipe.readline().strip()
    if not display:
        server.wait()
        raise RuntimeError("Xvfb did not start:\n" + open(log).read())
    return server, ":" + display


def poll(condition, tries=300, pause=0.1):
    """Polls until condition() gives something true, and gives it; None when it never did.

    The bound only keeps a broken program from hanging the test.
    """
    for _ in range(tries):
        result = condition()
        if result:
            return result
        time.sleep(pause)
    return None
