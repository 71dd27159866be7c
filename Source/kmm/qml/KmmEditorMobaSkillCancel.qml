// The MOBA skill's cancel point: the same marker as the MOBA D-pad's.
import QtQuick 2.15

KmmEditorMobaDpadCancel { }
