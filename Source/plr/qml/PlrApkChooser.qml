// The install-APK chooser of the side bar: every chosen file is installed. Destroys itself once
// answered.
import QtQuick 2.15
import UiFileDialog 1.0

UiFileDialog {
    id: chooser
    objectName: "apkChooser"

    signal finished()

    function fDone() {
        finished()
        chooser.destroy()
    }

    fileMode: UiFileDialog.OpenFiles
    title: qsTranslate("plr", "Please choose a file")
    nameFilters: [ "Android Files (*.apk *.xapk)" ]
    onAccepted: {
        for (var i = 0; i < fileUrls.length; ++i)
            plrBackend.onInstallApkClicked(fileUrls[i])
        fDone()
    }
    onRejected: fDone()
}
