"""How the layout walk judges one screen: the rules over the nodes that the driver's `layout` lists (see
tools/layout-walk for what each finding means)."""

KINDS = ["cut", "text-text", "text-button", "text-picture", "small-button", "small-text", "empty-body"]

MIN_TEXT = 20.0
MIN_BUTTON = 64.0
SLACK = 2.0  # design units that two boxes may share, or that a box may pass an edge by, unnoticed
FAINT = 0.35  # an element drawn fainter than this is not judged (fading in, a watermark)
# A panel's body is mostly empty when less than this share of its inner area (the frame's Content box) is
# covered by the bounding boxes of what it shows: texts' glyphs, pictures and buttons, the frame's own parts and
# pictures filling nearly all the body (a plate behind everything) left out.
COVERED = 0.20
# Art without an edge, a glow or a soft shadow, is never judged: it cuts and covers nothing.
SOFT_ART = {"art/glow_soft.svg"}
BACKDROP = 0.8  # a picture covering this share of the body is a plate behind the content, not content


def area(r):
    return max(0.0, r[2] - r[0]) * max(0.0, r[3] - r[1])


def meet(a, b):
    return [max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3])]


def crosses(a, b):
    m = meet(a, b)
    return m[2] - m[0] > SLACK and m[3] - m[1] > SLACK


def holds(outer, inner):
    return (outer[0] <= inner[0] + SLACK and outer[1] <= inner[1] + SLACK and outer[2] >= inner[2] - SLACK and
            outer[3] >= inner[3] - SLACK)


def centre(r):
    return ((r[0] + r[2]) / 2, (r[1] + r[3]) / 2)


def within(point, r):
    return r[0] <= point[0] <= r[2] and r[1] <= point[1] <= r[3]


def corners(r):
    return [(r[0], r[1]), (r[2], r[1]), (r[2], r[3]), (r[0], r[3])]


def shadows(points, axis):
    values = [x * axis[0] + y * axis[1] for x, y in points]
    return min(values), max(values)


def shape(n, inset=0.0):
    """A node's shown part as four corners (its own, when turned), drawn in by `inset` along its sides."""
    quad = n.get("quad")
    if not quad or n.get("clip"):
        r = n["rect"]
        return corners([r[0] + inset, r[1] + inset, r[2] - inset, r[3] - inset])
    out = []
    for i, (x, y) in enumerate(quad):
        for j in ((i + 1) % 4, (i + 3) % 4):
            dx, dy = quad[j][0] - quad[i][0], quad[j][1] - quad[i][1]
            length = max(1e-6, (dx * dx + dy * dy) ** 0.5)
            x, y = x + dx / length * inset, y + dy / length * inset
        out.append((x, y))
    return out


def touches(a, b):
    """Whether two nodes' shown parts cross by more than the slack (turned ones by their own corners)."""
    if not crosses(a["rect"], b["rect"]):
        return False
    if not a.get("quad") and not b.get("quad"):
        return True
    p, q = shape(a), shape(b, SLACK)
    axes = []
    for poly in (p, q):
        for i in range(2):
            dx, dy = poly[i + 1][0] - poly[i][0], poly[i + 1][1] - poly[i][1]
            axes.append((-dy, dx))
    for axis in axes:
        a0, a1 = shadows(p, axis)
        b0, b1 = shadows(q, axis)
        if a1 <= b0 or b1 <= a0:
            return False
    return True


def union_area(rects):
    """The area covered by a set of rectangles, by strips between their x edges."""
    xs = sorted({x for r in rects for x in (r[0], r[2])})
    total = 0.0
    for x0, x1 in zip(xs, xs[1:]):
        spans = sorted((r[1], r[3]) for r in rects if r[0] <= x0 and r[2] >= x1)
        covered, top = 0.0, None
        for y0, y1 in spans:
            if top is None or y0 > top:
                covered += y1 - y0
                top = y1
            elif y1 > top:
                covered += y1 - top
                top = y1
        total += covered * (x1 - x0)
    return total


class Layout:
    """One screen's nodes as the driver lists them, with what the judging asks of their tree."""

    def __init__(self, data):
        self.half = data["screen"]
        self.nodes = data["nodes"]
        for n in self.nodes:
            n["kids"] = []
        for n in self.nodes:
            parent = self.nodes[n["p"]] if n["p"] >= 0 else None
            n["up"] = parent
            if parent is not None:
                parent["kids"].append(n)
        # Down the tree from its roots: a child may be drawn (listed) before its parent, in a lower layer.
        todo = [n for n in self.nodes if n["up"] is None]
        while todo:
            n = todo.pop()
            parent = n["up"]
            n["decor_all"] = n.get("decor", False) or (parent is not None and parent["decor_all"])
            n["group"] = n["i"] if n.get("panel") else (parent["group"] if parent else -1)
            n["path"] = (parent["path"] + "/" if parent else "") + n["n"]
            n["rect"] = self.shown_rect(n)
            todo += n["kids"]

    @staticmethod
    def shown_rect(n):
        """What the node shows: a text's glyphs, a picture's art, within its clip; None for nothing."""
        if n["k"] == "label":
            if not n["t"].strip():
                return None
            r = n["ink"]
        elif "art" in n:
            r = n["art"]
        else:
            return None
        if "clip" in n:
            r = meet(r, n["clip"])
        return r if area(r) > 1.0 else None

    def ancestors(self, n):
        while n["up"] is not None:
            n = n["up"]
            yield n

    def under(self, n, top):
        return n is top or any(a is top for a in self.ancestors(n))

    def caption_of(self, text):
        """The button a text belongs to: one of its parents, or else the only button beside it, itself or
        within a group beside it (a caption under its button)."""
        for a in self.ancestors(text):
            if a["k"] == "button":
                return a
        parent = text["up"]
        if parent is None:
            return None
        beside, todo = [], [n for n in parent["kids"] if n is not text]
        while todo and len(beside) < 2:
            n = todo.pop()
            if n["k"] == "button":
                beside.append(n)
            else:
                todo += n["kids"]
        return beside[0] if len(beside) == 1 else None

    def meant(self, a, b):
        """Whether a template marks this pair's overlap as meant: a node marked `overlap` above one of them,
        whose parent holds the other."""
        for x, y in ((a, b), (b, a)):
            for m in [x, *self.ancestors(x)]:
                if m.get("overlap") and m["up"] is not None and self.under(y, m["up"]):
                    return True
        return False

    def where(self, n, screen_root):
        """The node's path from its panel, or from the scene for a view's nodes."""
        path = n["path"]
        if screen_root is not None and path.startswith(screen_root["path"] + "/"):
            return path[len(screen_root["path"]) + 1:]
        return path


