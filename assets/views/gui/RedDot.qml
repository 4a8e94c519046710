import QtQuick
import Landslide

Dot {}
