import QtQuick
import Landslide

Picture { width: 60; height: 60 }
