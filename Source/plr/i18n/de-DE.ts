<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KmmEditor</name>
    <message>
        <source>Gamepad stick</source>
        <translation>Gamepad-Stick</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>Tastatur und Maus</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Key Bindings</source>
        <translation>Tastenbelegung</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Show keys on-screen</source>
        <translation>Tasten auf dem Bildschirm zeigen</translation>
    </message>
    <message>
        <source>Changes will be saved automatically</source>
        <translation>Änderungen werden automatisch gespeichert</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Wahr</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Dpad settings</source>
        <translation>D-Pad-Einstellungen</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Radius 1</source>
        <translation>Radius 1</translation>
    </message>
    <message>
        <source>Radius 2</source>
        <translation>Radius 2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Activation time</source>
        <translation>Aktivierungszeit</translation>
    </message>
    <message>
        <source>Activation speed</source>
        <translation>Aktivierungsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Dead zone radius</source>
        <translation>Radius der toten Zone</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Speed Modifier 1</source>
        <translation>Geschwindigkeitsmodifikator 1</translation>
    </message>
    <message>
        <source>Speed Modifier 2</source>
        <translation>Geschwindigkeitsmodifikator 2</translation>
    </message>
    <message>
        <source>Edge scroll settings</source>
        <translation>Einstellungen für Randscrollen</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>X-Geschwindigkeit</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>Y-Geschwindigkeit</translation>
    </message>
    <message>
        <source>X active margin</source>
        <translation>Aktiver Rand X</translation>
    </message>
    <message>
        <source>Y active margin</source>
        <translation>Aktiver Rand Y</translation>
    </message>
    <message>
        <source>Speed up factor</source>
        <translation>Beschleunigungsfaktor</translation>
    </message>
    <message>
        <source>Reset delay</source>
        <translation>Rücksetzverzögerung</translation>
    </message>
    <message>
        <source>Speed up wait time</source>
        <translation>Wartezeit bis zur Beschleunigung</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Edge Scroll</source>
        <translation>Randscrollen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Freelook settings</source>
        <translation>Freie-Sicht-Einstellungen</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Key up</source>
        <translation>Taste oben</translation>
    </message>
    <message>
        <source>Key down</source>
        <translation>Taste unten</translation>
    </message>
    <message>
        <source>Key left</source>
        <translation>Taste links</translation>
    </message>
    <message>
        <source>Key right</source>
        <translation>Taste rechts</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Swipe speed</source>
        <translation>Wischgeschwindigkeit</translation>
    </message>
    <message>
        <source>Edge reset delay</source>
        <translation>Rücksetzverzögerung am Rand</translation>
    </message>
    <message>
        <source>Free look</source>
        <translation>Freie Sicht</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>MOBA Dpad settings</source>
        <translation>MOBA-D-Pad-Einstellungen</translation>
    </message>
    <message>
        <source>Hero dummy</source>
        <translation>Helden-Attrappe</translation>
    </message>
    <message>
        <source>Place the hero dummy to the center of the screen for calibration</source>
        <translation>Setzen Sie die Helden-Attrappe zur Kalibrierung in die Bildschirmmitte</translation>
    </message>
    <message>
        <source>Cancel movement</source>
        <translation>Bewegung abbrechen</translation>
    </message>
    <message>
        <source>Place the point on the cancel key</source>
        <translation>Setzen Sie den Punkt auf die Abbrechen-Taste</translation>
    </message>
    <message>
        <source>Cancel skill enabled</source>
        <translation>Fähigkeit abbrechen aktiviert</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Dummy position X</source>
        <translation>Position der Attrappe X</translation>
    </message>
    <message>
        <source>Dummy position Y</source>
        <translation>Position der Attrappe Y</translation>
    </message>
    <message>
        <source>Hero speed</source>
        <translation>Heldengeschwindigkeit</translation>
    </message>
    <message>
        <source>MOBA D-Pad</source>
        <translation>MOBA-D-Pad</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>Held</translation>
    </message>
    <message>
        <source>MOBASkill settings</source>
        <translation>MOBA-Fähigkeit-Einstellungen</translation>
    </message>
    <message>
        <source>Cancel skill</source>
        <translation>Fähigkeit abbrechen</translation>
    </message>
    <message>
        <source>Stop MOBA Dpad</source>
        <translation>MOBA-D-Pad anhalten</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot settings</source>
        <translation>Einstellungen für Zielen, Schwenken und Schießen</translation>
    </message>
    <message>
        <source>Look around mode</source>
        <translation>Umschaumodus</translation>
    </message>
    <message>
        <source>Place the eye icon on the look around control if available</source>
        <translation>Setzen Sie das Augensymbol auf die Umschau-Steuerung, falls vorhanden</translation>
    </message>
    <message>
        <source>Free look enabled</source>
        <translation>Freie Sicht aktiviert</translation>
    </message>
    <message>
        <source>Fire with left click</source>
        <translation>Mit Linksklick schießen</translation>
    </message>
    <message>
        <source>Place the fire icon in the fire weapon control on the screen</source>
        <translation>Setzen Sie das Feuersymbol auf die Schießen-Steuerung auf dem Bildschirm</translation>
    </message>
    <message>
        <source>Shoot on click enabled</source>
        <translation>Schießen per Klick aktiviert</translation>
    </message>
    <message>
        <source>Mouse sensitivity X</source>
        <translation>Mausempfindlichkeit X</translation>
    </message>
    <message>
        <source>Mouse sensitivity Y</source>
        <translation>Mausempfindlichkeit Y</translation>
    </message>
    <message>
        <source>Tweaks</source>
        <translation>Feineinstellungen</translation>
    </message>
    <message>
        <source>Mouse acceleration</source>
        <translation>Mausbeschleunigung</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Start/Stopp</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Free look position X</source>
        <translation>Position der freien Sicht X</translation>
    </message>
    <message>
        <source>Free look position Y</source>
        <translation>Position der freien Sicht Y</translation>
    </message>
    <message>
        <source>Action position X</source>
        <translation>Aktionsposition X</translation>
    </message>
    <message>
        <source>Action position Y</source>
        <translation>Aktionsposition Y</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Rotate settings</source>
        <translation>Dreh-Einstellungen</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Origin X</source>
        <translation>Ursprung X</translation>
    </message>
    <message>
        <source>Origin Y</source>
        <translation>Ursprung Y</translation>
    </message>
    <message>
        <source>XRadius</source>
        <translation>X-Radius</translation>
    </message>
    <message>
        <source>Starting angle</source>
        <translation>Startwinkel</translation>
    </message>
    <message>
        <source>Rotation tweaks</source>
        <translation>Dreh-Feineinstellungen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Create new profile</source>
        <translation>Neues Profil erstellen</translation>
    </message>
    <message>
        <source>Script settings</source>
        <translation>Skript-Einstellungen</translation>
    </message>
    <message>
        <source>Script key</source>
        <translation>Skript-Taste</translation>
    </message>
    <message>
        <source>Script X</source>
        <translation>Skript X</translation>
    </message>
    <message>
        <source>Script Y</source>
        <translation>Skript Y</translation>
    </message>
    <message>
        <source>Scroll settings</source>
        <translation>Scroll-Einstellungen</translation>
    </message>
    <message>
        <source>Scroll X</source>
        <translation>Scrollen X</translation>
    </message>
    <message>
        <source>Scroll Y</source>
        <translation>Scrollen Y</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Scrollen</translation>
    </message>
    <message>
        <source>Swipe settings</source>
        <translation>Wisch-Einstellungen</translation>
    </message>
    <message>
        <source>Swipe up</source>
        <translation>Nach oben wischen</translation>
    </message>
    <message>
        <source>Swipe down</source>
        <translation>Nach unten wischen</translation>
    </message>
    <message>
        <source>Swipe left</source>
        <translation>Nach links wischen</translation>
    </message>
    <message>
        <source>Swipe right</source>
        <translation>Nach rechts wischen</translation>
    </message>
    <message>
        <source>Swipe &amp; hold</source>
        <translation>Wischen und halten</translation>
    </message>
    <message>
        <source>Tap settings</source>
        <translation>Tipp-Einstellungen</translation>
    </message>
    <message>
        <source>Tap key</source>
        <translation>Tipp-Taste</translation>
    </message>
    <message>
        <source>Repeated Tap settings</source>
        <translation>Einstellungen für wiederholtes Tippen</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Repeat until key up</source>
        <translation>Wiederholen, bis die Taste losgelassen wird</translation>
    </message>
    <message>
        <source>Tilt settings</source>
        <translation>Neigungs-Einstellungen</translation>
    </message>
    <message>
        <source>Tilt X</source>
        <translation>Neigung X</translation>
    </message>
    <message>
        <source>Tilt Y</source>
        <translation>Neigung Y</translation>
    </message>
    <message>
        <source>Tilt radius</source>
        <translation>Neigungsradius</translation>
    </message>
    <message>
        <source>Max tilt angle</source>
        <translation>Maximaler Neigungswinkel</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>Automatisch zurücksetzen</translation>
    </message>
    <message>
        <source>Error: Invalid scheme name</source>
        <translation>Fehler: Ungültiger Schemaname</translation>
    </message>
    <message>
        <source>Error: Scheme name cannot contain</source>
        <translation>Fehler: Der Schemaname darf Folgendes nicht enthalten</translation>
    </message>
    <message>
        <source>Delete scheme</source>
        <translation>Schema löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this control scheme?</source>
        <translation>Möchten Sie dieses Steuerungsschema wirklich löschen?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Tallowmers game controls</source>
        <translation>Tallowmers-Spielsteuerung</translation>
    </message>
    <message>
        <source>Would you like to save changes to the game controls and close?</source>
        <translation>Möchten Sie die Änderungen an der Spielsteuerung speichern und schließen?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Änderungen gespeichert</translation>
    </message>
    <message>
        <source>Create or edit your gamepad controls here.</source>
        <translation>Erstellen oder bearbeiten Sie hier Ihre Gamepad-Steuerung.</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>Steuerungseditor</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Control scheme</source>
        <translation>Steuerungsschema</translation>
    </message>
    <message>
        <source>Update controls</source>
        <translation>Steuerung aktualisieren</translation>
    </message>
    <message>
        <source>Update control schemes</source>
        <translation>Steuerungsschemata aktualisieren</translation>
    </message>
    <message>
        <source>All control schemes provided by Tallowmers will be updated. Any edits made previously will be removed.</source>
        <translation>Alle von Tallowmers bereitgestellten Steuerungsschemata werden aktualisiert. Frühere Änderungen werden entfernt.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Add controls</source>
        <translation>Steuerelemente hinzufügen</translation>
    </message>
    <message>
        <source>Drag the actions on the screen to bind keys. Right click to fine-tune settings.</source>
        <translation>Ziehen Sie die Aktionen auf den Bildschirm, um Tasten zuzuweisen. Rechtsklick für Feineinstellungen.</translation>
    </message>
    <message>
        <source>Tap spot</source>
        <translation>Tipp-Punkt</translation>
    </message>
    <message>
        <source>Repeated Tap</source>
        <translation>Wiederholtes Tippen</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>D-Pad</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot</source>
        <translation>Zielen, schwenken und schießen</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>Wischen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Neigen</translation>
    </message>
    <message>
        <source>MOBA Skill pad</source>
        <translation>MOBA-Fähigkeitenpad</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Current configuration actions</source>
        <translation>Aktionen für die aktuelle Konfiguration</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>The selected scheme will reset to the default scheme provided by Tallowmers, all your changes will be lost.</source>
        <translation>Das ausgewählte Schema wird auf das Standardschema von Tallowmers zurückgesetzt; alle Ihre Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>Incompatible control scheme</source>
        <translation>Inkompatibles Steuerungsschema</translation>
    </message>
    <message>
        <source>You can only import and use Control Schemes exported from Tallowmers version 4.180 and above.</source>
        <translation>Sie können nur Steuerungsschemata importieren, die aus Tallowmers 4.180 oder neuer exportiert wurden.</translation>
    </message>
    <message>
        <source>Learn why</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zoom settings</source>
        <translation>Zoom-Einstellungen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Modifier key</source>
        <translation>Zusatztaste</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Export schemes</source>
        <translation>Schemata exportieren</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Schemes Import Window</source>
        <translation>Fenster zum Importieren von Schemata</translation>
    </message>
    <message>
        <source>Import Schemes</source>
        <translation>Schemata importieren</translation>
    </message>
    <message>
        <source>Scheme will be imported as</source>
        <translation>Das Schema wird importiert als</translation>
    </message>
    <message>
        <source>Scheme exists, enter a new name</source>
        <translation>Schema existiert bereits, geben Sie einen neuen Namen ein</translation>
    </message>
    <message>
        <source>Invalid list of Script commands.</source>
        <translation>Ungültige Liste von Skriptbefehlen.</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Skript-Editor</translation>
    </message>
    <message>
        <source>Create your customized script that performs a set of actions at the click of a button</source>
        <translation>Erstellen Sie ein eigenes Skript, das auf Tastendruck eine Reihe von Aktionen ausführt</translation>
    </message>
    <message>
        <source>Script guide</source>
        <translation>Skript-Anleitung</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Ctrl + X</source>
        <translation>Strg + X</translation>
    </message>
    <message>
        <source>Ctrl + C</source>
        <translation>Strg + C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Ctrl + V</source>
        <translation>Strg + V</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Mittelklick</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>X-Taste 1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>X-Taste 2</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved: close the editor and open it again.</source>
        <translation>Die Spielsteuerung wurde geändert, während Sie sie bearbeitet haben. Ihre Änderungen wurden nicht gespeichert: Schließen Sie den Editor und öffnen Sie ihn erneut.</translation>
    </message>
    <message>
        <source>Your changes could not be saved.</source>
        <translation>Ihre Änderungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Schemes exported successfully</source>
        <translation>Schemata erfolgreich exportiert</translation>
    </message>
    <message>
        <source>Schemes imported successfully</source>
        <translation>Schemata erfolgreich importiert</translation>
    </message>
    <message>
        <source>An unexpected error has occurred while updating controls.</source>
        <translation>Beim Aktualisieren der Steuerung ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>There are currently no control schemes available for this app.</source>
        <translation>Für diese App sind derzeit keine Steuerungsschemata verfügbar.</translation>
    </message>
    <message>
        <source>CFG has been updated</source>
        <translation>CFG wurde aktualisiert</translation>
    </message>
    <message>
        <source>The game controls of this app are in a form the editor cannot read. They keep working, but changes made here cannot be saved.</source>
        <translation>Die Spielsteuerung dieser App liegt in einer Form vor, die der Editor nicht lesen kann. Sie funktioniert weiterhin, aber hier vorgenommene Änderungen können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Control using</source>
        <translation>Steuern mit</translation>
    </message>
    <message>
        <source>D-PAD</source>
        <translation>STEUERKREUZ</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Linker Stick</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Rechter Stick</translation>
    </message>
    <message>
        <source>Free look control</source>
        <translation>Steuerung der freien Sicht</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Skill settings</source>
        <translation>Fähigkeiten-Einstellungen</translation>
    </message>
    <message>
        <source>Quick cast</source>
        <translation>Schnellzauber</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells</source>
        <translation>Drücken Sie die Steuertaste und lassen Sie sie los, um Zauber zu wirken</translation>
    </message>
    <message>
        <source>Auto cast</source>
        <translation>Automatisch zaubern</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells on the nearest enemy</source>
        <translation>Drücken Sie die Steuertaste und lassen Sie sie los, um Zauber auf den nächsten Gegner zu wirken</translation>
    </message>
    <message>
        <source>Manual cast</source>
        <translation>Manuell zaubern</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells, then left-click of the mouse to cast spells</source>
        <translation>Drücken Sie die Steuertaste und lassen Sie sie los, dann wirken Sie den Zauber mit einem Linksklick</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>Stop movement</source>
        <translation>Bewegung stoppen</translation>
    </message>
    <message>
        <source>If checked, the hero will stop moving as soon as the spell is cast.</source>
        <translation>Wenn aktiviert, bleibt der Held stehen, sobald der Zauber gewirkt ist.</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>Trigger action on</source>
        <translation>Aktion auslösen bei</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Tippen</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Lange drücken</translation>
    </message>
    <message>
        <source>The schemes could not be exported: the file cannot be written there.</source>
        <translation>Die Schemata konnten nicht exportiert werden: Die Datei kann dort nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the folder cannot be written.</source>
        <translation>Ihre Änderungen konnten nicht gespeichert werden: In den Ordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the disk is full.</source>
        <translation>Ihre Änderungen konnten nicht gespeichert werden: Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the game controls would be too large to load.</source>
        <translation>Ihre Änderungen konnten nicht gespeichert werden: Die Spielsteuerung wäre zu groß zum Laden.</translation>
    </message>
    <message>
        <source>Importing schemes...</source>
        <translation>Schemata werden importiert...</translation>
    </message>
    <message>
        <source>Saving game controls...</source>
        <translation>Spielsteuerung wird gespeichert...</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved.</source>
        <translation>Die Spielsteuerung wurde geändert, während Sie sie bearbeitet haben. Ihre Änderungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Your choice was not saved: the game controls changed meanwhile.</source>
        <translation>Ihre Auswahl wurde nicht gespeichert: Die Spielsteuerung wurde inzwischen geändert.</translation>
    </message>
    <message>
        <source>Cannot import this file</source>
        <translation>Diese Datei kann nicht importiert werden</translation>
    </message>
    <message>
        <source>Your changes could not be saved: there would be %1 control schemes, and at most %2 can be loaded.</source>
        <translation>Ihre Änderungen konnten nicht gespeichert werden: Es wären %1 Steuerungsschemata, und höchstens %2 können geladen werden.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the scheme &quot;%1&quot; would hold %2 controls, and at most %3 can be loaded.</source>
        <translation>Ihre Änderungen konnten nicht gespeichert werden: Das Schema „%1“ hätte %2 Steuerelemente, und höchstens %3 können geladen werden.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: control %1 of the scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>Ihre Änderungen konnten nicht gespeichert werden: Steuerelement %1 des Schemas „%2“ kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it is %1 MB, and at most %2 MB can be loaded.</source>
        <translation>Diese Datei kann nicht importiert werden: Sie ist %1 MB groß, und höchstens %2 MB können geladen werden.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds %1 control schemes, and at most %2 can be loaded.</source>
        <translation>Diese Datei kann nicht importiert werden: Sie enthält %1 Steuerungsschemata, und höchstens %2 können geladen werden.</translation>
    </message>
    <message>
        <source>This file cannot be imported: its scheme &quot;%1&quot; holds %2 controls, and at most %3 can be loaded.</source>
        <translation>Diese Datei kann nicht importiert werden: Ihr Schema „%1“ enthält %2 Steuerelemente, und höchstens %3 können geladen werden.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds more than the game controls can load.</source>
        <translation>Diese Datei kann nicht importiert werden: Sie enthält mehr, als die Spielsteuerung laden kann.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds no game controls.</source>
        <translation>Diese Datei kann nicht importiert werden: Sie enthält keine Spielsteuerung.</translation>
    </message>
    <message>
        <source>A scheme can hold at most %1 controls. Delete one before you add another.</source>
        <translation>Ein Schema kann höchstens %1 Steuerelemente enthalten. Löschen Sie eines, bevor Sie ein weiteres hinzufügen.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes. Delete one before you add another.</source>
        <translation>Die Spielsteuerung einer App kann höchstens %1 Steuerungsschemata enthalten. Löschen Sie eines, bevor Sie ein weiteres hinzufügen.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes: importing these would make %2. Tick fewer, or delete schemes first.</source>
        <translation>Die Spielsteuerung einer App kann höchstens %1 Steuerungsschemata enthalten: Mit diesem Import wären es %2. Wählen Sie weniger aus oder löschen Sie zuerst Schemata.</translation>
    </message>
    <message>
        <source>This file cannot be imported: control %1 of its scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>Diese Datei kann nicht importiert werden: Steuerelement %1 ihres Schemas „%2“ kann nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>KmmGameControlsPopup</name>
    <message>
        <source>Game controls</source>
        <translation>Spielsteuerung</translation>
    </message>
    <message>
        <source>On-screen controls</source>
        <translation>Steuerung auf dem Bildschirm</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Controls for</source>
        <translation>Steuerung für</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>Tastatur und Maus</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Mouse sensitivity</source>
        <translation>Mausempfindlichkeit</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Open advanced editor</source>
        <translation>Erweiterten Editor öffnen</translation>
    </message>
