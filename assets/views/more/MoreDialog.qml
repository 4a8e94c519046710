import QtQuick
import Landslide
import "parts"

Page {
    color: Theme.sand

    Driver {
        type: "MoreDialog"
        property bool showPremiumContainer: true
        property Item prestigeCount: followers
        property Item prestigeBonus: bonus
        property Item prestigePerBonus: each
        property Item retireBonus: outlook
        property Item retireButton: retire
        property Item ascensionContainer: ascension
        property Item ascendInfo: ascendOutlook
        property Item ascendButton: ascend
        property Item trophiesButton: trophies
        property Item eventAchievementsButton: eventGoals
        property Item cloudSaveButton: save
        property Item cloudSaveText: lastSave
        property Item brimwellButton: account
        property Item gameStatsButton: stats
        property Item gameTimeText: stats.captionItem
        property Item resetGameButton: reset
        property Item iosGameCenterButton: phoneProfile
        property Item googleGameCenterButton: profile
        property Item googleGameCenterText: profile.captionItem
        property Item gameCenterAchievementsButton: achievements
    }

    Driver { type: "GameNavigationHandler" }

    ScrollView {
        id: scroll

        anchors.fill: parent

        Arrangement {
            id: halves

            readonly property real inner: scroll.width - 2 * padding
            readonly property real half: Theme.landscape ? (inner - spacing) / 2 : inner

            flow: Theme.landscape ? "row" : "column"
            padding: Theme.gap + 4
            spacing: padding

            Stack {
                spacing: halves.spacing

                CareerCard {
                    id: retirement

                    objectName: "retirement"
                    width: halves.half
                    icon: "feature_retire"
                    titleKey: "more_retirement"
                    accent: Theme.shade(Theme.city)
                    infoHandler: "OnRetireInfo"

                    Panel {
                        width: retirement.inner
                        height: Theme.touch + 24
                        look: "inset"

                        Picture { id: crowd; x: 16; y: 10; width: parent.height - 20; height: width; sprite: "resource_prestige" }
                        Stack {
                            id: figures

                            x: crowd.width + 36
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - x - 20
                            spacing: 0

                            Label { id: followers; width: figures.width; look: "number" }
                            Strip {
                                align: "end"

                                Label { id: bonus; font.weight: Font.Black; color: Theme.shade(Theme.shade(Theme.money)) }
                                Label { id: each; look: "small"; color: Theme.slate }
                            }
                        }
                    }
                    Label { id: outlook; width: retirement.inner; wrap: true; centered: true }
                    Button {
                        id: retire

                        width: 440
                        look: "money"
                        key: "RetirementDialog_Retire"
                        handler: "OnRetireButtonClick"

                        Driver { type: "RetireButtonNotificationDot" }
                    }
                }

                CareerCard {
                    id: ascension

                    objectName: "ascension"
                    width: halves.half
                    icon: "feature_ascend"
                    titleKey: "more_ascension"
                    accent: Theme.shade(Theme.epic)
                    infoHandler: "OnAscensionInfo"
                    visible: false

                    Label { id: ascendOutlook; width: ascension.inner; wrap: true; centered: true }
                    Button { id: ascend; width: 440; look: "gold"; key: "more_ascend"; handler: "OnAscendButtonClick"; Driver { type: "AscendButtonNotificationDot" } }
                }
            }

            Stack {
                spacing: halves.spacing

                Tiles {
                    width: halves.half
                    columns: 3
                    cellHeight: Theme.landscape ? 220 : 176

                    MenuButton {
                        id: trophies
                        sprite: "feature_trophies"
                        captionKey: "more_trophies"
                        handler: "OnTrophiesClick"

                        Driver { type: "TrophiesButtonNotificationDot" }
                    }
                    MenuButton {
                        id: eventGoals
                        sprite: "feature_achievements"
                        captionKey: "more_event_achievements"
                        handler: "OnEventAchievementsClick"

                        Driver { type: "EventAchievementsButtonNotificationDot" }
                    }
                    MenuButton {
                        objectName: "inventoryButton"
                        sprite: "feature_inventory"
                        captionKey: "more_inventory"
                        handler: "OnInventoryClick"

                        Driver { type: "InventoryButtonNotificationDot" }
                    }
                    MenuButton {
                        objectName: "inboxButton"
                        sprite: "icon_mail"
                        captionKey: "more_inbox"
                        handler: "OnInboxClick"

                        Driver { type: "InboxButtonNotificationDot" }
                    }
                    MenuButton {
                        objectName: "newsButton"
                        sprite: "icon_news"
                        captionKey: "more_news"
                        handler: "OnNewsClick"

                        Driver { type: "GameNewsButtonNotificationDot" }
                    }
                    MenuButton { objectName: "helpButton"; sprite: "object_book"; captionKey: "more_help"; handler: "OnHelpClick" }
                    MenuButton { objectName: "settingsButton"; sprite: "icon_settings"; captionKey: "more_settings"; handler: "OnGameSettingsClick" }
                    MenuButton {
                        id: account

                        sprite: "icon_account"
                        captionKey: "more_account"
                        handler: "OnBrimwellButtonClick"

                        Driver { type: "BrimwellButtonNotificationDot" }
                    }
                    MenuButton { id: phoneProfile; sprite: "icon_crown"; captionKey: "more_game_center"; handler: "OnGameCenterButtonClick" }
                    MenuButton { id: profile; sprite: "icon_crown"; captionKey: "more_game_center"; handler: "OnGameCenterButtonClick" }
                    MenuButton { id: achievements; sprite: "icon_star"; captionKey: "more_achievements"; handler: "OnGameCenterAchievementsClick" }
                    MenuButton { id: stats; sprite: "object_chart"; captionKey: "more_stats"; handler: "OnStatsClick" }
                    MenuButton { id: reset; sprite: "icon_warning"; captionKey: "ResetGame"; handler: "OnResetButtonClick" }
                }

                Panel {
                    width: halves.half
                    height: Theme.touch + 40

                    Label { id: lastSave; x: 32; width: save.x - x - 16; height: parent.height; color: Theme.slate }
                    Button { id: save; x: parent.width - width - 20; y: 20; width: 300; key: "more_save"; handler: "OnCloudSaveButtonClick" }
                }
            }
        }
    }
}
