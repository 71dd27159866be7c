<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>KmmEditor</name>
    <message>
        <source>Gamepad stick</source>
        <translation>Gałka pada</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>Klawiatura i mysz</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Key Bindings</source>
        <translation>Przypisanie klawiszy</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Show keys on-screen</source>
        <translation>Pokaż klawisze na ekranie</translation>
    </message>
    <message>
        <source>Changes will be saved automatically</source>
        <translation>Zmiany zostaną zapisane automatycznie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Prawda</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Fałsz</translation>
    </message>
    <message>
        <source>Dpad settings</source>
        <translation>Ustawienia D-pada</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Promień</translation>
    </message>
    <message>
        <source>Radius 1</source>
        <translation>Promień 1</translation>
    </message>
    <message>
        <source>Radius 2</source>
        <translation>Promień 2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Activation time</source>
        <translation>Czas aktywacji</translation>
    </message>
    <message>
        <source>Activation speed</source>
        <translation>Szybkość aktywacji</translation>
    </message>
    <message>
        <source>Dead zone radius</source>
        <translation>Promień martwej strefy</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawo</translation>
    </message>
    <message>
        <source>Speed Modifier 1</source>
        <translation>Modyfikator szybkości 1</translation>
    </message>
    <message>
        <source>Speed Modifier 2</source>
        <translation>Modyfikator szybkości 2</translation>
    </message>
    <message>
        <source>Edge scroll settings</source>
        <translation>Ustawienia przewijania krawędzią</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>Prędkość X</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>Prędkość Y</translation>
    </message>
    <message>
        <source>X active margin</source>
        <translation>Aktywny margines X</translation>
    </message>
    <message>
        <source>Y active margin</source>
        <translation>Aktywny margines Y</translation>
    </message>
    <message>
        <source>Speed up factor</source>
        <translation>Współczynnik przyspieszenia</translation>
    </message>
    <message>
        <source>Reset delay</source>
        <translation>Opóźnienie resetu</translation>
    </message>
    <message>
        <source>Speed up wait time</source>
        <translation>Czas do przyspieszenia</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Edge Scroll</source>
        <translation>Przewijanie krawędzią</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Freelook settings</source>
        <translation>Ustawienia swobodnego widoku</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klawisz</translation>
    </message>
    <message>
        <source>Key up</source>
        <translation>Klawisz w górę</translation>
    </message>
    <message>
        <source>Key down</source>
        <translation>Klawisz w dół</translation>
    </message>
    <message>
        <source>Key left</source>
        <translation>Klawisz w lewo</translation>
    </message>
    <message>
        <source>Key right</source>
        <translation>Klawisz w prawo</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Typ urządzenia</translation>
    </message>
    <message>
        <source>Swipe speed</source>
        <translation>Szybkość przesunięcia</translation>
    </message>
    <message>
        <source>Edge reset delay</source>
        <translation>Opóźnienie resetu przy krawędzi</translation>
    </message>
    <message>
        <source>Free look</source>
        <translation>Swobodny widok</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>MOBA Dpad settings</source>
        <translation>Ustawienia D-pada MOBA</translation>
    </message>
    <message>
        <source>Hero dummy</source>
        <translation>Atrapa bohatera</translation>
    </message>
    <message>
        <source>Place the hero dummy to the center of the screen for calibration</source>
        <translation>Umieść atrapę bohatera na środku ekranu, aby skalibrować</translation>
    </message>
    <message>
        <source>Cancel movement</source>
        <translation>Anuluj ruch</translation>
    </message>
    <message>
        <source>Place the point on the cancel key</source>
        <translation>Umieść punkt na klawiszu anulowania</translation>
    </message>
    <message>
        <source>Cancel skill enabled</source>
        <translation>Anulowanie umiejętności włączone</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Ruch</translation>
    </message>
    <message>
        <source>Dummy position X</source>
        <translation>Pozycja atrapy X</translation>
    </message>
    <message>
        <source>Dummy position Y</source>
        <translation>Pozycja atrapy Y</translation>
    </message>
    <message>
        <source>Hero speed</source>
        <translation>Szybkość bohatera</translation>
    </message>
    <message>
        <source>MOBA D-Pad</source>
        <translation>D-pad MOBA</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>Bohater</translation>
    </message>
    <message>
        <source>MOBASkill settings</source>
        <translation>Ustawienia umiejętności MOBA</translation>
    </message>
    <message>
        <source>Cancel skill</source>
        <translation>Anuluj umiejętność</translation>
    </message>
    <message>
        <source>Stop MOBA Dpad</source>
        <translation>Zatrzymaj D-pad MOBA</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktywuj</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot settings</source>
        <translation>Ustawienia celowania, obracania i strzelania</translation>
    </message>
    <message>
        <source>Look around mode</source>
        <translation>Tryb rozglądania się</translation>
    </message>
    <message>
        <source>Place the eye icon on the look around control if available</source>
        <translation>Umieść ikonę oka na przycisku rozglądania się, jeśli jest dostępny</translation>
    </message>
    <message>
        <source>Free look enabled</source>
        <translation>Swobodny widok włączony</translation>
    </message>
    <message>
        <source>Fire with left click</source>
        <translation>Strzelaj lewym przyciskiem</translation>
    </message>
    <message>
        <source>Place the fire icon in the fire weapon control on the screen</source>
        <translation>Umieść ikonę strzału na przycisku strzelania na ekranie</translation>
    </message>
    <message>
        <source>Shoot on click enabled</source>
        <translation>Strzał kliknięciem włączony</translation>
    </message>
    <message>
        <source>Mouse sensitivity X</source>
        <translation>Czułość myszy X</translation>
    </message>
    <message>
        <source>Mouse sensitivity Y</source>
        <translation>Czułość myszy Y</translation>
    </message>
    <message>
        <source>Tweaks</source>
        <translation>Poprawki</translation>
    </message>
    <message>
        <source>Mouse acceleration</source>
        <translation>Akceleracja myszy</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Start/Stop</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Free look position X</source>
        <translation>Pozycja swobodnego widoku X</translation>
    </message>
    <message>
        <source>Free look position Y</source>
        <translation>Pozycja swobodnego widoku Y</translation>
    </message>
    <message>
        <source>Action position X</source>
        <translation>Pozycja akcji X</translation>
    </message>
    <message>
        <source>Action position Y</source>
        <translation>Pozycja akcji Y</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>Rotate settings</source>
        <translation>Ustawienia obrotu</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Zgodnie z ruchem wskazówek</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Przeciwnie do ruchu wskazówek</translation>
    </message>
    <message>
        <source>Origin X</source>
        <translation>Początek X</translation>
    </message>
    <message>
        <source>Origin Y</source>
        <translation>Początek Y</translation>
    </message>
    <message>
        <source>XRadius</source>
        <translation>Promień X</translation>
    </message>
    <message>
        <source>Starting angle</source>
        <translation>Kąt początkowy</translation>
    </message>
    <message>
        <source>Rotation tweaks</source>
        <translation>Poprawki obrotu</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Create new profile</source>
        <translation>Utwórz nowy profil</translation>
    </message>
    <message>
        <source>Script settings</source>
        <translation>Ustawienia skryptu</translation>
    </message>
    <message>
        <source>Script key</source>
        <translation>Klawisz skryptu</translation>
    </message>
    <message>
        <source>Script X</source>
        <translation>Skrypt X</translation>
    </message>
    <message>
        <source>Script Y</source>
        <translation>Skrypt Y</translation>
    </message>
    <message>
        <source>Scroll settings</source>
        <translation>Ustawienia przewijania</translation>
    </message>
    <message>
        <source>Scroll X</source>
        <translation>Przewijanie X</translation>
    </message>
    <message>
        <source>Scroll Y</source>
        <translation>Przewijanie Y</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplituda</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Przewijanie</translation>
    </message>
    <message>
        <source>Swipe settings</source>
        <translation>Ustawienia przesunięcia</translation>
    </message>
    <message>
        <source>Swipe up</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Swipe down</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>Swipe left</source>
        <translation>Przesuń w lewo</translation>
    </message>
    <message>
        <source>Swipe right</source>
        <translation>Przesuń w prawo</translation>
    </message>
    <message>
        <source>Swipe &amp; hold</source>
        <translation>Przesuń i przytrzymaj</translation>
    </message>
    <message>
        <source>Tap settings</source>
        <translation>Ustawienia dotknięcia</translation>
    </message>
    <message>
        <source>Tap key</source>
        <translation>Klawisz dotknięcia</translation>
    </message>
    <message>
        <source>Repeated Tap settings</source>
        <translation>Ustawienia powtarzanego dotknięcia</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Repeat until key up</source>
        <translation>Powtarzaj do zwolnienia klawisza</translation>
    </message>
    <message>
        <source>Tilt settings</source>
        <translation>Ustawienia przechylenia</translation>
    </message>
    <message>
        <source>Tilt X</source>
        <translation>Przechylenie X</translation>
    </message>
    <message>
        <source>Tilt Y</source>
        <translation>Przechylenie Y</translation>
    </message>
    <message>
        <source>Tilt radius</source>
        <translation>Promień przechylenia</translation>
    </message>
    <message>
        <source>Max tilt angle</source>
        <translation>Maksymalny kąt przechylenia</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>Automatyczny reset</translation>
    </message>
    <message>
        <source>Error: Invalid scheme name</source>
        <translation>Błąd: nieprawidłowa nazwa schematu</translation>
    </message>
    <message>
        <source>Error: Scheme name cannot contain</source>
        <translation>Błąd: nazwa schematu nie może zawierać</translation>
    </message>
    <message>
        <source>Delete scheme</source>
        <translation>Usuń schemat</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this control scheme?</source>
        <translation>Czy na pewno usunąć ten schemat sterowania?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>Tallowmers game controls</source>
        <translation>Sterowanie gry Tallowmers</translation>
    </message>
    <message>
        <source>Would you like to save changes to the game controls and close?</source>
        <translation>Czy zapisać zmiany sterowania gry i zamknąć?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Zapisz zmiany</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Zmiany zapisane</translation>
    </message>
    <message>
        <source>Create or edit your gamepad controls here.</source>
        <translation>Tutaj utworzysz lub zmienisz sterowanie padem.</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>Edytor sterowania</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Control scheme</source>
        <translation>Schemat sterowania</translation>
    </message>
    <message>
        <source>Update controls</source>
        <translation>Aktualizuj sterowanie</translation>
    </message>
    <message>
        <source>Update control schemes</source>
        <translation>Aktualizuj schematy sterowania</translation>
    </message>
    <message>
        <source>All control schemes provided by Tallowmers will be updated. Any edits made previously will be removed.</source>
        <translation>Wszystkie schematy sterowania od Tallowmers zostaną zaktualizowane. Wcześniejsze zmiany zostaną usunięte.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Add controls</source>
        <translation>Dodaj sterowanie</translation>
    </message>
    <message>
        <source>Drag the actions on the screen to bind keys. Right click to fine-tune settings.</source>
        <translation>Przeciągnij akcje na ekran, aby przypisać klawisze. Prawy przycisk: dokładne ustawienia.</translation>
    </message>
    <message>
        <source>Tap spot</source>
        <translation>Punkt dotknięcia</translation>
    </message>
    <message>
        <source>Repeated Tap</source>
        <translation>Powtarzane dotknięcie</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>D-pad</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot</source>
        <translation>Celuj, obracaj i strzelaj</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skrypt</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Przechylenie</translation>
    </message>
    <message>
        <source>MOBA Skill pad</source>
        <translation>Pad umiejętności MOBA</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Current configuration actions</source>
        <translation>Działania na bieżącej konfiguracji</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>The selected scheme will reset to the default scheme provided by Tallowmers, all your changes will be lost.</source>
        <translation>Wybrany schemat zostanie przywrócony do domyślnego schematu Tallowmers; wszystkie zmiany zostaną utracone.</translation>
    </message>
    <message>
        <source>Incompatible control scheme</source>
        <translation>Niezgodny schemat sterowania</translation>
    </message>
    <message>
        <source>You can only import and use Control Schemes exported from Tallowmers version 4.180 and above.</source>
        <translation>Można importować tylko schematy sterowania wyeksportowane z Tallowmers 4.180 lub nowszego.</translation>
    </message>
    <message>
        <source>Learn why</source>
        <translation>Dowiedz się dlaczego</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zoom settings</source>
        <translation>Ustawienia powiększenia</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Modifier key</source>
        <translation>Klawisz modyfikujący</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Przyspieszenie</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Export schemes</source>
        <translation>Eksportuj schematy</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Schemes Import Window</source>
        <translation>Okno importu schematów</translation>
    </message>
    <message>
        <source>Import Schemes</source>
        <translation>Importuj schematy</translation>
    </message>
    <message>
        <source>Scheme will be imported as</source>
        <translation>Schemat zostanie zaimportowany jako</translation>
    </message>
    <message>
        <source>Scheme exists, enter a new name</source>
        <translation>Schemat istnieje, wpisz nową nazwę</translation>
    </message>
    <message>
        <source>Invalid list of Script commands.</source>
        <translation>Nieprawidłowa lista poleceń skryptu.</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Edytor skryptów</translation>
    </message>
    <message>
        <source>Create your customized script that performs a set of actions at the click of a button</source>
        <translation>Utwórz własny skrypt, który wykona serię akcji jednym przyciskiem</translation>
    </message>
    <message>
        <source>Script guide</source>
        <translation>Przewodnik po skryptach</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Ctrl + X</source>
        <translation>Ctrl + X</translation>
    </message>
    <message>
        <source>Ctrl + C</source>
        <translation>Ctrl + C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Ctrl + V</source>
        <translation>Ctrl + V</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Prawy przycisk</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Lewy przycisk</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Środkowy przycisk</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>Przycisk X1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>Przycisk X2</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved: close the editor and open it again.</source>
        <translation>Sterowanie gry zmieniło się podczas edycji. Zmiany nie zostały zapisane: zamknij edytor i otwórz go ponownie.</translation>
    </message>
    <message>
        <source>Your changes could not be saved.</source>
        <translation>Nie można zapisać zmian.</translation>
    </message>
    <message>
        <source>Schemes exported successfully</source>
        <translation>Schematy wyeksportowano pomyślnie</translation>
    </message>
    <message>
        <source>Schemes imported successfully</source>
        <translation>Schematy zaimportowano pomyślnie</translation>
    </message>
    <message>
        <source>An unexpected error has occurred while updating controls.</source>
        <translation>Podczas aktualizacji sterowania wystąpił nieoczekiwany błąd.</translation>
    </message>
    <message>
        <source>There are currently no control schemes available for this app.</source>
        <translation>Obecnie brak schematów sterowania dla tej aplikacji.</translation>
    </message>
    <message>
        <source>CFG has been updated</source>
        <translation>CFG został zaktualizowany</translation>
    </message>
    <message>
        <source>The game controls of this app are in a form the editor cannot read. They keep working, but changes made here cannot be saved.</source>
        <translation>Sterowanie gry tej aplikacji ma postać, której edytor nie potrafi odczytać. Nadal działa, ale zmian wprowadzonych tutaj nie można zapisać.</translation>
    </message>
    <message>
        <source>Control using</source>
        <translation>Steruj za pomocą</translation>
    </message>
    <message>
        <source>D-PAD</source>
        <translation>KRZYŻAK</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Lewa gałka</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Prawa gałka</translation>
    </message>
    <message>
        <source>Free look control</source>
        <translation>Sterowanie swobodnym widokiem</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Skill settings</source>
        <translation>Ustawienia umiejętności</translation>
    </message>
    <message>
        <source>Quick cast</source>
        <translation>Szybkie rzucanie</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells</source>
        <translation>Naciśnij i zwolnij klawisz sterowania, aby rzucić czar</translation>
    </message>
    <message>
        <source>Auto cast</source>
        <translation>Automatyczne rzucanie</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells on the nearest enemy</source>
        <translation>Naciśnij i zwolnij klawisz sterowania, aby rzucić czar na najbliższego wroga</translation>
    </message>
    <message>
        <source>Manual cast</source>
        <translation>Ręczne rzucanie</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells, then left-click of the mouse to cast spells</source>
        <translation>Naciśnij i zwolnij klawisz sterowania, a następnie kliknij lewym przyciskiem, aby rzucić czar</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Inne ustawienia</translation>
    </message>
    <message>
        <source>Stop movement</source>
        <translation>Zatrzymaj ruch</translation>
    </message>
    <message>
        <source>If checked, the hero will stop moving as soon as the spell is cast.</source>
        <translation>Po zaznaczeniu bohater przestanie się poruszać zaraz po rzuceniu czaru.</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Dowiedz się więcej</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>Więcej ustawień</translation>
    </message>
    <message>
        <source>Trigger action on</source>
        <translation>Wyzwalaj akcję przez</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Dotknięcie</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Długie naciśnięcie</translation>
    </message>
    <message>
        <source>The schemes could not be exported: the file cannot be written there.</source>
        <translation>Nie można wyeksportować schematów: nie można zapisać pliku w tym miejscu.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the folder cannot be written.</source>
        <translation>Nie można zapisać zmian: nie można zapisywać w folderze.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the disk is full.</source>
        <translation>Nie można zapisać zmian: dysk jest pełny.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the game controls would be too large to load.</source>
        <translation>Nie można zapisać zmian: sterowanie gry byłoby zbyt duże, aby je wczytać.</translation>
    </message>
    <message>
        <source>Importing schemes...</source>
        <translation>Importowanie schematów...</translation>
    </message>
    <message>
        <source>Saving game controls...</source>
        <translation>Zapisywanie sterowania gry...</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved.</source>
        <translation>Sterowanie gry zmieniło się podczas edycji. Zmiany nie zostały zapisane.</translation>
    </message>
    <message>
        <source>Your choice was not saved: the game controls changed meanwhile.</source>
        <translation>Twój wybór nie został zapisany: sterowanie gry w międzyczasie się zmieniło.</translation>
    </message>
    <message>
        <source>Cannot import this file</source>
        <translation>Nie można zaimportować tego pliku</translation>
    </message>
    <message>
        <source>Your changes could not be saved: there would be %1 control schemes, and at most %2 can be loaded.</source>
        <translation>Nie można zapisać zmian: byłoby %1 schematów sterowania, a wczytać można najwyżej %2.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the scheme &quot;%1&quot; would hold %2 controls, and at most %3 can be loaded.</source>
        <translation>Nie można zapisać zmian: schemat „%1” miałby %2 elementów sterowania, a wczytać można najwyżej %3.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: control %1 of the scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>Nie można zapisać zmian: nie można wczytać elementu sterowania %1 schematu „%2”.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it is %1 MB, and at most %2 MB can be loaded.</source>
        <translation>Nie można zaimportować tego pliku: ma %1 MB, a wczytać można najwyżej %2 MB.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds %1 control schemes, and at most %2 can be loaded.</source>
        <translation>Nie można zaimportować tego pliku: zawiera %1 schematów sterowania, a wczytać można najwyżej %2.</translation>
    </message>
    <message>
        <source>This file cannot be imported: its scheme &quot;%1&quot; holds %2 controls, and at most %3 can be loaded.</source>
        <translation>Nie można zaimportować tego pliku: jego schemat „%1” zawiera %2 elementów sterowania, a wczytać można najwyżej %3.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds more than the game controls can load.</source>
        <translation>Nie można zaimportować tego pliku: zawiera więcej, niż sterowanie gry może wczytać.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds no game controls.</source>
        <translation>Nie można zaimportować tego pliku: nie zawiera sterowania gry.</translation>
    </message>
    <message>
        <source>A scheme can hold at most %1 controls. Delete one before you add another.</source>
        <translation>Schemat może zawierać najwyżej %1 elementów sterowania. Usuń jeden, zanim dodasz kolejny.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes. Delete one before you add another.</source>
        <translation>Sterowanie gry aplikacji może zawierać najwyżej %1 schematów sterowania. Usuń jeden, zanim dodasz kolejny.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes: importing these would make %2. Tick fewer, or delete schemes first.</source>
        <translation>Sterowanie gry aplikacji może zawierać najwyżej %1 schematów sterowania: ten import dałby %2. Zaznacz mniej lub najpierw usuń schematy.</translation>
    </message>
    <message>
        <source>This file cannot be imported: control %1 of its scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>Nie można zaimportować tego pliku: nie można wczytać elementu sterowania %1 jego schematu „%2”.</translation>
    </message>