</context>
<context>
    <name>KmmOverlay</name>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>X-Taste 1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>X-Taste 2</translation>
    </message>
    <message>
        <source>MouseWheelUp</source>
        <translation>Mausrad hoch</translation>
    </message>
    <message>
        <source>MouseWheelDown</source>
        <translation>Mausrad runter</translation>
    </message>
</context>
<context>
    <name>MnsShortcut</name>
    <message>
        <source>Cannot run multiple macros</source>
        <translation>Mehrere Makros können nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>Only a single macro can be played at a time</source>
        <translation>Es kann jeweils nur ein Makro abgespielt werden</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Okay</translation>
    </message>
</context>
<context>
    <name>MnsSyncOperationWindow</name>
    <message>
        <source>Sync operations</source>
        <translation>Synchronisierte Aktionen</translation>
    </message>
    <message>
        <source>No syncable instance.</source>
        <translation>Keine synchronisierbare Instanz.</translation>
    </message>
    <message>
        <source>Launch more instances to start syncing.</source>
        <translation>Starten Sie weitere Instanzen, um mit der Synchronisierung zu beginnen.</translation>
    </message>
    <message>
        <source>Open Instance Manager.</source>
        <translation>Instanz-Manager öffnen.</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Start sync</source>
        <translation>Synchronisierung starten</translation>
    </message>
    <message>
        <source>Stop syncing</source>
        <translation>Synchronisierung beenden</translation>
    </message>
    <message>
        <source>Pause syncing</source>
        <translation>Synchronisierung anhalten</translation>
    </message>
    <message>
        <source>Resume syncing</source>
        <translation>Synchronisierung fortsetzen</translation>
    </message>
