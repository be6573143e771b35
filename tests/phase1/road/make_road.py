#!/usr/bin/env python3
# Writes phase1-road.txt: the input script of the headless road through the first treatment
# scene, from the title to the Next button, using every tool. The headless launcher's clock
# and random numbers are fixed, so the scene always draws layout 3 on this road; the points
# below are that layout's (canvas units, converted to design points as the script wants).
#   python3 tests/phase1/road/make_road.py > tests/phase1/road/phase1-road.txt
import sys

SX, SY = 320 / 768, 480 / 1024
out = []
t = 0.0
MOVE = 0.02  # a little more than a frame: every move comes in a frame of its own


def d(x, y):
    return (x * SX, y * SY)


def ev(kind, p=None):
    if p is None:
        out.append(f"{t:.3f} {kind}")
    else:
        out.append(f"{t:.3f} {kind} 0 {p[0]:.2f} {p[1]:.2f}")


def wait(s):
    global t
    t += s


def down(c):
    ev("down", d(*c))
    wait(MOVE)


def move(c):
    ev("move", d(*c))
    wait(MOVE)


def up(c, rest=0.7):
    ev("up", d(*c))
    wait(rest)


def rub(c, n):
    for i in range(n):
        move((c[0] + (1 if i % 2 == 0 else 0), c[1]))


def tap(c, rest=0.2):
    down(c)
    up(c, rest)


def comment(text):
    out.append(f"# {text}")


def minus(c, o):
    return (c[0] - o[0], c[1] - o[1])


def plus(c, o):
    return (c[0] + o[0], c[1] + o[1])


# --- the title's play button, girl 1 on the character choice ------------------------------
t = 11.0
comment("title: play; the character choice: girl 1; the scene is free a second after it opens")
out.append("11.000 down 0 160 170")
out.append("11.100 up 0 160 170")
out.append("13.000 down 0 87 193")
out.append("13.100 up 0 87 193")
t = 17.0

BUTTON = {"plucker": (90, 80), "shower": (210, 80), "vacuum": (330, 80), "injection": (490, 85),
          "stone": (600, 60), "ice": (115, 50), "spray": (220, 80), "germ": (360, 80),
          "needle": (510, 65), "cotton": (650, 50), "bandaid": (200, 75), "scissors": (525, 80)}
NEXT_ARROW = (650, 210)

# --- page 1 -------------------------------------------------------------------------------
comment("foot stone: 85 moves rub the rough patch away, the next one completes")
down(BUTTON["stone"])
rub((280, 204), 87)
up((280, 204))

comment("shower over the dirt (its box at finger + (98, 25)): the dirt washes off, drops appear")
down(BUTTON["shower"])
rub(minus((257, 487), (98, 25)), 87)
up((160, 460))

comment("vacuum: its box (finger + (70, 40)) sweeps the leg in rows and sucks every drop")
down(BUTTON["vacuum"])
for row, y in enumerate(range(120, 780, 40)):
    xs = list(range(40, 400, 30))
    if row % 2:
        xs.reverse()
    for x in xs:
        move((x, y))
up((200, 400))

comment("injection, three wounds: dock at the spot (wound + (100, -100)), seven pushes down")
comment("and to the right on the plunger (wound + (224, -200), 3.5 per push)")
for wound in [(286, 579), (216, 273), (363, 660)]:
    down(BUTTON["injection"])
    move(plus(wound, (100, -100)))
    box = plus(wound, (224, -200))
    for i in range(9):
        move(plus(box, (3.5 * i, -3.5 * i)))
    up((400, 500))

comment("plucker, three thorns: the tip (finger + (-130, -90)) comes from the right onto the")
comment("thorn and grips it; a new touch pulls it up five times; carried to the dish")
for thorn in [(355, 688), (149, 818), (237, 632)]:
    down(BUTTON["plucker"])
    move(plus(thorn, (330, 90)))
    move(plus(thorn, (130, 90)))
    up(plus(thorn, (130, 90)), 0.3)
    grip = plus(thorn, (145, 140))
    down(grip)
    for i in range(1, 6):
        move(plus(grip, (0, 7 * i)))
    wait(0.8)  # the dish slides in, the leg settles
    move(plus((155, 250), (145, 140)))
    up(plus((155, 250), (145, 140)), 1.3)

comment("page 1 done: the next arrow is lit")
tap(NEXT_ARROW, 1.2)

# --- page 2 -------------------------------------------------------------------------------
comment("ice: the finger's bruise (85 moves), then the swelling (46)")
down(BUTTON["ice"])
rub((122, 723), 86)
rub((180, 445), 47)
up((180, 445))

comment("spray held over each scratch (its box at finger + (160, 90)): the timer fades it")
down(BUTTON["spray"])
move(minus((360, 331), (160, 90)))
wait(3.9)
move(minus((247, 863), (160, 90)))
wait(3.9)
move((300, 500))
up((300, 500))

comment("germ killer (its box at finger + (90, -35)): one germ per move")
down(BUTTON["germ"])
for g in [(308, 472), (295, 444), (281, 407)]:
    rub(minus(g, (90, -35)), 2)
up((300, 600))

comment("needle (lit): onto the cut, the close-up opens; nine sweeps across the markers")
down(BUTTON["needle"])
move((296, 441))
up((296, 441), 0.5)
MARKERS = [(367, 497), (360, 475), (357, 451), (350, 430), (339, 411), (333, 386),
           (322, 367), (315, 346), (309, 325)]
for n, m in enumerate(MARKERS):
    a, b = (-110, 40) if n % 2 == 0 else (110, -40)
    step = 4 if b > a else -4
    down((m[0] + a, m[1]))
    x = a
    while (b - x) * step >= 0:
        move((m[0] + x, m[1]))
        x += step
    up((m[0] + b, m[1]), 0.7)
wait(2.0)  # the close-up shrinks away, the needle goes home

comment("cotton (lit) over both bloods")
down(BUTTON["cotton"])
rub((296.5, 397.5), 40)
up((296.5, 397.5), 2.0)

comment("page 2 done")
tap(NEXT_ARROW, 1.2)

# --- page 3 -------------------------------------------------------------------------------
comment("band-aid onto the cut: the picker opens; band-aid 7; the clock; the band-aid comes off")
down(BUTTON["bandaid"])
move((296, 441))
up((296, 441), 0.6)
tap((250, 500), 8.0)

comment("scissors (lit) down the stitches (its box at finger + (55, 85))")
down(BUTTON["scissors"])
THREADS = [(323, 531), (316, 509), (316, 485), (306, 464), (295, 445), (289, 420), (278, 401),
           (271, 380), (265, 359)]
for th in THREADS:
    move(minus(plus(th, (0, 5)), (55, 85)))
up((200, 300), 3.0)

comment("the Next button: the second treatment scene; the back key there")
tap((250, 850), 1.5)
ev("back")

sys.stdout.write(f"# The headless road through the first treatment scene ({t:.1f} s); written by\n"
                 "# make_road.py beside this file, which explains the points.\n")
sys.stdout.write("\n".join(out) + "\n")
