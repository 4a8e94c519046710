import QtQuick
import Landslide

Label { height: 44; key: "leaderboard_local_note"; look: "small"; color: Theme.slate; centered: true }