</context>
<context>
    <name>PlrAboutSetting</name>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Wird geprüft</translation>
    </message>
    <message>
        <source>available</source>
        <translation>verfügbar</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Weitere Infos</translation>
    </message>
    <message>
        <source>You are on the latest version</source>
        <translation>Sie verwenden die neueste Version</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Update herunterladen</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Support site</source>
        <translation>Support-Website</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Rechtliches</translation>
    </message>
    <message>
        <source>Use of Tallowmers is subject to its %1.</source>
        <translation>Die Nutzung von Tallowmers unterliegt den %1.</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
</context>
<context>
    <name>PlrAdvancedSetting</name>
    <message>
        <source>Connect to Android at 127.0.0.1:%1</source>
        <translation>Mit Android unter 127.0.0.1:%1 verbinden</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Änderungen gespeichert</translation>
    </message>
    <message>
        <source>Failed to switch abi</source>
        <translation>ABI konnte nicht gewechselt werden</translation>
    </message>
    <message>
        <source>Application binary interface (ABI)</source>
        <translation>Binärschnittstelle für Anwendungen (ABI)</translation>
    </message>
    <message>
        <source>Android debug bridge</source>
        <translation>Android Debug Bridge</translation>
    </message>
    <message>
        <source>Only enable ADB when you need it: any program on this computer can then control Android.</source>
        <translation>Aktivieren Sie ADB nur bei Bedarf: Dann kann jedes Programm auf diesem Computer Android steuern.</translation>
    </message>
    <message>
        <source>Input debugging</source>
        <translation>Eingabe-Debugging</translation>
    </message>
    <message>
        <source>Show visual feedback for taps</source>
        <translation>Visuelles Feedback für Tippen anzeigen</translation>
    </message>
    <message>
        <source>Show pointer location for current touch data</source>
        <translation>Zeigerposition für aktuelle Touch-Daten anzeigen</translation>
    </message>
