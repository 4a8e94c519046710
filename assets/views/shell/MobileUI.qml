import QtQuick
import Landslide
import "parts"

GameUI {}
