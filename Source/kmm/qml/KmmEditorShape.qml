// The drawn body of an editor item: its type's image, filling the item.
import QtQuick 2.15

KmmEditorAsset { }