</context>
<context>
    <name>PlrAudioSetting</name>
    <message>
        <source>Speakers</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
</context>
<context>
    <name>PlrBackendFiles</name>
    <message>
        <source>Open media folder</source>
        <translation>Medienordner öffnen</translation>
    </message>
    <message>
        <source>This desktop could not open the media folder. Your media is saved in:
%1</source>
        <translation>Der Desktop konnte den Medienordner nicht öffnen. Ihre Medien werden gespeichert in:
%1</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The media folder could not be created:
%1</source>
        <translation>Der Medienordner konnte nicht erstellt werden:
%1</translation>
    </message>
</context>
<context>
    <name>PlrBootProgressBar</name>
    <message>
        <source>Action will resume after boot up</source>
        <translation>Die Aktion wird nach dem Start fortgesetzt</translation>
    </message>
    <message>
        <source>Tip: Press the keyboard shortcut shown on a button&apos;s tooltip to use it without the mouse.</source>
        <translation>Tipp: Drücken Sie das Tastenkürzel aus dem Tooltip einer Schaltfläche, um sie ohne Maus zu verwenden.</translation>
    </message>
    <message>
        <source>Tip: Use game controls to play with your keyboard and mouse.</source>
        <translation>Tipp: Mit der Spielsteuerung spielen Sie mit Tastatur und Maus.</translation>
    </message>
    <message>
        <source>Tip: Eco mode lowers the frame rate to save power while you play.</source>
        <translation>Tipp: Der Eco-Modus senkt die Bildrate und spart beim Spielen Energie.</translation>
    </message>
    <message>
        <source>Tip: Drag an APK file onto the window to install it.</source>
        <translation>Tipp: Ziehen Sie eine APK-Datei auf das Fenster, um sie zu installieren.</translation>
    </message>
    <message>
        <source>Tip: Drop photos and videos onto the window to share them with Android.</source>
        <translation>Tipp: Legen Sie Fotos und Videos im Fenster ab, um sie mit Android zu teilen.</translation>
    </message>
    <message>
        <source>Tip: Run several instances side by side with the Multi-instance Manager.</source>
        <translation>Tipp: Mit dem Multi-Instanz-Manager führen Sie mehrere Instanzen nebeneinander aus.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Starting Tallowmers, please wait.</source>
        <translation>Tallowmers wird gestartet, bitte warten.</translation>
    </message>
</context>
<context>
    <name>PlrCoreSvc</name>
    <message>
        <source>Tallowmers is making some changes</source>
        <translation>Tallowmers nimmt Änderungen vor</translation>
    </message>
    <message>
        <source>Changes required to launch</source>
        <translation>Änderungen für den Start erforderlich</translation>
    </message>
    <message>
        <source>Tallowmers needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
        <translation>Tallowmers muss vor dem Start einige Änderungen vornehmen, weil kürzlich einige Ihrer Windows-Dateien aktualisiert wurden. Das kann einige Minuten dauern.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Know More</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>Cannot start Tallowmers. Please send a problem report.</source>
        <translation>Tallowmers kann nicht gestartet werden. Bitte senden Sie einen Problembericht.</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed to launch</source>
        <translation>Start fehlgeschlagen</translation>
    </message>
    <message>
        <source>To use Tallowmers 5, please disable Hyper-V first.</source>
        <translation>Um Tallowmers 5 zu verwenden, deaktivieren Sie bitte zuerst Hyper-V.</translation>
    </message>
    <message>
        <source>Check FAQ</source>
        <translation>FAQ prüfen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cannot start Tallowmers</source>
        <translation>Tallowmers kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>Tallowmers cannot start as hardware-assisted virtualization is disabled on your PC. This can be enabled from your BIOS.</source>
        <translation>Tallowmers kann nicht starten, weil die hardwaregestützte Virtualisierung auf Ihrem PC deaktiviert ist. Sie lässt sich im BIOS aktivieren.</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>Lösung anzeigen</translation>
    </message>
    <message>
        <source>Hyper-V inaccessible</source>
        <translation>Hyper-V nicht zugänglich</translation>
    </message>
    <message>
        <source>Would you like to grant permission to the current user to use Hyper-V? A restart will be required.</source>
        <translation>Möchten Sie dem aktuellen Benutzer die Nutzung von Hyper-V erlauben? Ein Neustart ist erforderlich.</translation>
    </message>
    <message>
        <source>Grant And Restart</source>
        <translation>Erlauben und neu starten</translation>
    </message>
    <message>
        <source>Incompatible Windows settings</source>
        <translation>Inkompatible Windows-Einstellungen</translation>
    </message>
    <message>
        <source>To launch Tallowmers, you may either change your Windows settings or install a new version of Tallowmers 5. We have an FAQ that explains your options in detail.</source>
        <translation>Um Tallowmers zu starten, können Sie Ihre Windows-Einstellungen ändern oder eine neue Version von Tallowmers 5 installieren. In unseren FAQ werden Ihre Möglichkeiten ausführlich erklärt.</translation>
    </message>
    <message>
        <source>Review the FAQ</source>
        <translation>FAQ ansehen</translation>
    </message>
    <message>
        <source>Unexpected shutdown. Please send a problem report.</source>
        <translation>Unerwartet beendet. Bitte senden Sie einen Problembericht.</translation>
    </message>
    <message>
        <source>Report problem</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>The folder cannot be written:
%1</source>
        <translation>In den Ordner kann nicht geschrieben werden:
%1</translation>
    </message>
</context>
<context>
    <name>PlrDeviceSetting</name>
    <message>
        <source>Device profile changes saved</source>
        <translation>Änderungen am Geräteprofil gespeichert</translation>
    </message>
    <message>
        <source>Failed to switch device profile</source>
        <translation>Geräteprofil konnte nicht gewechselt werden</translation>
    </message>
    <message>
        <source>Root access changes saved</source>
        <translation>Änderungen am Root-Zugriff gespeichert</translation>
    </message>
    <message>
        <source>Failed to enable root access</source>
        <translation>Root-Zugriff konnte nicht aktiviert werden</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Änderungen gespeichert</translation>
    </message>
    <message>
        <source>Device profile</source>
        <translation>Geräteprofil</translation>
    </message>
    <message>
        <source>Changing this will delete Android framework data</source>
        <translation>Eine Änderung löscht die Daten des Android-Frameworks</translation>
    </message>
    <message>
        <source>There was an error fetching the profiles. Please make sure your internet connection is working.</source>
        <translation>Beim Abrufen der Profile ist ein Fehler aufgetreten. Bitte prüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Network provider</source>
        <translation>Netzanbieter</translation>
    </message>
    <message>
        <source>Root Access</source>
        <translation>Root-Zugriff</translation>
    </message>
    <message>
        <source>Enable root access</source>
        <translation>Root-Zugriff aktivieren</translation>
    </message>
    <message>
        <source>Root access lets apps change the system. Only enable it if you trust the apps you install.</source>
        <translation>Mit Root-Zugriff können Apps das System ändern. Aktivieren Sie ihn nur, wenn Sie Ihren Apps vertrauen.</translation>
    </message>
