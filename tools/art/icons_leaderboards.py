"""Writes the pieces of a leaderboard's rows."""

from icon_kit import *


def main():
    # White, so that the game can tint it for each of the top places.
    write("leaderboards", {"leaderboard_rosette": [polygon(spikes(88, 74, 14), WHITE), circle(0, 0, 58, WHITE, 4)]})
    write("leaderboards", {"leaderboard_own_row": [rect(-477, -47, 954, 94, "#2f6fd6", 22, 5)]}, 960, 100)


if __name__ == "__main__":
    main()
