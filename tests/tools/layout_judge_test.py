"""The layout walk's rules on small screens built by hand: each kind of fault is found, and what a template marks
as meant, a text's own background and a caption's own button are let through."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from layout_judge import Layout, judge  # noqa: E402


class Screen:
    """Nodes listed as the driver lists them: draw order, parent by place, boxes as (x0, y0, x1, y1)."""

    def __init__(self):
        self.nodes = []

    def add(self, name, kind, box, parent=None, **extra):
        node = {"i": len(self.nodes), "p": -1 if parent is None else parent, "n": name, "k": kind, "l": 400,
                "a": 1.0, "b": list(box)}
        if kind == "label":
            node.setdefault("t", name)
            node["ink"] = list(box)
            node["s"] = 32.0
        elif kind in ("sprite", "button"):
            node["art"] = list(box)
            node["src"] = "art/" + name + ".svg"
        node.update(extra)
        self.nodes.append(node)
        return node["i"]

    def panel(self, body=(-300, -200, 300, 200)):
        """A framed panel: its root, the frame with its body, wood and content box; returns the content's place."""
        root = self.add("UITest", "node", body, panel=True)
        frame = self.add("Frame", "node", body, root)
        self.add("Body", "sprite", body, frame)
        self.add("Wood", "sprite", body, frame)
        return self.add("Content", "node", (body[0] + 50, body[1] + 50, body[2] - 50, body[3] - 70), frame)

    def judge(self, panel="UITest"):
        findings = judge(Layout({"screen": [640, 360], "nodes": self.nodes}), "UITest", panel)
        return sorted((kind, element) for kind, _, element, _ in findings)


def filled(s, content):
    """Enough plain content to keep the body from counting as empty."""
    s.add("Fill", "sprite", (-250, -150, 250, 40), content)


def caption(s, item, grouped=False):
    s.add("Button", "button", (-48, 100, 48, 196), s.add("Entry", "node", (0, 0, 0, 0), item) if grouped else item)
    s.add("Caption", "label", (-40, 86, 40, 106), item)


class LayoutRules(unittest.TestCase):
    def test_each_fault_is_found_and_named(self):
        cases = [
            ("text on text", lambda s, c: (s.add("A", "label", (-100, 0, 0, 30), c),
                                           s.add("B", "label", (-50, 10, 50, 40), c)),
             [("text-text", "Frame/Content/A")]),
            ("text on another's button", lambda s, c: (s.add("A", "label", (-100, 50, 0, 80), c),
                                                       s.add("Buy", "button", (-60, 40, 60, 120),
                                                             s.add("Row", "node", (0, 0, 0, 0), c))),
             [("text-button", "Frame/Content/A")]),
            ("picture drawn over a text", lambda s, c: (s.add("A", "label", (-100, 50, 0, 80), c),
                                                        s.add("Hand", "sprite", (-40, 40, 40, 120), c)),
             [("text-picture", "Frame/Content/A")]),
            ("text straddling a picture's edge", lambda s, c: (s.add("Icon", "sprite", (-40, 40, 40, 120), c),
                                                               s.add("A", "label", (-100, 50, 0, 80), c)),
             [("text-picture", "Frame/Content/A")]),
            ("small button", lambda s, c: s.add("Plus", "button", (100, 50, 156, 106), c),
             [("small-button", "Frame/Content/Plus")]),
            ("small text", lambda s, c: s.add("A", "label", (-100, 50, 0, 80), c, s=18.0),
             [("small-text", "Frame/Content/A")]),
            ("text cut by the screen's top", lambda s, c: s.add("A", "label", (-100, 340, 0, 380), c),
             [("cut", "Frame/Content/A")]),
        ]
        for name, build, want in cases:
            with self.subTest(name):
                s = Screen()
                content = s.panel()
                filled(s, content)
                build(s, content)
                self.assertEqual(s.judge(), want)

    def test_what_is_meant_passes(self):
        cases = [
            ("a count on its plaque", lambda s, c: (s.add("Plaque", "sprite", (-120, 40, 120, 100), c),
                                                    s.add("Count", "label", (-60, 50, 60, 90), c))),
            ("a badge marked as meant on its icon",
             lambda s, c: (s.add("Icon", "sprite", (-40, 40, 40, 120), c),
                           s.add("Badge", "label", (20, 30, 70, 70), c, overlap=True))),
            ("a caption under its only button", lambda s, c: caption(s, s.add("Item", "node", (0, 0, 0, 0), c))),
            ("a caption under the only button of the group beside it",
             lambda s, c: caption(s, s.add("Item", "node", (0, 0, 0, 0), c), grouped=True)),
            ("a text on its own button's face",
             lambda s, c: s.add("Label", "label", (-90, 40, 90, 120), s.add("Ok", "button", (-100, 50, 100, 150), c))),
            ("scenery marked decor past the edge", lambda s, c: s.add("Fern", "sprite", (500, -400, 760, 400), c,
                                                                      decor=True)),
            ("a glow over a text", lambda s, c: (s.add("A", "label", (-100, 50, 0, 80), c),
                                                 s.add("Glow", "sprite", (-80, 0, 80, 160), c,
                                                       src="art/glow_soft.svg"))),
            # Its bounds cross the text; its turned corners do not.
            ("a turned picture beside a text",
             lambda s, c: (s.add("A", "label", (60, 60, 100, 80), c),
                           s.add("Pin", "sprite", (-71, -71, 71, 71), c,
                                 quad=[[0, -100], [100, 0], [0, 100], [-100, 0]]))),
        ]
        for name, build in cases:
            with self.subTest(name):
                s = Screen()
                content = s.panel()
                filled(s, content)
                build(s, content)
                self.assertEqual(s.judge(), [])

    def test_a_body_is_mostly_empty_below_a_fifth_covered(self):
        for share, empty in [(0.10, True), (0.30, False)]:
            with self.subTest(share=share):
                s = Screen()
                content = s.panel()  # its content box is 500 x 280
                s.add("Chest", "sprite", (-250, -120, -250 + 500 * share, 160), content)
                # A plate behind everything is no content.
                s.add("Plate", "sprite", (-250, -150, 250, 130), content)
                self.assertEqual(("empty-body", "Frame") in s.judge(), empty)

    def test_only_the_named_panel_is_judged(self):
        s = Screen()
        s.add("Hud", "label", (-100, 0, 0, 30))
        s.add("Other", "label", (-50, 10, 50, 40))
        self.assertEqual(s.judge(panel=None), [("text-text", "Hud")])
        self.assertEqual(s.judge(panel="UITest"), [])


if __name__ == "__main__":
    unittest.main()
