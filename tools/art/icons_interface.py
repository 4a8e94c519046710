"""Writes the interface's glyphs and the particles."""

from icon_motifs import *

GLOW = ('<defs><radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffffff"/>'
        '<stop offset="0.4" stop-color="#ffffff" stop-opacity="0.55"/>'
        '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>')
FADE = ('<defs><radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="250">'
        '<stop offset="0.2" stop-color="#ffffff"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/>'
        '</radialGradient></defs>')


def button(colour, *face):
    return [disc(0, 0, 78, colour), gloss("M-60 -22A64 64 0 0 1 -28 -57"), face]


GLYPHS = {
    "icon_close": button(RED, bar("M-28 -28L28 28M28 -28L-28 28", WHITE, 18)),
    "icon_back": button(RARE, bar("M36 0H-34M-4 -32L-36 0L-4 32", WHITE, 17)),
    "icon_check": [bar("M-58 6L-20 46L60 -46", MONEY, 30), gloss("M-18 33L54 -50", 6)],
    "icon_plus": button(MONEY, bar("M-36 0H36M0 -36V36", WHITE, 19)),
    "icon_minus": button(COUNTRY, bar("M-36 0H36", WHITE, 19)),
    "icon_lock": padlock(),
    "icon_info": button(RARE, bar("M0 -4V42", WHITE, 18), circle(0, -40, 13, WHITE)),
    "icon_help": button(CITY, question()),
    "icon_settings": cog(),
    "icon_clock": clock(),
    "icon_video": [box(-80, -62, 160, 124, EPIC, 20), put(play(), 0, 0, 1.1),
                   [rect(x, y, 16, 11, CREAM, 3, 0) for x in (-60, -25, 9, 44) for y in (-52, 41)]],
    "icon_star": [star(0, 7, 86, GOLD), gloss("M-50 -11L-21 -16L-6 -46")],
    "icon_star_empty": [star(0, 7, 86, GREY), star(0, 7, 58, IRON, False)],
    "icon_arrow_up": arrow(MONEY),
    "icon_arrow_down": tilt(arrow(RED), 180),
    "icon_arrow_left": tilt(arrow(GOLD), -90),
    "icon_arrow_right": put(tilt(arrow(GOLD), -90), flip=True),
    "icon_pointer": hand(),
    "icon_warning": [shape("M-13 -68Q0 -86 13 -68L80 52Q88 72 66 72H-66Q-88 72 -80 52Z", GOLD),
                     line("M0 -28V18", INK, 17), dot(0, 47, 10)],
    "icon_mail": envelope(),
    "icon_news": newspaper(),
    "icon_music": [bar("M-26 48V-46M58 32V-62", PINK, 9), shape("M-33 -58L65 -80V-44L-33 -22Z", PINK),
                   oval(-47, 52, 28, 23, PINK), oval(37, 36, 28, 23, PINK)],
    "icon_sound": [shape("M-78 -28H-46L2 -68V68L-46 28H-78Z", SKY), line("M-46 -28V28"),
                   bar("M28 -26Q44 0 28 26M54 -52Q92 0 54 52", GOLD, 10)],
    "icon_bell": bell(),
    "icon_account": person(),
    "icon_gift": gift(),
    "icon_bolt": bolt(),
    "icon_tap": [bar("M-48 -38L-64 -36M-40 -62L-52 -72M-12 -70V-82M16 -62L28 -72M24 -38L40 -38", GOLD, 7),
                 put(hand(), 0, 20, 0.8)],
    "icon_city": skyline(),
    "icon_country": barn(),
    "icon_neutral": [bar("M0 -72V76", WOOD, 12), shape("M-48 -64H52L78 -39L52 -14H-48Z", CITY),
                     shape("M48 -2H-52L-78 23L-52 48H48Z", COUNTRY), line("M-28 -39H42M28 23H-42", CREAM, 8)],
    "icon_male": [bar("M14 -14L62 -62M22 -64H64V-22", RARE, 15), ring(-20, 20, 44, RARE, 15)],
    "icon_female": [bar("M0 22V76M-26 52H26", PINK, 15), ring(0, -30, 42, PINK, 15)],
    "icon_heart": heart(),
    "icon_crown": crown(),
    "icon_refresh": button(CITY, bar("M32 22A38 38 0 1 1 24 -30", WHITE, 13), shape("M46 -46V-6H6Z", WHITE)),
    "icon_edit": tilt([box(-20, -88, 40, 34, PINK, 12), box(-20, -62, 40, 112, GOLD, 0),
                       shape("M-20 50L0 92L20 50Z", SAND), patch("M-8 76L0 92L8 76Z", INK), gloss("M-7 -48V36")], 45),
    "icon_dot": button(RED),
    "icon_empty_slot": [box(-72, -72, 144, 144, GREY, 26), rect(-56, -56, 112, 112, IRON, 16, 0),
                        line("M-26 0H26M0 -26V26", STEEL, 14)],
    "placeholder": [box(-72, -72, 144, 144, GREY, 26), question()],
}

PARTICLES = {
    "fx_glow": [GLOW, circle(0, 0, 96, "url(#glow)", 0)],
    "fx_sparkle": sparkle(0, 0, 90, WHITE, 0),
    "fx_confetti": patch("M-60 -46Q-20 -70 10 -46T70 -40L56 46Q20 66 -10 44T-72 40Z", WHITE),
    "fx_bill": tilt(bill(), -14),
    "fx_coin": coin(),
    "fx_ballot": tilt(ballot(), 10),
    "fx_puff": [dot(x, y, radius, WHITE) for x, y, radius in
                ((0, 0, 52), (-48, 12, 36), (48, 10, 38), (-22, -38, 36), (26, -34, 32), (-16, 42, 32), (22, 40, 30))],
}


def main():
    write("interface", GLYPHS)
    write("effects", PARTICLES)
    write("effects", {"fx_rays": [FADE, around(patch("M0 0L-33 -250H33Z", "url(#fade)"), 12)]}, 512, 512)


if __name__ == "__main__":
    main()