</context>
<context>
    <name>KmmGameControlsPopup</name>
    <message>
        <source>Game controls</source>
        <translation>Sterowanie w grze</translation>
    </message>
    <message>
        <source>On-screen controls</source>
        <translation>Sterowanie na ekranie</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Nieprzezroczystość</translation>
    </message>
    <message>
        <source>Controls for</source>
        <translation>Sterowanie dla</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>Klawiatura i mysz</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Schemat</translation>
    </message>
    <message>
        <source>Mouse sensitivity</source>
        <translation>Czułość myszy</translation>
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
        <translation>Otwórz edytor zaawansowany</translation>
    </message>
</context>
<context>
    <name>KmmOverlay</name>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>Przycisk X1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>Przycisk X2</translation>
    </message>
    <message>
        <source>MouseWheelUp</source>
        <translation>Kółko w górę</translation>
    </message>
    <message>
        <source>MouseWheelDown</source>
        <translation>Kółko w dół</translation>
    </message>
</context>
<context>
    <name>MnsShortcut</name>
    <message>
        <source>Cannot run multiple macros</source>
        <translation>Nie można uruchomić wielu makr</translation>
    </message>
    <message>
        <source>Only a single macro can be played at a time</source>
        <translation>Jednocześnie można odtwarzać tylko jedno makro</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MnsSyncOperationWindow</name>
    <message>
        <source>Sync operations</source>
        <translation>Operacje synchroniczne</translation>
    </message>
    <message>
        <source>No syncable instance.</source>
        <translation>Brak instancji do synchronizacji.</translation>
    </message>
    <message>
        <source>Launch more instances to start syncing.</source>
        <translation>Uruchom więcej instancji, aby rozpocząć synchronizację.</translation>
    </message>
    <message>
        <source>Open Instance Manager.</source>
        <translation>Otwórz menedżera instancji.</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Start sync</source>
        <translation>Rozpocznij synchronizację</translation>
    </message>
    <message>
        <source>Stop syncing</source>
        <translation>Zatrzymaj synchronizację</translation>
    </message>
    <message>
        <source>Pause syncing</source>
        <translation>Wstrzymaj synchronizację</translation>
    </message>
    <message>
        <source>Resume syncing</source>
        <translation>Wznów synchronizację</translation>
    </message>
