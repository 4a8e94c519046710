import QtQuick
import Landslide

Page {
    color: Theme.sand

    Driver {
        type: "ShopDialog"
        property bool showPremiumContainer: true
        property string featuredGridItem: "ShopFeaturedGridItem"
        property Item itemsGridLayout: rows
        property Item carousel: featured
        property Item scroll: list
        property Item checkoutUnavailable: closedCheckout
    }

    component Arrow: TouchArea {
        property alias icon: picture.sprite

        y: (strip.height - height) / 2
        width: Theme.touch
        height: Theme.touch
        pressScale: 0.9

        Picture { id: picture; anchors.centerIn: parent; width: 64; height: 64 }
    }

    ScrollView {
        id: list

        anchors.fill: parent

        Stack {
            id: column

            readonly property real inner: width - 2 * padding

            width: list.width
            padding: 28
            spacing: 12

            Item {
                width: column.inner
                height: featured.visible ? featured.height : 0

                Panel {
                    width: featured.x - Theme.gap
                    height: strip.height
                    look: "dark"
                    radius: 17
                    visible: Theme.landscape && featured.visible

                    Picture { id: stall; anchors.horizontalCenter: parent.horizontalCenter; y: 18; width: 170; height: 170; sprite: "tab_shop" }
                    Label { id: name; x: 20; y: 192; width: parent.width - 40; key: "shop_title"; look: "title"; color: Theme.gold; centered: true }
                    Label { x: 20; y: 262; width: name.width; key: "shop_motto"; look: "small"; light: true; centered: true }
                }

                Item {
                    id: featured

                    x: (parent.width - width) / (Theme.landscape ? 1 : 2)
                    width: 1024
                    height: strip.height + 34

                    Driver {
                        type: "Carousel"
                        property Item scrollbar: strip
                        property Item gridLayout: banners
                        property Item leftArrow: previous
                        property Item rightArrow: next
                        property Item dotsGridParent: dots
                        property string gridDot: "CarouselDot"
                        property string loopItem: "ShopFeaturedGridItem"
                    }

                    ScrollView {
                        id: strip

                        width: parent.width
                        height: Theme.landscape ? 330 : 380
                        scrollable: false
                        indicator: false

                        Strip { id: banners; spacing: 0 }
                    }

                    Arrow { id: previous; icon: "icon_arrow_left"; handler: "OnLeftClick" }
                    Arrow { id: next; x: parent.width - width; icon: "icon_arrow_right"; handler: "OnRightClick" }
                    Strip { id: dots; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } spacing: 14 }
                }
            }

            Panel {
                id: closedCheckout

                objectName: "checkoutUnavailable"
                width: column.inner
                height: closedText.height + 2 * Theme.gap
                visible: false

                Picture { id: closedIcon; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; width: 96; height: 96; sprite: "icon_warning" }
                Label {
                    id: closedText

                    x: closedIcon.x + closedIcon.width + Theme.gap
                    y: Theme.gap
                    width: parent.width - x - Theme.gap
                    key: "shop_checkout_unavailable"
                    wrap: true
                }
            }

            Tiles { id: rows; width: column.inner; columns: Math.max(3, Math.floor(width / 300)) }
        }
    }
}
