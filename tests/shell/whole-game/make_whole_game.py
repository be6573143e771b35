#!/usr/bin/env python3
# Writes whole-game.txt: the input script of one headless run through the whole game, from the
# title to the design studio, put together from one script per scene. Each segment's times
# count from the moment its scene arrives; the run's clock and random numbers are fixed, so
# each scene arrives at the same moment every run (read off the saved frames: the first frame
# that shows the scene whole).
#   python3 tests/shell/whole-game/make_whole_game.py > tests/shell/whole-game/whole-game.txt
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TESTS = os.path.dirname(os.path.dirname(HERE))

# A scene opens on the release that ends the segment before it (a Next button, the salon's
# paint button). The treatment scenes and the salon come in by a 0.5 s fade; the run shows
# them whole 0.52 to 0.55 s after that release (read off the saved frames). The studio opens with no fade, in the frame of the release. Each segment's time 0
# is put where its scene is whole, so a script written for a start by name (no fade) gets its
# first touch only once the fade is over.
FADE = 0.55

# (scene, segment file, the scene change before it, last segment time that is kept)
# The first segment starts at the title and plays the character choice and the first scene to
# its Next button; the back key it ends with (into the second scene) is dropped. The scripts
# written for a start by name (the second and third scenes) play unchanged from their scene's
# arrival; the arrivals after a segment move with its last release.
SEGMENTS = [
    ("title, choice, first scene", os.path.join(TESTS, "phase1/road/phase1-road.txt"), 0.0,
     83.1),
    ("second scene", os.path.join(TESTS, "phase2/road.txt"), FADE, None),
    ("third scene", os.path.join(TESTS, "phase3/play-the-third-scene.txt"), FADE, None),
    ("nail salon", os.path.join(HERE, "salon.txt"), FADE, None),
    ("design studio", os.path.join(HERE, "studio.txt"), 0.0, None),
]


def events(path, keep_until):
    with open(path) as f:
        for line in f:
            text = line.split("#", 1)[0].split()
            if not text:
                continue
            t = float(text[0])
            if keep_until is not None and t > keep_until:
                continue
            yield t, text[1:]


out = []
last = -1.0
for scene, path, change, keep_until in SEGMENTS:
    arrival = max(last, 0.0) + change
    out.append(f"# {scene}: arrives at {arrival:.2f} s ({os.path.relpath(path, TESTS)})")
    for t, rest in events(path, keep_until):
        at = arrival + t
        if at < last:
            sys.exit(f"{scene}: an event at {at:.3f} s comes before the last one ({last:.3f} s)")
        last = at
        out.append(f"{at:.3f} " + " ".join(rest))

sys.stdout.write("# The headless run through the whole game; written by make_whole_game.py beside\n"
                 "# this file, which lists the segments and where each scene arrives.\n")
sys.stdout.write("\n".join(out) + "\n")
