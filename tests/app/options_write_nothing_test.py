"""The game and the driver write nothing when asked for help or given an option they refuse: no data folder, no
cache folder, no file, neither where they were started nor in the user's folders. A folder option followed by
another option ("--data-dir --help") is refused instead of making a folder named after the option.

Run with the two programs: options_write_nothing_test.py GAME DRIVER."""
import os
import subprocess
import sys
import tempfile
import unittest

GAME, DRIVER = (os.path.abspath(p) for p in sys.argv[1:3])

# (program, arguments, exit status, a word the error text must hold); the driver's script is the word SCRIPT.
CASES = [
    (GAME, ["--help"], 0, None),
    (GAME, ["--no-such-option"], 2, "--no-such-option"),
    (GAME, ["--size", "10x10"], 2, "WxH"),
    (GAME, ["--data-dir", "--help"], 2, "./--help"),
    (GAME, ["--data-dir=-saves"], 2, "./-saves"),
    (DRIVER, ["--help"], 0, None),
    (DRIVER, ["--no-such-option", "SCRIPT"], 2, "--no-such-option"),
    (DRIVER, [], 2, "SCRIPT"),
    (DRIVER, ["--data-dir", "--help", "SCRIPT"], 2, "./--help"),
    (DRIVER, ["--data-dir=-saves", "SCRIPT"], 2, "./-saves"),
]


def tree(root):
    return sorted(os.path.relpath(os.path.join(d, n), root) for d, dirs, files in os.walk(root) for n in dirs + files)


class OptionsWriteNothing(unittest.TestCase):
    def test_refused_and_help_options_leave_no_file(self):
        with tempfile.TemporaryDirectory() as script_dir:
            script = os.path.join(script_dir, "start.drive")
            with open(script, "w") as f:
                f.write("start\n")
            for program, args, status, word in CASES:
                args = [script if a == "SCRIPT" else a for a in args]
                with self.subTest(program=os.path.basename(program), args=args), \
                        tempfile.TemporaryDirectory() as root:
                    home = {k: os.path.join(root, k.lower()) for k in
                            ("HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME")}
                    for d in home.values():
                        os.mkdir(d)
                    work = os.path.join(root, "work")
                    os.mkdir(work)
                    before = tree(root)
                    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy", **home)
                    # A program that wrongly starts the game would run on; it is stopped, and its files tell.
                    try:
                        run = subprocess.run([program] + args, cwd=work, env=env, capture_output=True, text=True,
                                             timeout=30)
                        code, err = run.returncode, run.stderr
                    except subprocess.TimeoutExpired:
                        code, err = "still running", ""
                    self.assertEqual(tree(root), before)
                    self.assertEqual(code, status)
                    if word:
                        self.assertIn(word, err)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