</context>
<context>
    <name>PlrAboutSetting</name>
    <message>
        <source>Updates</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Sprawdzanie</translation>
    </message>
    <message>
        <source>available</source>
        <translation>dostępna</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Więcej informacji</translation>
    </message>
    <message>
        <source>You are on the latest version</source>
        <translation>Masz najnowszą wersję</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Pobierz aktualizację</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Pomoc techniczna</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Support site</source>
        <translation>Strona pomocy</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Strona internetowa</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Informacje prawne</translation>
    </message>
    <message>
        <source>Use of Tallowmers is subject to its %1.</source>
        <translation>Korzystanie z Tallowmers podlega jego %1.</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Warunki użytkowania</translation>
    </message>
</context>
<context>
    <name>PlrAdvancedSetting</name>
    <message>
        <source>Connect to Android at 127.0.0.1:%1</source>
        <translation>Połącz z Androidem pod adresem 127.0.0.1:%1</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Zmiany zapisane</translation>
    </message>
    <message>
        <source>Failed to switch abi</source>
        <translation>Nie udało się przełączyć ABI</translation>
    </message>
    <message>
        <source>Application binary interface (ABI)</source>
        <translation>Interfejs binarny aplikacji (ABI)</translation>
    </message>
    <message>
        <source>Android debug bridge</source>
        <translation>Android Debug Bridge</translation>
    </message>
    <message>
        <source>Only enable ADB when you need it: any program on this computer can then control Android.</source>
        <translation>Włączaj ADB tylko w razie potrzeby: każdy program na tym komputerze może wtedy sterować Androidem.</translation>
    </message>
    <message>
        <source>Input debugging</source>
        <translation>Debugowanie wejścia</translation>
    </message>
    <message>
        <source>Show visual feedback for taps</source>
        <translation>Pokazuj wizualne potwierdzenie dotknięć</translation>
    </message>
    <message>
        <source>Show pointer location for current touch data</source>
        <translation>Pokazuj położenie wskaźnika dla bieżących danych dotyku</translation>
    </message>