</context>
<context>
    <name>PlrFiles</name>
    <message>
        <source>Choose File(s)</source>
        <translation>Datei(en) auswählen</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>PlrGamepadSetting</name>
    <message>
        <source>Gamepad detection</source>
        <translation>Gamepad-Erkennung</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with your gamepad</source>
        <translation>Tallowmers die Verbindung mit Ihrem Gamepad erlauben</translation>
    </message>
    <message>
        <source>Allow games direct access to your gamepad</source>
        <translation>Spielen direkten Zugriff auf Ihr Gamepad erlauben</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>PlrLaunchQyvWindow</name>
    <message>
        <source>Play Android games instantly</source>
        <translation>Android-Spiele sofort spielen</translation>
    </message>
    <message>
        <source>powered by Cloud</source>
        <translation>powered by Cloud</translation>
    </message>
    <message>
        <source>No download required</source>
        <translation>Kein Download erforderlich</translation>
    </message>
    <message>
        <source>No device limitations</source>
        <translation>Keine Geräteeinschränkungen</translation>
    </message>
    <message>
        <source>New games every week</source>
        <translation>Jede Woche neue Spiele</translation>
    </message>
    <message>
        <source>Try Tallowmers X</source>
        <translation>Tallowmers X ausprobieren</translation>
    </message>
</context>
<context>
    <name>PlrMediaFolderDialog</name>
    <message>
        <source>Your media will be automatically saved in the Android Gallery and in the folder below. You may choose a custom folder.</source>
        <translation>Ihre Medien werden automatisch in der Android-Galerie und im unten angegebenen Ordner gespeichert. Sie können einen eigenen Ordner auswählen.</translation>
    </message>
    <message>
        <source>Choose custom</source>
        <translation>Eigenen Ordner wählen</translation>
    </message>
    <message>
        <source>Use current</source>
        <translation>Aktuellen verwenden</translation>
    </message>
</context>
<context>
    <name>PlrPopups</name>
    <message>
        <source>Do not show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>PlrPreferencesSetting</name>
    <message>
        <source>Changes saved</source>
        <translation>Änderungen gespeichert</translation>
    </message>
    <message>
        <source>Failed to change language</source>
        <translation>Sprache konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>Tallowmers does not have the required permissions to store in the folder you have selected</source>
        <translation>Tallowmers hat nicht die nötigen Rechte, um im gewählten Ordner zu speichern</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with Discord</source>
        <translation>Tallowmers die Verbindung mit Discord erlauben</translation>
    </message>
    <message>
        <source>Create desktop shortcuts for apps after install</source>
        <translation>Nach der Installation Desktop-Verknüpfungen für Apps erstellen</translation>
    </message>
    <message>
        <source>ESC key behavior</source>
        <translation>Verhalten der ESC-Taste</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>Unlock mouse cursor</source>
        <translation>Mauszeiger entsperren</translation>
    </message>
    <message>
        <source>Media folder</source>
        <translation>Medienordner</translation>
    </message>
    <message>
        <source>Change path</source>
        <translation>Pfad ändern</translation>
    </message>
    <message>
        <source>Enable Tallowmers to access Windows Pictures and Documents folders</source>
        <translation>Tallowmers Zugriff auf die Windows-Ordner Bilder und Dokumente geben</translation>
    </message>
</context>
<context>
    <name>PlrScreenTranslateWindow</name>
    <message>
        <source>Translated image</source>
        <translation>Übersetztes Bild</translation>
    </message>
    <message>
        <source>Translation error</source>
        <translation>Übersetzungsfehler</translation>
    </message>
    <message>
        <source>An unexpected error has occured. Please check your internet connection and try again.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Bitte überprüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>PlrScreenshotSavedPopup</name>
    <message>
        <source>Screenshot saved</source>
        <translation>Screenshot gespeichert</translation>
    </message>
    <message>
        <source>View in Windows folder</source>
        <translation>Im Windows-Ordner anzeigen</translation>
    </message>
    <message>
        <source>View in Gallery</source>
        <translation>In der Galerie anzeigen</translation>
    </message>
</context>
<context>
    <name>PlrSettingsPage</name>
    <message>
        <source>Changes saved</source>
        <translation>Änderungen gespeichert</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Changes could not be saved: the disk is full. Free some space and try again.</source>
        <translation>Änderungen konnten nicht gespeichert werden: Der Datenträger ist voll. Geben Sie Speicherplatz frei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the settings folder cannot be written to.</source>
        <translation>Änderungen konnten nicht gespeichert werden: In den Einstellungsordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Changes could not be saved. Please try again.</source>
        <translation>Änderungen konnten nicht gespeichert werden. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>PlrSettingsSection</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>PlrShortcuts</name>
    <message>
        <source>Cannot use windows shortcuts</source>
        <translation>Windows-Tastenkürzel können nicht verwendet werden</translation>
    </message>
</context>
<context>
    <name>PlrShortcutsSetting</name>
    <message>
        <source>Window actions</source>
        <translation>Fensteraktionen</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Vollbild umschalten</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>System actions</source>
        <translation>Systemaktionen</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Stumm/Ton an</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Screenshot aufnehmen</translation>
    </message>
    <message>
        <source>Android actions</source>
        <translation>Android-Aktionen</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startbildschirm</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>Schütteln</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Recent apps</source>
        <translation>Zuletzt verwendete Apps</translation>
    </message>
    <message>
        <source>Game controls</source>
        <translation>Spielsteuerung</translation>
    </message>
    <message>
        <source>Toggle game controls</source>
        <translation>Spielsteuerung umschalten</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>Steuerungseditor</translation>
    </message>
    <message>
        <source>Eco mode</source>
        <translation>Eco-Modus</translation>
    </message>
    <message>
        <source>Show/Hide on-screen controls</source>
        <translation>Bildschirmsteuerung ein-/ausblenden</translation>
    </message>
    <message>
        <source>Lock/unlock mouse cursor</source>
        <translation>Mauszeiger sperren/entsperren</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Open media folder</source>
        <translation>Medienordner öffnen</translation>
    </message>
    <message>
        <source>Open macro manager</source>
        <translation>Makro-Manager öffnen</translation>
    </message>
    <message>
        <source>Multi-instance manager</source>
        <translation>Multi-Instanz-Manager</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>Aktionen synchronisieren</translation>
    </message>
    <message>
        <source>Install APK</source>
        <translation>APK installieren</translation>
    </message>
    <message>
        <source>Play/pause sync operations</source>
        <translation>Synchronisierung fortsetzen/anhalten</translation>
    </message>
    <message>
        <source>Trim memory</source>
        <translation>Speicher freigeben</translation>
    </message>
    <message>
        <source>Set location</source>
        <translation>Standort festlegen</translation>
    </message>
    <message>
        <source>Screen translation</source>
        <translation>Bildschirmübersetzung</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Änderungen gespeichert</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkombinationen</translation>
    </message>
    <message>
        <source>Type a sequence of keys to assign it as a shortcut for the relevant action</source>
        <translation>Geben Sie eine Tastenfolge ein, um sie der Aktion als Tastenkombination zuzuweisen</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another action</source>
        <translation>Diese Tastenkombination wird bereits für eine andere Aktion verwendet</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standards wiederherstellen</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the shortcuts to their default keys?</source>
        <translation>Möchten Sie die Tastenkombinationen wirklich auf die Standardtasten zurücksetzen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>PlrSidebar</name>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Vollbild umschalten</translation>
    </message>
    <message>
        <source>Lock mouse cursor</source>
        <translation>Mauszeiger sperren</translation>
    </message>
    <message>
        <source>Game controls</source>
        <translation>Spielsteuerung</translation>
    </message>
    <message>
        <source>Open macro manager</source>
        <translation>Makro-Manager öffnen</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>Synchronisierte Aktionen</translation>
    </message>
    <message>
        <source>Trim memory</source>
        <translation>Speicher freigeben</translation>
    </message>
    <message>
        <source>Install apk</source>
        <translation>APK installieren</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Bildschirmfoto aufnehmen</translation>
    </message>
    <message>
        <source>Open media folder</source>
        <translation>Medienordner öffnen</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>Schütteln</translation>
    </message>
    <message>
        <source>Set location</source>
        <translation>Standort festlegen</translation>
    </message>
    <message>
        <source>Multi-instance Manager</source>
        <translation>Multi-Instanz-Manager</translation>
    </message>
    <message>
        <source>Eco mode</source>
        <translation>Eco-Modus</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startbildschirm</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>Seitenleiste einklappen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Stumm/Ton an</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Eco FPS(1-30)</source>
        <translation>Eco-FPS (1-30)</translation>
    </message>
