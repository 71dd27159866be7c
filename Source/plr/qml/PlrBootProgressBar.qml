// The boot screen: a background, "Loading...", a progress bar paced by the last boot's duration,
// rotating tips, and the boot promotion or app banner when one is offered.
import QtQuick 2.15
import QtQuick.Layouts 1.15

Rectangle {
    id: boot

    objectName: "bootProgressBar"

    readonly property bool pLandscape: plrBackend.getOrientation() === 0
    property real pProgress: 0
    property real pExpectedMs: plrBackend.getBootDuration() * 1.1
    property double pStartMs: Date.now()
    property int pTipIndex: 0
    property string pPromotionImage: ""
    property string pPromotionButtonText: ""
    property string pPromotionClickMessage: qsTr("Action will resume after boot up")
    property bool pPromotionClicked: false
    property bool pLoadingTextVisible: true
    // The start failed: nothing says it is starting, nothing moves and nothing is offered.
    property bool pFailed: false
    property string pBannerIcon: ""
    property string pBannerTitle: ""
    property string pBannerDetails: ""

    readonly property var pTips: [
        qsTr("Tip: Press the keyboard shortcut shown on a button's tooltip to use it without the mouse."),
        qsTr("Tip: Use game controls to play with your keyboard and mouse."),
        qsTr("Tip: Eco mode lowers the frame rate to save power while you play."),
        qsTr("Tip: Drag an APK file onto the window to install it."),
        qsTr("Tip: Drop photos and videos onto the window to share them with Android."),
        qsTr("Tip: Run several instances side by side with the Multi-instance Manager.")
    ]

    color: "black"

    // A local file's URL: "file:///" and the path, whether the path starts with a drive or a slash.
    function fFileUrl(path) {
        return path !== "" ? "file:///" + path.replace(/^\/+/, "") : ""
    }

    function fSetBootPromotion(imagePath, buttonText, buttonClickMessage) {
        if (imagePath !== "" || buttonText !== "") {
            pLoadingTextVisible = false
            pBannerTitle = ""
        }
        pPromotionButtonText = buttonText
        pPromotionImage = fFileUrl(imagePath)
        pPromotionClickMessage = buttonClickMessage
        pPromotionClicked = false
    }

    function fSetDefaultAppSpecificBootBanner(fileName, title, appDetails) {
        if (!pLoadingTextVisible)
            return
        pLoadingTextVisible = false
        pBannerIcon = fFileUrl(fileName)
        pBannerTitle = title
        pBannerDetails = appDetails
    }

    function fPromotionClicked() {
        pPromotionClicked = true
        plrBackend.bootPromotionButtonClicked()
    }

    // Completion: both timers stop and the measured duration is the next boot's expectation.
    function fBootComplete() {
        progressTimer.stop()
        tipTimer.stop()
        visible = false
        uiBackend.confSetInstanceI32("boot_duration", Math.round(Date.now() - pStartMs))
        uiBackend.confCommit()
    }

    // Nothing is stored: a failed start is no boot's duration.
    function fBootFailed() {
        progressTimer.stop()
        tipTimer.stop()
        pFailed = true
        pLoadingTextVisible = false
        pBannerTitle = ""
        pPromotionButtonText = ""
    }

    function fStep() {
        var value = 100 * (Date.now() - pStartMs) / pExpectedMs
        if (value >= 95)
            value = Math.max(95, pProgress) + 0.025
        pProgress = Math.min(99, Math.max(pProgress, value))
    }

    Image {
        id: background
        anchors.centerIn: parent
        // 16:9 (or 9:16) fitted inside the screen.
        readonly property real ratio: boot.pLandscape ? 16 / 9 : 9 / 16
        width: Math.min(parent.width, parent.height * ratio)
        height: width / ratio
        source: boot.pPromotionImage !== "" ? boot.pPromotionImage
                : boot.pLandscape ? "plrAssets/PlrBootLandscape.svg" : "plrAssets/PlrBootPortrait.svg"
        sourceSize.width: width
        sourceSize.height: height
        asynchronous: true
        onStatusChanged: {
            if (status === Image.Error && boot.pPromotionImage !== "") {
                boot.pPromotionImage = ""
                boot.pPromotionButtonText = ""
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: boot.pPromotionButtonText !== "" && !promotionButton.visible && !boot.pPromotionClicked
            onClicked: boot.fPromotionClicked()
        }
    }

    Text {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -band.height / 2
        visible: boot.pLoadingTextVisible
        text: qsTr("Loading...")
        font: UiTheme.fonts.titleExtraLarge
        color: UiTheme.colors.primary10
    }

    Column {
        id: banner
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -band.height / 2
        spacing: 8
        visible: boot.pBannerTitle !== "" && boot.height > 360
                 && Math.max(bannerTitle.implicitWidth, bannerDetails.implicitWidth) + 32 <= boot.width
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: boot.pBannerIcon
            sourceSize.width: 100
            sourceSize.height: 100
            asynchronous: true
        }
        Text {
            id: bannerTitle
            anchors.horizontalCenter: parent.horizontalCenter
            text: boot.pBannerTitle
            font.family: UiTheme.fontFamily
            font.pixelSize: boot.pLandscape ? 36 : 24
            color: UiTheme.colors.primary10
        }
        Text {
            id: bannerDetails
            anchors.horizontalCenter: parent.horizontalCenter
            text: boot.pBannerDetails.toUpperCase()
            font.family: UiTheme.fontFamily
            font.pixelSize: boot.pLandscape ? 16 : 14
            color: UiTheme.colors.primary20
        }
    }

    // The promotion's button is made only once a promotion offers one.
    Loader {
        id: promotionButton
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: band.top
        anchors.bottomMargin: 24
        active: boot.pPromotionButtonText !== ""
        visible: active && !boot.pPromotionClicked && boot.height > 225
        source: "PlrPromotionButton.qml"
        onLoaded: item.pBoot = boot
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: band.top
        anchors.bottomMargin: 24
        visible: boot.pPromotionClicked && !boot.pFailed && boot.pPromotionClickMessage !== "" && boot.height > 225
        text: boot.pPromotionClickMessage
        font: UiTheme.fonts.bodyExtraLarge
        color: UiTheme.colors.primary10
    }

    Rectangle {
        id: band
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 100
        visible: !boot.pFailed
        color: UiTheme.colors.overlayPrimary

        ColumnLayout {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 560)
            spacing: 10
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: qsTr("Starting Tallowmers, please wait.")
                font: UiTheme.fonts.titleMedium
                color: UiTheme.colors.primary10
            }
            UiProgressBar {
                Layout.fillWidth: true
                from: 0
                to: 99
                value: boot.pProgress
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: boot.pTips[boot.pTipIndex]
                font: UiTheme.fonts.bodyMedium
                color: UiTheme.colors.primary20
            }
        }
    }

    Timer {
        id: progressTimer
        interval: 40
        repeat: true
        running: true
        onTriggered: boot.fStep()
    }
    Timer {
        id: tipTimer
        interval: 3000
        repeat: true
        running: true
        onTriggered: boot.pTipIndex = (boot.pTipIndex + 1) % boot.pTips.length
    }
}
