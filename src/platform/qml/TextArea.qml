import QtQuick

// Scrolls so that the cursor stays in view.
Flickable {
    id: area

    readonly property Item editor: edit

    contentHeight: edit.height
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    TextEdit {
        id: edit

        width: area.width
        height: Math.max(implicitHeight, area.height)
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        selectByMouse: true

        onCursorRectangleChanged: {
            const lowest = cursorRectangle.y + cursorRectangle.height - area.height
            area.contentY = Math.max(0, lowest, Math.min(area.contentY, cursorRectangle.y))
        }
    }
}
