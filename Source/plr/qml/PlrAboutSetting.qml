// About: the product, its version and Android image, updates, support and the legal notice.
import QtQuick 2.15
import QtQuick.Layouts 1.15

PlrSettingsPage {
    id: page
    objectName: "aboutSettings"

    readonly property string supportEmail: "support@tallowmers.com"
    property bool pChecking: false
    property bool pUpdateAvailable: false
    property bool pUpToDate: false
    property string pNewVersion: ""
    property string pMoreInfoUrl: ""
    property string pDownloadUrl: ""

    pSaveRowVisible: false

    function fImageName() {
        var trait = uiBackend.getImageTrait(plrBackend.getVmName())
        return trait ? qsTr(trait.shortDisplayName) : ""
    }

    function fOnQmlLoaded() {
        pCompLoaded = true
    }

    function fDiscardChanges() { fDiscardWith(function() {}) }

    function fCheckForUpdate() {
        pChecking = true
        plrBackend.checkForUpdate()
    }

    // Only web addresses from the update answer are ever opened.
    function fWebAddress(value) {
        var text = value === undefined || value === null ? "" : String(value)
        return /^https?:\/\//i.test(text) ? text : ""
    }

    function fCheckForUpdateCallback(status, json) {
        pChecking = false
        if (Number(status) !== 0)
            return
        var reply = json
        if (typeof json === "string") {
            try {
                reply = JSON.parse(json)
            } catch (e) {
                return
            }
        }
        if (!reply || typeof reply !== "object")
            return
        if (String(reply["update_available"]).toLowerCase() === "true") {
            var details = reply["update_details"] || {}
            pNewVersion = String(details["client_version"] || "")
            pMoreInfoUrl = fWebAddress(details["detailed_changelogs_url"])
            pDownloadUrl = fWebAddress(details["download_url"])
            pUpdateAvailable = true
            pUpToDate = false
        } else {
            pUpdateAvailable = false
            pUpToDate = true
        }
    }

    RowLayout {
        spacing: 16
        Image {
            source: "plrAssets/PlrLogo.svg"
            sourceSize.width: 56
            sourceSize.height: 56
        }
        ColumnLayout {
            spacing: 4
            UiText {
                text: "Tallowmers"
                font: UiTheme.fonts.titleExtraLarge
            }
            UiText {
                objectName: "versionText"
                text: plrBackend.version + " " + page.fImageName()
                color: UiTheme.colors.primary20
            }
        }
    }

    PlrSettingsSection {
        pTitle: qsTr("Updates")
        RowLayout {
            spacing: 8
            visible: page.pChecking
            UiImage {
                asset: "Loader_bright"
                pImageWidth: 16
                pImageHeight: 16
                RotationAnimation on rotation {
                    running: page.pChecking
                    from: 0
                    to: 360
                    duration: 1000
                    loops: Animation.Infinite
                }
            }
            UiText {
                text: qsTr("Checking")
                color: UiTheme.colors.primary20
            }
        }
        UiTextUrl {
            textFormat: Text.StyledText
            objectName: "updateText"
            Layout.fillWidth: true
            visible: page.pUpdateAvailable && !page.pChecking
            text: page.pNewVersion + " " + qsTr("available") + ". "
                  + (page.pMoreInfoUrl !== "" ? "<a href=\"more\">" + qsTr("More info") + "</a>" : "")
            onLinkActivated: Qt.openUrlExternally(page.pMoreInfoUrl)
        }
        UiText {
            objectName: "upToDateText"
            visible: page.pUpToDate && !page.pChecking
            text: qsTr("You are on the latest version")
            color: UiTheme.colors.success
        }
        UiButton {
            objectName: "updateButton"
            visible: !page.pChecking && !page.pUpToDate
            text: page.pUpdateAvailable ? qsTr("Download Update") : qsTr("Check for updates")
            pSize: UiTheme.buttons.sizes.small
            onClicked: {
                if (!page.pUpdateAvailable)
                    page.fCheckForUpdate()
                else if (page.pDownloadUrl !== "")
                    Qt.openUrlExternally(page.pDownloadUrl)
            }
        }
    }

    PlrSettingsSection {
        pTitle: qsTr("Support")
        UiTextUrl {
            textFormat: Text.StyledText
            Layout.fillWidth: true
            text: qsTr("E-mail") + ": <a href=\"mail\">" + page.supportEmail + "</a>"
            onLinkActivated: uiBackend.openEmail(page.supportEmail)
        }
        UiTextUrl {
            textFormat: Text.StyledText
            Layout.fillWidth: true
            text: "<a href=\"support\">" + qsTr("Support site") + "</a> &nbsp; <a href=\"website\">"
                  + qsTr("Website") + "</a>"
            onLinkActivated: uiBackend.openUrl(link)
        }
    }

    PlrSettingsSection {
        pTitle: qsTr("Legal")
        UiTextUrl {
            textFormat: Text.StyledText
            Layout.fillWidth: true
            font: UiTheme.fonts.bodySmall
            text: qsTr("Use of Tallowmers is subject to its %1.")
                  .arg("<a href=\"terms\">" + qsTr("Terms of use") + "</a>")
            onLinkActivated: uiBackend.openHelpArticle("terms_of_use")
        }
    }
}