</context>
<context>
    <name>PlrAudioSetting</name>
    <message>
        <source>Speakers</source>
        <translation>Głośniki</translation>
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
        <translation>Otwórz folder multimediów</translation>
    </message>
    <message>
        <source>This desktop could not open the media folder. Your media is saved in:
%1</source>
        <translation>Środowisko pulpitu nie mogło otworzyć folderu multimediów. Multimedia są zapisywane w:
%1</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The media folder could not be created:
%1</source>
        <translation>Nie można utworzyć folderu multimediów:
%1</translation>
    </message>
</context>
<context>
    <name>PlrBootProgressBar</name>
    <message>
        <source>Action will resume after boot up</source>
        <translation>Akcja zostanie wznowiona po uruchomieniu</translation>
    </message>
    <message>
        <source>Tip: Press the keyboard shortcut shown on a button&apos;s tooltip to use it without the mouse.</source>
        <translation>Wskazówka: naciśnij skrót klawiszowy z podpowiedzi przycisku, aby użyć go bez myszy.</translation>
    </message>
    <message>
        <source>Tip: Use game controls to play with your keyboard and mouse.</source>
        <translation>Wskazówka: używaj sterowania w grach, aby grać klawiaturą i myszą.</translation>
    </message>
    <message>
        <source>Tip: Eco mode lowers the frame rate to save power while you play.</source>
        <translation>Wskazówka: tryb Eco obniża liczbę klatek, oszczędzając energię podczas gry.</translation>
    </message>
    <message>
        <source>Tip: Drag an APK file onto the window to install it.</source>
        <translation>Wskazówka: przeciągnij plik APK na okno, aby go zainstalować.</translation>
    </message>
    <message>
        <source>Tip: Drop photos and videos onto the window to share them with Android.</source>
        <translation>Wskazówka: upuść zdjęcia i filmy na okno, aby udostępnić je w Androidzie.</translation>
    </message>
    <message>
        <source>Tip: Run several instances side by side with the Multi-instance Manager.</source>
        <translation>Wskazówka: uruchamiaj kilka instancji obok siebie za pomocą Menedżera wielu instancji.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Ładowanie...</translation>
    </message>
    <message>
        <source>Starting Tallowmers, please wait.</source>
        <translation>Uruchamianie Tallowmers, proszę czekać.</translation>
    </message>
</context>
<context>
    <name>PlrCoreSvc</name>
    <message>
        <source>Tallowmers is making some changes</source>
        <translation>Tallowmers wprowadza zmiany</translation>
    </message>
    <message>
        <source>Changes required to launch</source>
        <translation>Wymagane zmiany przed uruchomieniem</translation>
    </message>
    <message>
        <source>Tallowmers needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
        <translation>Tallowmers musi wprowadzić zmiany przed uruchomieniem, ponieważ niektóre pliki systemu Windows zostały niedawno zaktualizowane. Może to potrwać kilka minut.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Know More</source>
        <translation>Więcej informacji</translation>
    </message>
    <message>
        <source>Cannot start Tallowmers. Please send a problem report.</source>
        <translation>Nie można uruchomić Tallowmers. Wyślij zgłoszenie problemu.</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed to launch</source>
        <translation>Nie udało się uruchomić</translation>
    </message>
    <message>
        <source>To use Tallowmers 5, please disable Hyper-V first.</source>
        <translation>Aby korzystać z Tallowmers 5, najpierw wyłącz Hyper-V.</translation>
    </message>
    <message>
        <source>Check FAQ</source>
        <translation>Sprawdź FAQ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Cannot start Tallowmers</source>
        <translation>Nie można uruchomić Tallowmers</translation>
    </message>
    <message>
        <source>Tallowmers cannot start as hardware-assisted virtualization is disabled on your PC. This can be enabled from your BIOS.</source>
        <translation>Nie można uruchomić Tallowmers, ponieważ wirtualizacja sprzętowa jest wyłączona na tym komputerze. Można ją włączyć w BIOS-ie.</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>Zobacz rozwiązanie</translation>
    </message>
    <message>
        <source>Hyper-V inaccessible</source>
        <translation>Hyper-V niedostępny</translation>
    </message>
    <message>
        <source>Would you like to grant permission to the current user to use Hyper-V? A restart will be required.</source>
        <translation>Czy zezwolić bieżącemu użytkownikowi na korzystanie z Hyper-V? Wymagane będzie ponowne uruchomienie.</translation>
    </message>
    <message>
        <source>Grant And Restart</source>
        <translation>Zezwól i uruchom ponownie</translation>
    </message>
    <message>
        <source>Incompatible Windows settings</source>
        <translation>Niezgodne ustawienia systemu Windows</translation>
    </message>
    <message>
        <source>To launch Tallowmers, you may either change your Windows settings or install a new version of Tallowmers 5. We have an FAQ that explains your options in detail.</source>
        <translation>Aby uruchomić Tallowmers, zmień ustawienia systemu Windows lub zainstaluj nową wersję Tallowmers 5. Szczegóły znajdziesz w naszych często zadawanych pytaniach.</translation>
    </message>
    <message>
        <source>Review the FAQ</source>
        <translation>Zobacz często zadawane pytania</translation>
    </message>
    <message>
        <source>Unexpected shutdown. Please send a problem report.</source>
        <translation>Nieoczekiwane zamknięcie. Wyślij zgłoszenie problemu.</translation>
    </message>
    <message>
        <source>Report problem</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>The folder cannot be written:
%1</source>
        <translation>Nie można zapisywać w folderze:
%1</translation>
    </message>
</context>
<context>
    <name>PlrDeviceSetting</name>
    <message>
        <source>Device profile changes saved</source>
        <translation>Zapisano zmiany profilu urządzenia</translation>
    </message>
    <message>
        <source>Failed to switch device profile</source>
        <translation>Nie udało się przełączyć profilu urządzenia</translation>
    </message>
    <message>
        <source>Root access changes saved</source>
        <translation>Zapisano zmiany dostępu root</translation>
    </message>
    <message>
        <source>Failed to enable root access</source>
        <translation>Nie udało się włączyć dostępu root</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Zmiany zapisane</translation>
    </message>
    <message>
        <source>Device profile</source>
        <translation>Profil urządzenia</translation>
    </message>
    <message>
        <source>Changing this will delete Android framework data</source>
        <translation>Zmiana usunie dane platformy Android</translation>
    </message>
    <message>
        <source>There was an error fetching the profiles. Please make sure your internet connection is working.</source>
        <translation>Podczas pobierania profili wystąpił błąd. Sprawdź połączenie z internetem.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Network provider</source>
        <translation>Operator sieci</translation>
    </message>
    <message>
        <source>Root Access</source>
        <translation>Dostęp root</translation>
    </message>
    <message>
        <source>Enable root access</source>
        <translation>Włącz dostęp root</translation>
    </message>
    <message>
        <source>Root access lets apps change the system. Only enable it if you trust the apps you install.</source>
        <translation>Dostęp root pozwala aplikacjom zmieniać system. Włącz go tylko, jeśli ufasz instalowanym aplikacjom.</translation>
    </message>