def judge(layout, screen, panel=None):
    """The findings of one screen as (kind, element, detail). With a panel, only that panel's nodes count."""
    nodes = layout.nodes
    root = None
    if panel is not None:
        root = next((n for n in nodes if n.get("panel") and n["n"] == panel), None)
        if root is None:
            return []
        mine = [n for n in nodes if n["group"] == root["i"]]
    else:
        mine = [n for n in nodes if n["group"] == -1]
    shown = [n for n in mine if n["rect"] is not None and n["a"] >= FAINT and not n["decor_all"] and
             n.get("src") not in SOFT_ART]
    texts = [n for n in shown if n["k"] == "label"]
    pictures = [n for n in shown if n["k"] != "label"]
    hw, hh = layout.half
    out = []

    def name(n):
        return layout.where(n, root)

    def quote(n):
        return repr(n["t"][:40])

    for n in shown:
        r = n["rect"]
        inside = r[0] < hw and r[2] > -hw and r[1] < hh and r[3] > -hh
        past = r[0] < -hw - SLACK or r[2] > hw + SLACK or r[1] < -hh - SLACK or r[3] > hh + SLACK
        # A picture spanning the screen from edge to edge is scenery (sky, ground, a bar), meant to run past it.
        spans = n["k"] != "label" and (r[2] - r[0] >= 2 * hw - SLACK or r[3] - r[1] >= 2 * hh - SLACK)
        if inside and past and not spans:
            what = quote(n) if n["k"] == "label" else n["k"]
            out.append(("cut", name(n), f"{what} at {fmt(r)} on a screen of ±{hw:.0f} x ±{hh:.0f}"))
    for i, a in enumerate(texts):
        if a["s"] < MIN_TEXT - 0.05:
            out.append(("small-text", name(a), f"{quote(a)} drawn {a['s']:.1f} units high"))
        for b in texts[i + 1:]:
            if touches(a, b) and not layout.meant(a, b):
                out.append(("text-text", name(a), f"{quote(a)} crosses {quote(b)} ({name(b)})"))
        # The text's background: the topmost picture drawn before it that holds all of it (its plaque, its
        # button, the panel's body). What lies under the background is hidden by it.
        held = [p for p in pictures if p["i"] < a["i"] and holds(p["rect"], a["rect"]) and not layout.meant(a, p)]
        floor = max((p["i"] for p in held), default=-1)
        own = layout.caption_of(a)
        for p in pictures:
            if p["i"] <= floor or not touches(p, a) or layout.under(a, p) or layout.under(p, a):
                continue
            if p is own and not within(centre(a["rect"]), p["b"]):
                continue  # a caption on its button's rim, not on its face
            if layout.meant(a, p):
                continue
            kind = "text-button" if p["k"] == "button" else "text-picture"
            if p["i"] > a["i"]:
                out.append((kind, name(a), f"{quote(a)} is covered by {name(p)}"))
            elif not holds(p["rect"], a["rect"]):
                out.append((kind, name(a), f"{quote(a)} straddles the edge of {name(p)}"))
    for p in pictures:
        if p["k"] == "button":
            r = p["b"]
            side = min(r[2] - r[0], r[3] - r[1])
            if side < MIN_BUTTON - 0.05:
                out.append(("small-button", name(p), f"{r[2] - r[0]:.0f} x {r[3] - r[1]:.0f}"))
    if root is not None:
        out += empty_body(layout, root, mine, shown)
    return [(kind, screen, element, detail) for kind, element, detail in out]


def empty_body(layout, root, mine, shown):
    """The emptiness of a framed panel's body: the share of the frame's Content box that what it shows covers."""
    bodies = [n for n in mine if n["k"] == "sprite" and n["n"] == "Body" and n["rect"] is not None and n["up"]]
    if not bodies:
        return []
    body = max(bodies, key=lambda n: area(n["rect"]))
    frame = body["up"]
    inner = next((n for n in mine if n["up"] is frame and n["n"] == "Content"), None)
    box = inner["b"] if inner else body["rect"]
    chrome = [n for n in mine if n["up"] is frame and n is not inner]
    rects = []
    for n in shown:
        if any(layout.under(n, c) for c in chrome):
            continue
        r = meet(n["rect"], box)
        if area(r) > 0 and area(r) < BACKDROP * area(box):
            rects.append(r)
    share = union_area(rects) / area(box) if area(box) > 0 else 1.0
    if share < COVERED:
        return [("empty-body", layout.where(frame, root), f"{share:.0%} of the body covered")]
    return []


def fmt(r):
    return "(" + ", ".join(f"{v:.0f}" for v in r) + ")"