</context>
<context>
    <name>PlrTopbar</name>
    <message>
        <source>Enjoyed playing %1 on %2?</source>
        <translation>Hat Ihnen %1 auf %2 gefallen?</translation>
    </message>
    <message>
        <source>Enjoyed playing on %1?</source>
        <translation>Hat Ihnen das Spielen auf %1 gefallen?</translation>
    </message>
    <message>
        <source>Tell us about your experience. We&apos;re listening!</source>
        <translation>Erzählen Sie uns von Ihren Erfahrungen. Wir hören zu!</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>%1 schließen</translation>
    </message>
    <message>
        <source>Would you like to exit %1 ?</source>
        <translation>Möchten Sie %1 beenden?</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startbildschirm</translation>
    </message>
    <message>
        <source>Recent apps</source>
        <translation>Letzte Apps</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>Synchronisierte Aktionen</translation>
    </message>
    <message>
        <source>Critical performance warning</source>
        <translation>Kritische Leistungswarnung</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Hilfe und Support</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>Seitenleiste ausklappen</translation>
    </message>
    <message>
        <source>Support FAQs</source>
        <translation>Häufige Fragen</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Pin to top</source>
        <translation>Im Vordergrund halten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Share feedback</source>
        <translation>Feedback geben</translation>
    </message>
    <message>
        <source>This question will be asked again: the settings file cannot be written.</source>
        <translation>Diese Frage wird erneut gestellt: Die Einstellungsdatei kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Makro exportieren</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Zielordner auswählen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import Macro</source>
        <translation>Makro importieren</translation>
    </message>
    <message>
        <source>Macro with the same name exists.</source>
        <translation>Ein Makro mit demselben Namen existiert bereits.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Incompatible macros</source>
        <translation>Inkompatible Makros</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Edit merged macro</source>
        <translation>Zusammengeführtes Makro bearbeiten</translation>
    </message>
    <message>
        <source>Merge macros</source>
        <translation>Makros zusammenführen</translation>
    </message>
    <message>
        <source>Enter a valid integer</source>
        <translation>Geben Sie eine gültige ganze Zahl ein</translation>
    </message>
    <message>
        <source>Existing macros</source>
        <translation>Vorhandene Makros</translation>
    </message>
    <message>
        <source>How to merge macros?</source>
        <translation>Wie führt man Makros zusammen?</translation>
    </message>
    <message>
        <source>Click + to add macros from the list on the left.</source>
        <translation>Klicken Sie auf +, um Makros aus der Liste links hinzuzufügen.</translation>
    </message>
    <message>
        <source>Reorder macros by dragging them in the desired order.</source>
        <translation>Ordnen Sie die Makros per Ziehen in die gewünschte Reihenfolge.</translation>
    </message>
    <message>
        <source>Give the merged macro a name and click merge.</source>
        <translation>Geben Sie dem zusammengeführten Makro einen Namen und klicken Sie auf Zusammenführen.</translation>
    </message>
    <message>
        <source>Macros to merge</source>
        <translation>Zusammenzuführende Makros</translation>
    </message>
    <message>
        <source>Name of merged macro</source>
        <translation>Name des zusammengeführten Makros</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Unify</source>
        <translation>Vereinen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Drag to sort</source>
        <translation>Zum Sortieren ziehen</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Enter a valid integer greater than 0</source>
        <translation>Geben Sie eine gültige ganze Zahl größer als 0 ein</translation>
    </message>
    <message>
        <source>Interval(sec)</source>
        <translation>Intervall (Sek.)</translation>
    </message>
    <message>
        <source>Execution Speed</source>
        <translation>Ausführungsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Delay next script by(sec)</source>
        <translation>Nächstes Skript verzögern um (Sek.)</translation>
    </message>
    <message>
        <source>Unify %1</source>
        <translation>%1 vereinen</translation>
    </message>
    <message>
        <source>You will not be able to configure settings for a unified macro</source>
        <translation>Für ein vereintes Makro können Sie keine Einstellungen mehr vornehmen</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>Der Name darf nicht leer sein</translation>
    </message>
    <message>
        <source>A macro with same name already exists</source>
        <translation>Ein Makro mit demselben Namen existiert bereits</translation>
    </message>
    <message>
        <source>This is a reserved file name</source>
        <translation>Dies ist ein reservierter Dateiname</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>Makroname</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>%1 macro manager</source>
        <translation>%1-Makro-Manager</translation>
    </message>
    <message>
        <source>The macro loop must be run atleast once</source>
        <translation>Die Makroschleife muss mindestens einmal ausgeführt werden</translation>
    </message>
    <message>
        <source>No timer set to run macro</source>
        <translation>Kein Timer zum Ausführen des Makros festgelegt</translation>
    </message>
    <message>
        <source>Please provide a name for the macro. Changes were not saved.</source>
        <translation>Bitte geben Sie einen Namen für das Makro ein. Die Änderungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Macro name cannot contain following characters</source>
        <translation>Der Makroname darf folgende Zeichen nicht enthalten</translation>
    </message>
    <message>
        <source>No operation was performed</source>
        <translation>Es wurde keine Aktion ausgeführt</translation>
    </message>
    <message>
        <source>Please stop the currently running macro to launch another one</source>
        <translation>Bitte beenden Sie das laufende Makro, um ein anderes zu starten</translation>
    </message>
    <message>
        <source>%1 macros imported successfully.</source>
        <translation>%1 Makros erfolgreich importiert.</translation>
    </message>
    <message>
        <source>Macros exported successfully.</source>
        <translation>Makros erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>Cannot import macro file</source>
        <translation>Makrodatei kann nicht importiert werden</translation>
    </message>
    <message>
        <source>%1 macro imported successfully.</source>
        <translation>%1 Makro erfolgreich importiert.</translation>
    </message>
    <message>
        <source>Macro unified successfully</source>
        <translation>Makro erfolgreich vereinheitlicht</translation>
    </message>
    <message>
        <source>Processing macros</source>
        <translation>Makros werden verarbeitet</translation>
    </message>
    <message>
        <source>Delete a dependent macro?</source>
        <translation>Ein abhängiges Makro löschen?</translation>
    </message>
    <message>
        <source>Delete anyway</source>
        <translation>Trotzdem löschen</translation>
    </message>
    <message>
        <source>Don’t delete</source>
        <translation>Nicht löschen</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>Makro löschen</translation>
    </message>
    <message>
        <source>Would you like to delete selected macro ?</source>
        <translation>Möchten Sie das ausgewählte Makro löschen?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Record new macro</source>
        <translation>Neues Makro aufnehmen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>No macros</source>
        <translation>Keine Makros</translation>
    </message>
    <message>
        <source>Record or import macros to automate boring tasks in-game. You can also import macros from Tallowmers 4</source>
        <translation>Nehmen Sie Makros auf oder importieren Sie sie, um langweilige Aufgaben im Spiel zu automatisieren. Sie können auch Makros aus Tallowmers 4 importieren</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Execute macro when player starts</source>
        <translation>Makro beim Start des Players ausführen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Merge settings</source>
        <translation>Zusammenführungseinstellungen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Tallowmers macro recorder</source>
        <translation>Tallowmers-Makrorekorder</translation>
    </message>
    <message>
        <source>Discard changes and close this window?</source>
        <translation>Änderungen verwerfen und dieses Fenster schließen?</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Repeat execution</source>
        <translation>Ausführung wiederholen</translation>
    </message>
    <message>
        <source>Repeat action</source>
        <translation>Aktion wiederholen</translation>
    </message>
    <message>
        <source>time(s)</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>For a duration of</source>
        <translation>Für eine Dauer von</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>HH</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>SS</translation>
    </message>
    <message>
        <source>Infinitely until stopped</source>
        <translation>Endlos bis zum Stoppen</translation>
    </message>
    <message>
        <source>Interval between executions</source>
        <translation>Intervall zwischen Ausführungen</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nach</translation>
    </message>
    <message>
        <source>minutes, restart Tallowmers</source>
        <translation>Minuten Tallowmers neu starten</translation>
    </message>
    <message>
        <source>Don’t show macro window when execution finishes</source>
        <translation>Makrofenster nach Ende der Ausführung nicht anzeigen</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another macro</source>
        <translation>Dieses Tastenkürzel wird bereits für ein anderes Makro verwendet</translation>
    </message>
    <message>
        <source>Please stop the recording first</source>
        <translation>Bitte beenden Sie zuerst die Aufnahme</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Linker Stick</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Rechter Stick</translation>
    </message>
    <message>
        <source>RS Up</source>
        <translation>RS hoch</translation>
    </message>
    <message>
        <source>RS Down</source>
        <translation>RS runter</translation>
    </message>
    <message>
        <source>RS Left</source>
        <translation>RS links</translation>
    </message>
    <message>
        <source>RS Right</source>
        <translation>RS rechts</translation>
    </message>
    <message>
        <source>LS Up</source>
        <translation>LS hoch</translation>
    </message>
    <message>
        <source>LS Down</source>
        <translation>LS runter</translation>
    </message>
    <message>
        <source>LS Left</source>
        <translation>LS links</translation>
    </message>
    <message>
        <source>LS Right</source>
        <translation>LS rechts</translation>
    </message>
    <message>
        <source>Windows default</source>
        <translation>Windows-Standard</translation>
    </message>
    <message>
        <source>Restart your computer</source>
        <translation>Computer neu starten</translation>
    </message>
    <message>
        <source>Your computer needs to restart for the changes to take effect.</source>
        <translation>Der Computer muss neu gestartet werden, damit die Änderungen wirksam werden.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>CapsLock</source>
        <translation>Feststelltaste</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>PgDn</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Mul</source>
        <translation>Num *</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Num +</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Num -</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Num ,</translation>
    </message>
    <message>
        <source>Macros could not be exported. Check that the folder can be written and has room.</source>
        <translation>Makros konnten nicht exportiert werden. Prüfen Sie, ob der Ordner beschreibbar ist und genug Platz hat.</translation>
    </message>
    <message>
        <source>%1 macro could not be imported.</source>
        <translation>%1 Makro konnte nicht importiert werden.</translation>
    </message>
    <message>
        <source>%1 macros could not be imported.</source>
        <translation>%1 Makros konnten nicht importiert werden.</translation>
    </message>
    <message>
        <source>The recording was stopped: it reached the largest size a macro can have.</source>
        <translation>Die Aufnahme wurde beendet: Sie hat die größte Größe erreicht, die ein Makro haben kann.</translation>
    </message>
    <message>
        <source>The macro could not be unified: it would be larger than a macro can be.</source>
        <translation>Das Makro konnte nicht vereinheitlicht werden: Es wäre größer, als ein Makro sein kann.</translation>
    </message>
    <message>
        <source>The recording could not be saved.</source>
        <translation>Die Aufnahme konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The macro was not deleted: the merged macro &quot;%1&quot; runs it and cannot become a plain macro.</source>
        <translation>Das Makro wurde nicht gelöscht: Das zusammengeführte Makro „%1“ führt es aus und kann nicht zu einem einfachen Makro werden.</translation>
    </message>
    <message>
        <source>Your choice could not be saved: the settings file cannot be written.</source>
        <translation>Ihre Auswahl konnte nicht gespeichert werden: Die Einstellungsdatei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the macro folder cannot be written to.</source>
        <translation>Änderungen konnten nicht gespeichert werden: In den Makroordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Changes were not saved: the macros were changed in another instance.</source>
        <translation>Änderungen wurden nicht gespeichert: Die Makros wurden in einer anderen Instanz geändert.</translation>
    </message>
    <message>
        <source>Shortcut already used by another macro, so imported without it: %1</source>
        <translation>Das Tastenkürzel wird bereits für ein anderes Makro verwendet, daher ohne Tastenkürzel importiert: %1</translation>
    </message>
    <message>
        <source>Changes were not saved: the macro &quot;%1&quot; was changed or deleted in another instance.</source>
        <translation>Änderungen wurden nicht gespeichert: Das Makro „%1“ wurde in einer anderen Instanz geändert oder gelöscht.</translation>
    </message>