</context>
<context>
    <name>PlrFiles</name>
    <message>
        <source>Choose File(s)</source>
        <translation>Wybierz pliki</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>Wybierz folder</translation>
    </message>
</context>
<context>
    <name>PlrGamepadSetting</name>
    <message>
        <source>Gamepad detection</source>
        <translation>Wykrywanie gamepada</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with your gamepad</source>
        <translation>Zezwól Tallowmers na łączenie z gamepadem</translation>
    </message>
    <message>
        <source>Allow games direct access to your gamepad</source>
        <translation>Zezwól grom na bezpośredni dostęp do gamepada</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
</context>
<context>
    <name>PlrLaunchQyvWindow</name>
    <message>
        <source>Play Android games instantly</source>
        <translation>Graj w gry na Androida od razu</translation>
    </message>
    <message>
        <source>powered by Cloud</source>
        <translation>w chmurze</translation>
    </message>
    <message>
        <source>No download required</source>
        <translation>Bez pobierania</translation>
    </message>
    <message>
        <source>No device limitations</source>
        <translation>Bez ograniczeń urządzenia</translation>
    </message>
    <message>
        <source>New games every week</source>
        <translation>Nowe gry co tydzień</translation>
    </message>
    <message>
        <source>Try Tallowmers X</source>
        <translation>Wypróbuj Tallowmers X</translation>
    </message>
</context>
<context>
    <name>PlrMediaFolderDialog</name>
    <message>
        <source>Your media will be automatically saved in the Android Gallery and in the folder below. You may choose a custom folder.</source>
        <translation>Multimedia będą automatycznie zapisywane w Galerii Androida i w folderze poniżej. Możesz wybrać własny folder.</translation>
    </message>
    <message>
        <source>Choose custom</source>
        <translation>Wybierz własny</translation>
    </message>
    <message>
        <source>Use current</source>
        <translation>Użyj bieżącego</translation>
    </message>
</context>
<context>
    <name>PlrPopups</name>
    <message>
        <source>Do not show again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
</context>
<context>
    <name>PlrPreferencesSetting</name>
    <message>
        <source>Changes saved</source>
        <translation>Zmiany zapisane</translation>
    </message>
    <message>
        <source>Failed to change language</source>
        <translation>Nie udało się zmienić języka</translation>
    </message>
    <message>
        <source>Tallowmers does not have the required permissions to store in the folder you have selected</source>
        <translation>Tallowmers nie ma uprawnień do zapisu w wybranym folderze</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with Discord</source>
        <translation>Zezwól Tallowmers na łączenie z Discordem</translation>
    </message>
    <message>
        <source>Create desktop shortcuts for apps after install</source>
        <translation>Twórz skróty na pulpicie po instalacji aplikacji</translation>
    </message>
    <message>
        <source>ESC key behavior</source>
        <translation>Działanie klawisza ESC</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Zamknij pełny ekran</translation>
    </message>
    <message>
        <source>Unlock mouse cursor</source>
        <translation>Odblokuj kursor myszy</translation>
    </message>
    <message>
        <source>Media folder</source>
        <translation>Folder multimediów</translation>
    </message>
    <message>
        <source>Change path</source>
        <translation>Zmień ścieżkę</translation>
    </message>
    <message>
        <source>Enable Tallowmers to access Windows Pictures and Documents folders</source>
        <translation>Zezwól Tallowmers na dostęp do folderów Obrazy i Dokumenty systemu Windows</translation>
    </message>
</context>
<context>
    <name>PlrScreenTranslateWindow</name>
    <message>
        <source>Translated image</source>
        <translation>Przetłumaczony obraz</translation>
    </message>
    <message>
        <source>Translation error</source>
        <translation>Błąd tłumaczenia</translation>
    </message>
    <message>
        <source>An unexpected error has occured. Please check your internet connection and try again.</source>
        <translation>Wystąpił nieoczekiwany błąd. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>PlrScreenshotSavedPopup</name>
    <message>
        <source>Screenshot saved</source>
        <translation>Zrzut ekranu zapisany</translation>
    </message>
    <message>
        <source>View in Windows folder</source>
        <translation>Pokaż w folderze Windows</translation>
    </message>
    <message>
        <source>View in Gallery</source>
        <translation>Pokaż w Galerii</translation>
    </message>
</context>
<context>
    <name>PlrSettingsPage</name>
    <message>
        <source>Changes saved</source>
        <translation>Zmiany zapisane</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Zapisz zmiany</translation>
    </message>
    <message>
        <source>Changes could not be saved: the disk is full. Free some space and try again.</source>
        <translation>Nie można zapisać zmian: dysk jest pełny. Zwolnij miejsce i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the settings folder cannot be written to.</source>
        <translation>Nie można zapisać zmian: nie można zapisywać w folderze ustawień.</translation>
    </message>
    <message>
        <source>Changes could not be saved. Please try again.</source>
        <translation>Nie można zapisać zmian. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>PlrSettingsSection</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>PlrShortcuts</name>
    <message>
        <source>Cannot use windows shortcuts</source>
        <translation>Nie można używać skrótów systemu Windows</translation>
    </message>
</context>
<context>
    <name>PlrShortcutsSetting</name>
    <message>
        <source>Window actions</source>
        <translation>Działania okna</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Przełącz pełny ekran</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Otwórz ustawienia</translation>
    </message>
    <message>
        <source>System actions</source>
        <translation>Działania systemowe</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Zwiększ głośność</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Zmniejsz głośność</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Wycisz/Wyłącz wyciszenie</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Zrób zrzut ekranu</translation>
    </message>
    <message>
        <source>Android actions</source>
        <translation>Działania Androida</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ekran główny</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>Potrząśnij</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Recent apps</source>
        <translation>Ostatnie aplikacje</translation>
    </message>
    <message>
        <source>Game controls</source>
        <translation>Sterowanie w grze</translation>
    </message>
    <message>
        <source>Toggle game controls</source>
        <translation>Przełącz sterowanie w grze</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>Edytor sterowania</translation>
    </message>
    <message>
        <source>Eco mode</source>
        <translation>Tryb eko</translation>
    </message>
    <message>
        <source>Show/Hide on-screen controls</source>
        <translation>Pokaż/ukryj sterowanie na ekranie</translation>
    </message>
    <message>
        <source>Lock/unlock mouse cursor</source>
        <translation>Zablokuj/odblokuj kursor myszy</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Różne</translation>
    </message>
    <message>
        <source>Open media folder</source>
        <translation>Otwórz folder multimediów</translation>
    </message>
    <message>
        <source>Open macro manager</source>
        <translation>Otwórz menedżera makr</translation>
    </message>
    <message>
        <source>Multi-instance manager</source>
        <translation>Menedżer wielu instancji</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>Synchronizuj działania</translation>
    </message>
    <message>
        <source>Install APK</source>
        <translation>Zainstaluj APK</translation>
    </message>
    <message>
        <source>Play/pause sync operations</source>
        <translation>Wznów/wstrzymaj synchronizację</translation>
    </message>
    <message>
        <source>Trim memory</source>
        <translation>Zwolnij pamięć</translation>
    </message>
    <message>
        <source>Set location</source>
        <translation>Ustaw lokalizację</translation>
    </message>
    <message>
        <source>Screen translation</source>
        <translation>Tłumaczenie ekranu</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Zmiany zapisane</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Type a sequence of keys to assign it as a shortcut for the relevant action</source>
        <translation>Wpisz sekwencję klawiszy, aby przypisać ją jako skrót do danej czynności</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another action</source>
        <translation>Ten skrót jest już używany przez inną czynność</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Przywróć domyślny</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the shortcuts to their default keys?</source>
        <translation>Czy na pewno przywrócić domyślne klawisze skrótów?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>PlrSidebar</name>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Przełącz pełny ekran</translation>
    </message>
    <message>
        <source>Lock mouse cursor</source>
        <translation>Zablokuj kursor myszy</translation>
    </message>
    <message>
        <source>Game controls</source>
        <translation>Sterowanie w grach</translation>
    </message>
    <message>
        <source>Open macro manager</source>
        <translation>Otwórz menedżer makr</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>Operacje synchroniczne</translation>
    </message>
    <message>
        <source>Trim memory</source>
        <translation>Zwolnij pamięć</translation>
    </message>
    <message>
        <source>Install apk</source>
        <translation>Zainstaluj APK</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Zrób zrzut ekranu</translation>
    </message>
    <message>
        <source>Open media folder</source>
        <translation>Otwórz folder multimediów</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>Potrząśnij</translation>
    </message>
    <message>
        <source>Set location</source>
        <translation>Ustaw lokalizację</translation>
    </message>
    <message>
        <source>Multi-instance Manager</source>
        <translation>Menedżer wielu instancji</translation>
    </message>
    <message>
        <source>Eco mode</source>
        <translation>Tryb Eco</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ekran główny</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Ostatnie</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>Zwiń pasek boczny</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Wycisz/Wyłącz wyciszenie</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Eco FPS(1-30)</source>
        <translation>FPS Eco (1-30)</translation>
    </message>
