"""A running game under the driver, fed one command at a time through its standard input: for the tools that
walk every view and panel."""
import json
import os
import subprocess


class Driver:
    def __init__(self, binary, data, size=None, assets=None):
        sized = (["--size", size] if size else []) + (["--assets", assets] if assets else [])
        self.proc = subprocess.Popen([os.path.join(binary, "fernhollow-drive"), "--data-dir", data, "--seed", "7",
                                      *sized, "-"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     text=True, encoding="utf-8", env=dict(os.environ, SDL_AUDIODRIVER="dummy",
                                                                           SDL_VIDEODRIVER="dummy"))

    def send(self, line):
        """Runs one command; returns (output lines, error or None). The error "the driver ended" means the game
        stopped."""
        try:
            self.proc.stdin.write(line + "\n")
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError):
            return [], "the driver ended"
        out = []
        while True:
            reply = self.proc.stdout.readline()
            if not reply:
                return out, "the driver ended"
            reply = reply.rstrip("\n")
            if reply == "ok":
                return out, None
            if reply.startswith("error: "):
                return out, reply[len("error: "):]
            out.append(reply)

    def must(self, line):
        out, error = self.send(line)
        if error:
            raise RuntimeError(f"{line}: {error}")
        return out

    def json(self, line):
        return json.loads(self.must(line)[0])

    def close(self):
        try:
            self.proc.stdin.close()
            self.proc.wait(timeout=30)
        except Exception:
            self.proc.kill()
