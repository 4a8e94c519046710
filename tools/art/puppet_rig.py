"""The bones, slots and animations that every figure shares."""

from figure_bodies import WRIST

WIDTH, HEIGHT = 400, 600

BONES = [
    ("root", "", WIDTH // 2, HEIGHT),
    ("hips", "root", 0, -123),
    ("leg_left", "hips", -31, 0),
    ("leg_right", "hips", 29, 0),
    ("torso", "hips", 0, 0),
    ("head", "torso", 0, -146),
    ("arm_left", "torso", -62, -116),
    ("arm_right", "torso", 62, -116),
    ("hand", "arm_right", *WRIST),
]

HEAD_CENTRE = -98
SLOTS = [
    ("hair_back", "head", -200, -332, 400, 430),
    ("leg_left", "leg_left", -36, -20, 84, 146),
    ("leg_right", "leg_right", -36, -20, 84, 146),
    ("body", "torso", -100, -156, 200, 220),
    ("head", "head", -142, -218, 284, 306),
    ("eyes", "head", -80, -160, 176, 104),
    ("mouth", "head", -40, -46, 96, 62),
    ("hair", "head", -196, -332, 392, 386),
    ("arm_left", "arm_left", -66, -28, 94, 162),
    ("arm_right", "arm_right", -28, -28, 94, 162),
    ("hand", "hand", -54, -170, 154, 280),
]

VARIANTS = {
    "eyes": ("blink", "happy", "wide", "wink"),
    "mouth": ("open", "oh", "cheer"),
    "hand": ("open", "point", "thumb", "cash"),
}


def even(*values):
    """Keys spread evenly over the animation."""
    return [(i / (len(values) - 1), value) for i, value in enumerate(values)]


def held(*values):
    """Winds up, goes through `values` and returns to rest."""
    step = 0.66 / (len(values) - 1)
    return [(0, 0), (0.05, -values[0] * 0.08), *((0.18 + i * step, v) for i, v in enumerate(values)), (1, 0)]


def during(variant, start=0.1, end=0.9):
    return [(0, ""), (start, variant), (end, "")]


def chatter(syllables, end=0.85):
    shapes = ("open", "", "oh", "open", "cheer", "")
    return [(i * end / syllables, shapes[i % len(shapes)]) for i in range(syllables)] + [(end, "")]


def animation(duration, squash=None, eyes=None, mouth=None, hand=None, **motion):
    """`motion` names tracks as <bone>_<property>; `squash` stretches the whole figure and keeps its bulk."""
    tracks = {tuple(name.rsplit("_", 1)): keys for name, keys in motion.items()}
    if squash:
        tracks["root", "scaleY"] = squash
        tracks["root", "scaleX"] = [(phase, 1 + (1 - value) * 0.8) for phase, value in squash]
    # The wrist turns against the arm, so that what the hand holds stays nearly upright.
    if ("arm_right", "angle") in tracks:
        tracks.setdefault(("hand", "angle"), [(phase, -0.88 * value) for phase, value in tracks["arm_right", "angle"]])
    swaps = {"eyes": eyes, "mouth": mouth, "hand": hand}
    return {
        "duration": duration,
        "tracks": [{"bone": bone, "property": name, "keys": [[round(p, 3), round(v, 3)] for p, v in keys]}
                   for (bone, name), keys in tracks.items()],
        "swaps": [{"slot": slot, "keys": [[round(p, 3), v] for p, v in keys]} for slot, keys in swaps.items() if keys],
    }


def resting():
    return {
        "idle": animation(
            2.0, torso_y=even(0, 5, 0, 5, 0), torso_angle=even(0, 1.2, 0, -1.2, 0), head_angle=even(0, -2.5, 0, 2.5, 0),
            head_y=[(0, 0), (0.32, 3), (0.55, -1), (0.82, 3), (1, 0)], arm_left_angle=even(0, 5, 0, 4, 0),
            arm_right_angle=even(0, -4, 0, -5, 0), eyes=during("blink", 0.7, 0.76)),
        "idlefidget1": animation(
            1.8, head_angle=held(-10, -10, 9, 9), torso_angle=held(-4, -4, 4, 4),
            arm_left_angle=held(142, 128, 142, 128),
            leg_right_angle=held(-14, 0, -14, 0, -14, 0), mouth=during("oh", 0.15, 0.6),
            eyes=[(0, ""), (0.15, "wide"), (0.48, "blink"), (0.55, "")]),
        "idlefidget2": animation(
            1.6, hips_x=held(14, -14, 14, -14), torso_angle=held(-8, 8, -8, 8), head_angle=held(10, -10, 10, -10),
            leg_left_angle=held(7, -7, 7, -7), leg_right_angle=held(7, -7, 7, -7), arm_left_angle=held(70, 10, 70, 10),
            arm_right_angle=held(-10, -70, -10, -70), squash=even(1, 0.95, 1.03, 0.95, 1.03, 0.95, 1.03, 0.96, 1),
            eyes=during("happy"), mouth=during("open")),
        "work": animation(
            1.2, arm_right_angle=[(0, 0), (0.3, -115), (0.42, -10), (0.65, -100), (0.77, -5), (1, 0)],
            torso_angle=[(0, 0), (0.3, -6), (0.42, 8), (0.65, -4), (0.77, 8), (1, 0)],
            squash=[(0, 1), (0.3, 1.05), (0.44, 0.93), (0.65, 1.04), (0.79, 0.93), (1, 1)],
            head_angle=even(0, -5, 7, -3, 7, 0), arm_left_angle=even(0, 25, 5, 25, 5, 0),
            eyes=during("blink", 0.4, 0.48)),
    }


def moving():
    walking = animation(
        0.7, leg_left_angle=even(26, -26, 26), leg_right_angle=even(-26, 26, -26), hips_y=even(6, -12, 6, -12, 6),
        arm_left_angle=even(-26, 18, -26), arm_right_angle=even(22, -22, 22), torso_angle=even(4, 2, 4, 2, 4),
        head_angle=even(1, -3, 1, -3, 1), head_y=even(0, 4, 0, 4, 0), squash=even(0.98, 1.02, 0.98, 1.02, 0.98))
    pop = [(0, 0.01), (0.5, 1.15), (0.75, 0.95), (1, 1)]
    vanish = [(0, 1), (0.3, 1.12), (1, 0.01)]
    return {
        "walk": walking,
        "walking": walking,
        "idle_to_walking": animation(0.2, squash=even(1, 0.94, 0.98), torso_angle=even(0, -4, 4),
                                     leg_left_angle=even(0, 26), leg_right_angle=even(0, -26)),
        "walking_to_idle": animation(0.2, squash=even(0.98, 0.94, 1), torso_angle=even(4, 7, 0),
                                     leg_left_angle=even(26, 0), leg_right_angle=even(-26, 0)),
        "appear": animation(
            1.1, root_scaleX=[(0, 0.01), (0.2, 0.8), (0.42, 1.2), (0.58, 0.96), (0.7, 1), (1, 1)],
            root_scaleY=[(0, 0.01), (0.2, 1.25), (0.42, 0.8), (0.58, 1.05), (0.7, 1), (1, 1)],
            root_y=[(0, 0), (0.22, -70), (0.4, 0), (1, 0)], arm_left_angle=held(110, 70, 95),
            arm_right_angle=held(-110, -70, -95), eyes=during("happy", 0.4), mouth=during("cheer"),
            hand=during("open")),
        "fade_in": animation(0.4, root_scaleX=pop, root_scaleY=pop),
        "fade_out": animation(0.3, root_scaleX=vanish, root_scaleY=vanish),
    }


def speaking():
    nod = even(0, 4, -3, 4, -2, 3, 0)
    blink = during("blink", 0.55, 0.6)
    return {
        "talk": animation(2.0, head_angle=nod, torso_y=even(0, 4, 0, 4, 0, 4, 0),
                          arm_right_angle=held(-62, -40, -72, -48),
                          arm_left_angle=even(0, 8, 34, 12, 0), eyes=blink, mouth=chatter(14), hand=during("open")),
        "wave": animation(1.5, arm_right_angle=held(-112, -80, -112, -80, -112), hand_angle=held(96, 112, 96, 112, 96),
                          torso_angle=held(-4, -3), head_angle=held(-7, -4), squash=even(1, 0.97, 1.02, 1, 1, 1),
                          mouth=during("open"), hand=during("open")),
        "pointing": animation(2.4, arm_right_angle=held(-80, -68, -80, -68, -78, -76), torso_angle=held(6, 3, 6, 4),
                              arm_left_angle=held(22, 18), head_angle=nod, eyes=blink, mouth=chatter(12, 0.7),
                              hand=during("point", 0.08, 0.94)),
        "thumbup": animation(2.0, arm_right_angle=held(-84, -68, -76, -72), torso_angle=held(-5, -3),
                             head_angle=held(-8, -4, -7), squash=[(0, 1), (0.07, 0.94), (0.18, 1.05), (0.3, 1), (1, 1)],
                             eyes=during("wink", 0.18, 0.6), mouth=during("cheer", 0.12, 0.8),
                             hand=during("thumb", 0.08, 0.94)),
        "money_b": animation(2.2, arm_right_angle=held(-86, -74, -86, -74, -86), hand_angle=held(70, 100, 70, 100, 70),
                             arm_left_angle=held(30, 44, 30), torso_y=even(0, 6, 0, 6, 0, 6, 0), head_angle=nod,
                             eyes=during("happy", 0.3, 0.7), mouth=during("cheer", 0.15, 0.8),
                             hand=during("cash", 0.08, 0.94)),
        "notification": animation(
            2.0, arm_right_angle=held(-102, -92, -102, -96), hand_angle=held(14, 24, 8, 18), head_angle=held(-6, 2, -5),
            root_y=[(0, 0), (0.07, 0), (0.16, -34), (0.26, 0), (1, 0)], arm_left_angle=held(40, 14, 12),
            squash=[(0, 1), (0.06, 0.92), (0.15, 1.07), (0.27, 0.95), (0.36, 1), (1, 1)],
            eyes=during("wide", 0.08, 0.45), mouth=[(0, ""), (0.08, "oh"), (0.45, "open"), (0.7, "")],
            hand=during("open", 0.08, 0.94)),
    }


def leap(duration, height, hand):
    air = [(0, 0), (0.22, 0), (0.46, 1), (0.7, 0), (1, 0)]
    arms = [(0, 0), (0.18, -14), (0.38, 112), (0.58, 98), (0.78, 106), (1, 0)]
    return animation(
        duration, root_y=[(p, -height * v) for p, v in air], leg_left_angle=[(p, 28 * v) for p, v in air],
        leg_right_angle=[(p, -28 * v) for p, v in air], arm_left_angle=arms, arm_right_angle=[(p, -v) for p, v in arms],
        squash=[(0, 1), (0.18, 0.82), (0.32, 1.14), (0.48, 1), (0.64, 1.06), (0.75, 0.86), (0.88, 1.03), (1, 1)],
        head_angle=even(0, 4, -7, 5, 0), eyes=[(0, ""), (0.1, "blink"), (0.26, "happy"), (0.92, "")],
        mouth=during("cheer", 0.24, 0.95), hand=during(hand, 0.24))


def reacting():
    bounce = [(0, 1), (0.2, 0.88), (0.55, 1.06), (0.8, 0.98), (1, 1)]

    def tap(eyes, mouth, hand, lean, left, right):
        def jolt(value):
            return [(0, 0), (0.35, value), (0.6, value * 0.9), (1, 0)]

        return animation(0.4, squash=bounce, head_angle=jolt(lean), torso_angle=jolt(lean / 2),
                         arm_left_angle=jolt(left),
                         arm_right_angle=jolt(right), eyes=during(eyes, 0.05), mouth=during(mouth, 0.05),
                         hand=during(hand) if hand else None)

    return {
        "cheer": leap(0.8, 50, ""),
        "rankup": leap(1.0, 120, "open"),
        "achievementUnlocked": animation(
            1.5, arm_right_angle=held(-108, -80, -108, -96), arm_left_angle=held(70, 108, 70, 96),
            head_angle=held(-8, 7, -8, 0), squash=even(1, 0.9, 1.08, 0.95, 1.06, 0.97, 1.02, 1),
            eyes=[(0, ""), (0.08, "wide"), (0.35, "happy"), (0.9, "")],
            mouth=[(0, ""), (0.08, "oh"), (0.35, "cheer"), (0.9, "")], hand=during("thumb")),
        "tap1": tap("happy", "cheer", "open", -6, 60, -85),
        "tap2": tap("wink", "open", "thumb", 7, 14, -70),
        "tap3": tap("wide", "oh", "cash", -3, 85, -60),
    }


def rig():
    return {
        "width": WIDTH,
        "height": HEIGHT,
        "bones": [dict(zip(("name", "parent", "x", "y"), bone)) for bone in BONES],
        "slots": [dict(zip(("name", "bone", "x", "y", "width", "height"), slot)) for slot in SLOTS],
        "animations": resting() | moving() | speaking() | reacting(),
    }