</context>
<context>
    <name>PlrTopbar</name>
    <message>
        <source>Enjoyed playing %1 on %2?</source>
        <translation>Czy gra w %1 w %2 się podobała?</translation>
    </message>
    <message>
        <source>Enjoyed playing on %1?</source>
        <translation>Czy granie w %1 się podobało?</translation>
    </message>
    <message>
        <source>Tell us about your experience. We&apos;re listening!</source>
        <translation>Opowiedz nam o swoich wrażeniach. Słuchamy!</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>Zamknij %1</translation>
    </message>
    <message>
        <source>Would you like to exit %1 ?</source>
        <translation>Czy chcesz zamknąć %1?</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ekran główny</translation>
    </message>
    <message>
        <source>Recent apps</source>
        <translation>Ostatnie aplikacje</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Odtwórz/Wstrzymaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>Operacje synchroniczne</translation>
    </message>
    <message>
        <source>Critical performance warning</source>
        <translation>Krytyczne ostrzeżenie o wydajności</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Pomoc i wsparcie</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>Rozwiń pasek boczny</translation>
    </message>
    <message>
        <source>Support FAQs</source>
        <translation>Często zadawane pytania</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Pin to top</source>
        <translation>Przypnij na wierzchu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Share feedback</source>
        <translation>Podziel się opinią</translation>
    </message>
    <message>
        <source>This question will be asked again: the settings file cannot be written.</source>
        <translation>To pytanie zostanie zadane ponownie: nie można zapisać pliku ustawień.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Eksportuj makro</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Wybierz folder docelowy</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Import Macro</source>
        <translation>Importuj makro</translation>
    </message>
    <message>
        <source>Macro with the same name exists.</source>
        <translation>Makro o tej samej nazwie już istnieje.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Incompatible macros</source>
        <translation>Niezgodne makra</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Edit merged macro</source>
        <translation>Edytuj scalone makro</translation>
    </message>
    <message>
        <source>Merge macros</source>
        <translation>Scal makra</translation>
    </message>
    <message>
        <source>Enter a valid integer</source>
        <translation>Wpisz prawidłową liczbę całkowitą</translation>
    </message>
    <message>
        <source>Existing macros</source>
        <translation>Istniejące makra</translation>
    </message>
    <message>
        <source>How to merge macros?</source>
        <translation>Jak scalić makra?</translation>
    </message>
    <message>
        <source>Click + to add macros from the list on the left.</source>
        <translation>Kliknij +, aby dodać makra z listy po lewej.</translation>
    </message>
    <message>
        <source>Reorder macros by dragging them in the desired order.</source>
        <translation>Przeciągnij makra, aby ułożyć je w wybranej kolejności.</translation>
    </message>
    <message>
        <source>Give the merged macro a name and click merge.</source>
        <translation>Nadaj scalonemu makru nazwę i kliknij Scal.</translation>
    </message>
    <message>
        <source>Macros to merge</source>
        <translation>Makra do scalenia</translation>
    </message>
    <message>
        <source>Name of merged macro</source>
        <translation>Nazwa scalonego makra</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Unify</source>
        <translation>Ujednolić</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Scal</translation>
    </message>
    <message>
        <source>Drag to sort</source>
        <translation>Przeciągnij, aby posortować</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupuj</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Rozgrupuj</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Pętla</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Enter a valid integer greater than 0</source>
        <translation>Wpisz prawidłową liczbę całkowitą większą od 0</translation>
    </message>
    <message>
        <source>Interval(sec)</source>
        <translation>Odstęp (s)</translation>
    </message>
    <message>
        <source>Execution Speed</source>
        <translation>Szybkość wykonywania</translation>
    </message>
    <message>
        <source>Delay next script by(sec)</source>
        <translation>Opóźnij następny skrypt o (s)</translation>
    </message>
    <message>
        <source>Unify %1</source>
        <translation>Ujednolić %1</translation>
    </message>
    <message>
        <source>You will not be able to configure settings for a unified macro</source>
        <translation>Nie będzie można zmieniać ustawień ujednoliconego makra</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>Nazwa nie może być pusta</translation>
    </message>
    <message>
        <source>A macro with same name already exists</source>
        <translation>Makro o tej samej nazwie już istnieje</translation>
    </message>
    <message>
        <source>This is a reserved file name</source>
        <translation>To jest zarezerwowana nazwa pliku</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Wybierz pliki</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Pliki JSON (*.json)</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>Nazwa makra</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Utworzono</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akcje</translation>
    </message>
    <message>
        <source>%1 macro manager</source>
        <translation>Menedżer makr %1</translation>
    </message>
    <message>
        <source>The macro loop must be run atleast once</source>
        <translation>Pętla makra musi zostać wykonana co najmniej raz</translation>
    </message>
    <message>
        <source>No timer set to run macro</source>
        <translation>Nie ustawiono czasu wykonywania makra</translation>
    </message>
    <message>
        <source>Please provide a name for the macro. Changes were not saved.</source>
        <translation>Podaj nazwę makra. Zmiany nie zostały zapisane.</translation>
    </message>
    <message>
        <source>Macro name cannot contain following characters</source>
        <translation>Nazwa makra nie może zawierać następujących znaków</translation>
    </message>
    <message>
        <source>No operation was performed</source>
        <translation>Nie wykonano żadnej operacji</translation>
    </message>
    <message>
        <source>Please stop the currently running macro to launch another one</source>
        <translation>Zatrzymaj uruchomione makro, aby uruchomić inne</translation>
    </message>
    <message>
        <source>%1 macros imported successfully.</source>
        <translation>Zaimportowano makra: %1.</translation>
    </message>
    <message>
        <source>Macros exported successfully.</source>
        <translation>Makra zostały wyeksportowane.</translation>
    </message>
    <message>
        <source>Cannot import macro file</source>
        <translation>Nie można zaimportować pliku makra</translation>
    </message>
    <message>
        <source>%1 macro imported successfully.</source>
        <translation>Zaimportowano makro: %1.</translation>
    </message>
    <message>
        <source>Macro unified successfully</source>
        <translation>Makro zostało ujednolicone</translation>
    </message>
    <message>
        <source>Processing macros</source>
        <translation>Przetwarzanie makr</translation>
    </message>
    <message>
        <source>Delete a dependent macro?</source>
        <translation>Usunąć makro zależne?</translation>
    </message>
    <message>
        <source>Delete anyway</source>
        <translation>Usuń mimo to</translation>
    </message>
    <message>
        <source>Don’t delete</source>
        <translation>Nie usuwaj</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>Usuń makro</translation>
    </message>
    <message>
        <source>Would you like to delete selected macro ?</source>
        <translation>Czy chcesz usunąć wybrane makro?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Record new macro</source>
        <translation>Nagraj nowe makro</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>No macros</source>
        <translation>Brak makr</translation>
    </message>
    <message>
        <source>Record or import macros to automate boring tasks in-game. You can also import macros from Tallowmers 4</source>
        <translation>Nagrywaj lub importuj makra, aby zautomatyzować nudne zadania w grze. Możesz też importować makra z Tallowmers 4</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagraj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Execute macro when player starts</source>
        <translation>Uruchom makro przy starcie odtwarzacza</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Merge settings</source>
        <translation>Ustawienia scalania</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Uruchomione</translation>
    </message>
    <message>
        <source>Tallowmers macro recorder</source>
        <translation>Rejestrator makr Tallowmers</translation>
    </message>
    <message>
        <source>Discard changes and close this window?</source>
        <translation>Odrzucić zmiany i zamknąć to okno?</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Odrzuć zmiany</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Repeat execution</source>
        <translation>Powtarzanie wykonania</translation>
    </message>
    <message>
        <source>Repeat action</source>
        <translation>Powtórz akcję</translation>
    </message>
    <message>
        <source>time(s)</source>
        <translation>raz(y)</translation>
    </message>
    <message>
        <source>For a duration of</source>
        <translation>Przez czas</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>GG</translation>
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
        <translation>Bez końca do zatrzymania</translation>
    </message>
    <message>
        <source>Interval between executions</source>
        <translation>Odstęp między wykonaniami</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minut</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekund</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Szybkość odtwarzania</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Inne ustawienia</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>minutes, restart Tallowmers</source>
        <translation>minut uruchom ponownie Tallowmers</translation>
    </message>
    <message>
        <source>Don’t show macro window when execution finishes</source>
        <translation>Nie pokazuj okna makr po zakończeniu wykonania</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another macro</source>
        <translation>Ten skrót jest już używany przez inne makro</translation>
    </message>
    <message>
        <source>Please stop the recording first</source>
        <translation>Najpierw zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Lewa gałka</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Prawa gałka</translation>
    </message>
    <message>
        <source>RS Up</source>
        <translation>RS w górę</translation>
    </message>
    <message>
        <source>RS Down</source>
        <translation>RS w dół</translation>
    </message>
    <message>
        <source>RS Left</source>
        <translation>RS w lewo</translation>
    </message>
    <message>
        <source>RS Right</source>
        <translation>RS w prawo</translation>
    </message>
    <message>
        <source>LS Up</source>
        <translation>LS w górę</translation>
    </message>
    <message>
        <source>LS Down</source>
        <translation>LS w dół</translation>
    </message>
    <message>
        <source>LS Left</source>
        <translation>LS w lewo</translation>
    </message>
    <message>
        <source>LS Right</source>
        <translation>LS w prawo</translation>
    </message>
    <message>
        <source>Windows default</source>
        <translation>Domyślne systemu Windows</translation>
    </message>
    <message>
        <source>Restart your computer</source>
        <translation>Uruchom ponownie komputer</translation>
    </message>
    <message>
        <source>Your computer needs to restart for the changes to take effect.</source>
        <translation>Aby zmiany zaczęły obowiązywać, należy ponownie uruchomić komputer.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Uruchom ponownie teraz</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>CapsLock</source>
        <translation>CapsLock</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>PgDn</source>
        <translation>PgDn</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Wykonaj</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>PrintScreen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Uśpij</translation>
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
        <translation>Separator</translation>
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
        <translation>Nie można wyeksportować makr. Sprawdź, czy folder jest zapisywalny i czy jest w nim miejsce.</translation>
    </message>
    <message>
        <source>%1 macro could not be imported.</source>
        <translation>Nie można zaimportować %1 makra.</translation>
    </message>
    <message>
        <source>%1 macros could not be imported.</source>
        <translation>Nie można zaimportować %1 makr.</translation>
    </message>
    <message>
        <source>The recording was stopped: it reached the largest size a macro can have.</source>
        <translation>Nagrywanie zostało zatrzymane: osiągnęło największy rozmiar, jaki może mieć makro.</translation>
    </message>
    <message>
        <source>The macro could not be unified: it would be larger than a macro can be.</source>
        <translation>Nie udało się ujednolicić makra: byłoby większe, niż może być makro.</translation>
    </message>
    <message>
        <source>The recording could not be saved.</source>
        <translation>Nie udało się zapisać nagrania.</translation>
    </message>
    <message>
        <source>The macro was not deleted: the merged macro &quot;%1&quot; runs it and cannot become a plain macro.</source>
        <translation>Makro nie zostało usunięte: scalone makro „%1” je uruchamia i nie może stać się zwykłym makrem.</translation>
    </message>
    <message>
        <source>Your choice could not be saved: the settings file cannot be written.</source>
        <translation>Nie można zapisać wyboru: nie można zapisać pliku ustawień.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the macro folder cannot be written to.</source>
        <translation>Nie można zapisać zmian: nie można zapisywać w folderze makr.</translation>
    </message>
    <message>
        <source>Changes were not saved: the macros were changed in another instance.</source>
        <translation>Zmiany nie zostały zapisane: makra zostały zmienione w innej instancji.</translation>
    </message>
    <message>
        <source>Shortcut already used by another macro, so imported without it: %1</source>
        <translation>Skrót jest już używany przez inne makro, więc zaimportowano bez niego: %1</translation>
    </message>
    <message>
        <source>Changes were not saved: the macro &quot;%1&quot; was changed or deleted in another instance.</source>
        <translation>Zmiany nie zostały zapisane: makro „%1” zostało zmienione lub usunięte w innej instancji.</translation>
    </message>
