import QtQuick

TextInput {
    verticalAlignment: TextInput.AlignVCenter
    activeFocusOnTab: true
    selectByMouse: true
    passwordCharacter: "•"
    clip: true
}
