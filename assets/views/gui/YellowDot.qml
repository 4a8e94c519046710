import QtQuick
import Landslide

Dot { color: Theme.legendary }