</context>
<context>
    <name>UiDisplaySetting</name>
    <message>
        <source>Changes will apply on next launch</source>
        <translation>Zmiany zostaną zastosowane przy następnym uruchomieniu</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>Ultrawide</source>
        <translation>Ultraszeroki</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowe</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Supported resolution range for Width is : %1</source>
        <translation>Obsługiwany zakres szerokości: %1</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Supported resolution range for Height is : %1</source>
        <translation>Obsługiwany zakres wysokości: %1</translation>
    </message>
    <message>
        <source>Recommended resolution</source>
        <translation>Zalecana rozdzielczość</translation>
    </message>
    <message>
        <source>NOTE: Keyboard controls at these resolutions are supported only for Wild Rift. Controls may not work as expected for other games.</source>
        <translation>UWAGA: sterowanie klawiaturą w tych rozdzielczościach jest obsługiwane tylko w Wild Rift. W innych grach może nie działać zgodnie z oczekiwaniami.</translation>
    </message>
    <message>
        <source>Pixel density</source>
        <translation>Gęstość pikseli</translation>
    </message>
    <message>
        <source> DPI (</source>
        <translation> DPI (</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Supported range for DPI is: 10-999</source>
        <translation>Obsługiwany zakres DPI: 10-999</translation>
    </message>
    <message>
        <source>NOTE: Changing the DPI may affect your overall gameplay experience.</source>
        <translation>UWAGA: zmiana DPI może wpłynąć na wrażenia z gry.</translation>
    </message>
    <message>
        <source>Mouse cursor style</source>
        <translation>Styl kursora myszy</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Domyślny systemowy</translation>
    </message>
</context>
<context>
    <name>UiGraphicsSetting</name>
    <message>
        <source>Changes will apply on next launch</source>
        <translation>Zmiany zostaną zastosowane przy następnym uruchomieniu</translation>
    </message>
    <message>
        <source>Graphics engine mode</source>
        <translation>Tryb silnika graficznego</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Zgodność</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Wydajność</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Tryb zaawansowany</translation>
    </message>
    <message>
        <source>Legacy mode</source>
        <translation>Tryb starszy</translation>
    </message>
    <message>
        <source>Graphics renderer</source>
        <translation>Renderer grafiki</translation>
    </message>
    <message>
        <source>Interface renderer</source>
        <translation>Renderer interfejsu</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programowy</translation>
    </message>
    <message>
        <source>ASTC Textures (Beta)</source>
        <translation>Tekstury ASTC (beta)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Software Decoding</source>
        <translation>Dekodowanie programowe</translation>
    </message>
    <message>
        <source>Hardware Decoding</source>
        <translation>Dekodowanie sprzętowe</translation>
    </message>
    <message>
        <source>Hardware decoding is not available, instead Software decoding will be used</source>
        <translation>Dekodowanie sprzętowe jest niedostępne, zostanie użyte programowe</translation>
    </message>
    <message>
        <source>GPU settings</source>
        <translation>Ustawienia GPU</translation>
    </message>
    <message>
        <source>GPU in use</source>
        <translation>Używany GPU</translation>
    </message>
    <message>
        <source>Prefer dedicated GPU(for NVIDIA GPU&apos;s)</source>
        <translation>Preferuj dedykowany GPU (dla GPU NVIDIA)</translation>
    </message>
</context>
<context>
    <name>UiLoadingPopup</name>
    <message>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
</context>
<context>
    <name>UiLoadingScreen</name>
    <message>
        <source>Restarting</source>
        <translation>Ponowne uruchamianie</translation>
    </message>
</context>
<context>
    <name>UiPerformanceSetting</name>
    <message>
        <source>Some changes will apply on next launch</source>
        <translation>Niektóre zmiany zostaną zastosowane przy następnym uruchomieniu</translation>
    </message>
    <message>
        <source>For the changes to reflect in other running instances, please manually restart them.</source>
        <translation>Aby zmiany objęły inne działające instancje, uruchom je ponownie ręcznie.</translation>
    </message>
    <message>
        <source>CPU allocation</source>
        <translation>Przydział procesora</translation>
    </message>
    <message>
        <source>High (%1 Cores)</source>
        <translation>Wysoki (rdzenie: %1)</translation>
    </message>
    <message>
        <source>Medium (%1 Cores)</source>
        <translation>Średni (rdzenie: %1)</translation>
    </message>
    <message>
        <source>Low (1 Core)</source>
        <translation>Niski (1 rdzeń)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowe</translation>
    </message>
    <message>
        <source>Tallowmers is currently limited to using 1 CPU core. To utilize more CPU cores, please enable hardware-assisted virtualization.</source>
        <translation>Tallowmers może obecnie używać tylko 1 rdzenia procesora. Aby używać więcej rdzeni, włącz wirtualizację sprzętową.</translation>
    </message>
    <message>
        <source>Assigning all CPU cores to Tallowmers will cause overall system to lag/slowdown</source>
        <translation>Przydzielenie Tallowmers wszystkich rdzeni spowolni cały system</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>Zobacz rozwiązanie</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>Przydział pamięci</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>Supported RAM range is : %1</source>
        <translation>Obsługiwany zakres RAM: %1</translation>
    </message>
    <message>
        <source>Performance mode</source>
        <translation>Tryb wydajności</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Zrównoważony</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>Wysoka wydajność</translation>
    </message>
    <message>
        <source>Low Memory</source>
        <translation>Mało pamięci</translation>
    </message>
    <message>
        <source>This setting is applied to all instances</source>
        <translation>To ustawienie dotyczy wszystkich instancji</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Liczba klatek</translation>
    </message>
    <message>
        <source>Enable high frame rate</source>
        <translation>Włącz wysoką liczbę klatek</translation>
    </message>
    <message>
        <source>Enable VSync (To prevent screen tearing)</source>
        <translation>Włącz VSync (zapobiega rozrywaniu obrazu)</translation>
    </message>
    <message>
        <source>Display FPS during gameplay</source>
        <translation>Pokazuj FPS podczas gry</translation>
    </message>
</context>
<context>
    <name>UiSettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Odrzuć zmiany</translation>
    </message>
    <message>
        <source>Are you sure you want to discard changes and leave this tab?</source>
        <translation>Czy na pewno chcesz odrzucić zmiany i opuścić tę kartę?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Restart Tallowmers</source>
        <translation>Uruchom ponownie Tallowmers</translation>
    </message>
    <message>
        <source>Some of the changes need Tallowmers to restart. Do you want to restart now?</source>
        <translation>Niektóre zmiany wymagają ponownego uruchomienia Tallowmers. Uruchomić ponownie teraz?</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Your changes on this tab could not be saved. Discard them and leave this tab?</source>
        <translation>Nie można zapisać zmian na tej karcie. Odrzucić je i opuścić kartę?</translation>
    </message>
    <message>
        <source>Some of your changes could not be saved. Discard them and close the settings?</source>
        <translation>Nie można zapisać niektórych zmian. Odrzucić je i zamknąć ustawienia?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard your changes and close the settings?</source>
        <translation>Czy na pewno odrzucić zmiany i zamknąć ustawienia?</translation>
    </message>
</context>
<context>
    <name>UiTextImageField</name>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Cannot start Tallowmers</source>
        <translation>Nie można uruchomić Tallowmers</translation>
    </message>
    <message>
        <source>An unexpected error has occurred (Error code: %1).</source>
        <translation>Wystąpił nieoczekiwany błąd (kod błędu: %1).</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unable to initialize graphics.</source>
        <translation>Nie można zainicjować grafiki.</translation>
    </message>
</context>
<context>
    <name>plr</name>
    <message>
        <source>Please choose a file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>Press {%1} to exit fullscreen</source>
        <translation>Naciśnij {%1}, aby wyjść z pełnego ekranu</translation>
    </message>
    <message>
        <source>Press {%1} to use mouse for look around.</source>
        <translation>Naciśnij {%1}, aby rozglądać się myszą.</translation>
    </message>
    <message>
        <source>Press {%1} to unlock mouse cursor</source>
        <translation>Naciśnij {%1}, aby odblokować kursor</translation>
    </message>
    <message>
        <source>Installing App</source>
        <translation>Instalowanie aplikacji</translation>
    </message>
    <message>
        <source>Installation error</source>
        <translation>Błąd instalacji</translation>
    </message>
    <message>
        <source>Unfortunately, this app could not be installed. Please verify the installation file before trying again.</source>
        <translation>Niestety nie udało się zainstalować tej aplikacji. Sprawdź plik instalacyjny i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File(s) imported to Media Manager</source>
        <translation>Zaimportowano pliki do Menedżera multimediów</translation>
    </message>
    <message>
        <source>Error importing some files. Check Media Manager to review</source>
        <translation>Błąd importu niektórych plików. Sprawdź Menedżera multimediów</translation>
    </message>
    <message>
        <source>Error importing files to Media Manager</source>
        <translation>Błąd importu plików do Menedżera multimediów</translation>
    </message>
    <message>
        <source>Error: Importing a folder is not supported</source>
        <translation>Błąd: import folderów nie jest obsługiwany</translation>
    </message>
    <message>
        <source>%1 MB memory freed up</source>
        <translation>Zwolniono %1 MB pamięci</translation>
    </message>
    <message>
        <source>Gamepad connected</source>
        <translation>Podłączono gamepad</translation>
    </message>
    <message>
        <source>%1 time</source>
        <translation>%1 raz</translation>
    </message>
    <message>
        <source>Gamepad detected</source>
        <translation>Wykryto gamepad</translation>
    </message>
    <message>
        <source>You can play your favorite games using gamepad on Tallowmers.</source>
        <translation>W Tallowmers możesz grać w ulubione gry za pomocą gamepada.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Dowiedz się więcej</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Critical performance warning</source>
        <translation>Krytyczne ostrzeżenie o wydajności</translation>
    </message>
    <message>
        <source>Tallowmers is currently limited to using 1 CPU core since hardware-assisted virtualization is disabled.</source>
        <translation>Tallowmers może obecnie używać tylko 1 rdzenia procesora, ponieważ wirtualizacja sprzętowa jest wyłączona.</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>Zobacz rozwiązanie</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Wydajność</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafika</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Ustawienia urządzenia</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>The screenshot could not be saved: no media folder is set</source>
        <translation>Nie udało się zapisać zrzutu ekranu: nie ustawiono folderu multimediów</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1</source>
        <translation>Nie udało się zapisać zrzutu ekranu w %1</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be read, so it did not play.</source>
        <translation>Nie udało się odczytać makra „%1”, więc nie zostało odtworzone.</translation>
    </message>
</context>
</TS>