</context>
<context>
    <name>UiDisplaySetting</name>
    <message>
        <source>Changes will apply on next launch</source>
        <translation>Änderungen werden beim nächsten Start übernommen</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Ultrawide</source>
        <translation>Ultrabreit</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Supported resolution range for Width is : %1</source>
        <translation>Unterstützter Bereich für die Breite: %1</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Supported resolution range for Height is : %1</source>
        <translation>Unterstützter Bereich für die Höhe: %1</translation>
    </message>
    <message>
        <source>Recommended resolution</source>
        <translation>Empfohlene Auflösung</translation>
    </message>
    <message>
        <source>NOTE: Keyboard controls at these resolutions are supported only for Wild Rift. Controls may not work as expected for other games.</source>
        <translation>HINWEIS: Tastatursteuerung wird bei diesen Auflösungen nur für Wild Rift unterstützt. In anderen Spielen funktioniert sie eventuell nicht wie erwartet.</translation>
    </message>
    <message>
        <source>Pixel density</source>
        <translation>Pixeldichte</translation>
    </message>
    <message>
        <source> DPI (</source>
        <translation> DPI (</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Supported range for DPI is: 10-999</source>
        <translation>Unterstützter DPI-Bereich: 10-999</translation>
    </message>
    <message>
        <source>NOTE: Changing the DPI may affect your overall gameplay experience.</source>
        <translation>HINWEIS: Eine Änderung der DPI kann Ihr Spielerlebnis beeinflussen.</translation>
    </message>
    <message>
        <source>Mouse cursor style</source>
        <translation>Mauszeigerstil</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
</context>
<context>
    <name>UiGraphicsSetting</name>
    <message>
        <source>Changes will apply on next launch</source>
        <translation>Änderungen werden beim nächsten Start übernommen</translation>
    </message>
    <message>
        <source>Graphics engine mode</source>
        <translation>Modus der Grafik-Engine</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Kompatibilität</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Erweiterter Modus</translation>
    </message>
    <message>
        <source>Legacy mode</source>
        <translation>Legacy-Modus</translation>
    </message>
    <message>
        <source>Graphics renderer</source>
        <translation>Grafik-Renderer</translation>
    </message>
    <message>
        <source>Interface renderer</source>
        <translation>Oberflächen-Renderer</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>ASTC Textures (Beta)</source>
        <translation>ASTC-Texturen (Beta)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Software Decoding</source>
        <translation>Software-Dekodierung</translation>
    </message>
    <message>
        <source>Hardware Decoding</source>
        <translation>Hardware-Dekodierung</translation>
    </message>
    <message>
        <source>Hardware decoding is not available, instead Software decoding will be used</source>
        <translation>Hardware-Dekodierung ist nicht verfügbar, stattdessen wird Software-Dekodierung verwendet</translation>
    </message>
    <message>
        <source>GPU settings</source>
        <translation>GPU-Einstellungen</translation>
    </message>
    <message>
        <source>GPU in use</source>
        <translation>Verwendete GPU</translation>
    </message>
    <message>
        <source>Prefer dedicated GPU(for NVIDIA GPU&apos;s)</source>
        <translation>Dedizierte GPU bevorzugen (für NVIDIA-GPUs)</translation>
    </message>
</context>
<context>
    <name>UiLoadingPopup</name>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>UiLoadingScreen</name>
    <message>
        <source>Restarting</source>
        <translation>Wird neu gestartet</translation>
    </message>
</context>
<context>
    <name>UiPerformanceSetting</name>
    <message>
        <source>Some changes will apply on next launch</source>
        <translation>Einige Änderungen werden beim nächsten Start übernommen</translation>
    </message>
    <message>
        <source>For the changes to reflect in other running instances, please manually restart them.</source>
        <translation>Damit die Änderungen in anderen laufenden Instanzen wirksam werden, starten Sie diese bitte manuell neu.</translation>
    </message>
    <message>
        <source>CPU allocation</source>
        <translation>CPU-Zuweisung</translation>
    </message>
    <message>
        <source>High (%1 Cores)</source>
        <translation>Hoch (%1 Kerne)</translation>
    </message>
    <message>
        <source>Medium (%1 Cores)</source>
        <translation>Mittel (%1 Kerne)</translation>
    </message>
    <message>
        <source>Low (1 Core)</source>
        <translation>Niedrig (1 Kern)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Tallowmers is currently limited to using 1 CPU core. To utilize more CPU cores, please enable hardware-assisted virtualization.</source>
        <translation>Tallowmers kann derzeit nur 1 CPU-Kern nutzen. Aktivieren Sie die hardwaregestützte Virtualisierung, um mehr Kerne zu nutzen.</translation>
    </message>
    <message>
        <source>Assigning all CPU cores to Tallowmers will cause overall system to lag/slowdown</source>
        <translation>Wenn Tallowmers alle CPU-Kerne erhält, wird das gesamte System langsamer</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>Lösung anzeigen</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>Speicherzuweisung</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Supported RAM range is : %1</source>
        <translation>Unterstützter RAM-Bereich: %1</translation>
    </message>
    <message>
        <source>Performance mode</source>
        <translation>Leistungsmodus</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>Hohe Leistung</translation>
    </message>
    <message>
        <source>Low Memory</source>
        <translation>Wenig Speicher</translation>
    </message>
    <message>
        <source>This setting is applied to all instances</source>
        <translation>Diese Einstellung gilt für alle Instanzen</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Enable high frame rate</source>
        <translation>Hohe Bildrate aktivieren</translation>
    </message>
    <message>
        <source>Enable VSync (To prevent screen tearing)</source>
        <translation>VSync aktivieren (gegen Bildrisse)</translation>
    </message>
    <message>
        <source>Display FPS during gameplay</source>
        <translation>FPS beim Spielen anzeigen</translation>
    </message>
</context>
<context>
    <name>UiSettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Are you sure you want to discard changes and leave this tab?</source>
        <translation>Möchten Sie die Änderungen wirklich verwerfen und diesen Tab verlassen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Restart Tallowmers</source>
        <translation>Tallowmers neu starten</translation>
    </message>
    <message>
        <source>Some of the changes need Tallowmers to restart. Do you want to restart now?</source>
        <translation>Einige Änderungen erfordern einen Neustart von Tallowmers. Möchten Sie jetzt neu starten?</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Your changes on this tab could not be saved. Discard them and leave this tab?</source>
        <translation>Ihre Änderungen auf dieser Registerkarte konnten nicht gespeichert werden. Verwerfen und die Registerkarte verlassen?</translation>
    </message>
    <message>
        <source>Some of your changes could not be saved. Discard them and close the settings?</source>
        <translation>Einige Ihrer Änderungen konnten nicht gespeichert werden. Verwerfen und die Einstellungen schließen?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard your changes and close the settings?</source>
        <translation>Möchten Sie Ihre Änderungen wirklich verwerfen und die Einstellungen schließen?</translation>
    </message>
</context>
<context>
    <name>UiTextImageField</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Cannot start Tallowmers</source>
        <translation>Tallowmers kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>An unexpected error has occurred (Error code: %1).</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten (Fehlercode: %1).</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unable to initialize graphics.</source>
        <translation>Die Grafik kann nicht initialisiert werden.</translation>
    </message>
</context>
<context>
    <name>plr</name>
    <message>
        <source>Please choose a file</source>
        <translation>Bitte wählen Sie eine Datei</translation>
    </message>
    <message>
        <source>Press {%1} to exit fullscreen</source>
        <translation>Drücken Sie {%1}, um den Vollbildmodus zu beenden</translation>
    </message>
    <message>
        <source>Press {%1} to use mouse for look around.</source>
        <translation>Drücken Sie {%1}, um sich mit der Maus umzusehen.</translation>
    </message>
    <message>
        <source>Press {%1} to unlock mouse cursor</source>
        <translation>Drücken Sie {%1}, um den Mauszeiger freizugeben</translation>
    </message>
    <message>
        <source>Installing App</source>
        <translation>App wird installiert</translation>
    </message>
    <message>
        <source>Installation error</source>
        <translation>Installationsfehler</translation>
    </message>
    <message>
        <source>Unfortunately, this app could not be installed. Please verify the installation file before trying again.</source>
        <translation>Diese App konnte leider nicht installiert werden. Bitte prüfen Sie die Installationsdatei, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File(s) imported to Media Manager</source>
        <translation>Datei(en) in den Medienmanager importiert</translation>
    </message>
    <message>
        <source>Error importing some files. Check Media Manager to review</source>
        <translation>Einige Dateien konnten nicht importiert werden. Prüfen Sie den Medienmanager</translation>
    </message>
    <message>
        <source>Error importing files to Media Manager</source>
        <translation>Fehler beim Importieren der Dateien in den Medienmanager</translation>
    </message>
    <message>
        <source>Error: Importing a folder is not supported</source>
        <translation>Fehler: Ordner können nicht importiert werden</translation>
    </message>
    <message>
        <source>%1 MB memory freed up</source>
        <translation>%1 MB Speicher freigegeben</translation>
    </message>
    <message>
        <source>Gamepad connected</source>
        <translation>Gamepad verbunden</translation>
    </message>
    <message>
        <source>%1 time</source>
        <translation>%1-mal</translation>
    </message>
    <message>
        <source>Gamepad detected</source>
        <translation>Gamepad erkannt</translation>
    </message>
    <message>
        <source>You can play your favorite games using gamepad on Tallowmers.</source>
        <translation>Sie können Ihre Lieblingsspiele in Tallowmers mit dem Gamepad spielen.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Critical performance warning</source>
        <translation>Kritische Leistungswarnung</translation>
    </message>
    <message>
        <source>Tallowmers is currently limited to using 1 CPU core since hardware-assisted virtualization is disabled.</source>
        <translation>Tallowmers kann derzeit nur 1 CPU-Kern nutzen, da die hardwaregestützte Virtualisierung deaktiviert ist.</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>Lösung anzeigen</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Präferenzen</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>The screenshot could not be saved: no media folder is set</source>
        <translation>Der Screenshot konnte nicht gespeichert werden: Es ist kein Medienordner festgelegt</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1</source>
        <translation>Der Screenshot konnte nicht in %1 gespeichert werden</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be read, so it did not play.</source>
        <translation>Das Makro „%1“ konnte nicht gelesen werden und wurde daher nicht abgespielt.</translation>
    </message>
</context>
</TS>
